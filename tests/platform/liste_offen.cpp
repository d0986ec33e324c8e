// Kept apart from the tests: Xlib's macros (None, Bool, Status) clash with GoogleTest.
#include "liste_offen.h"

#include <X11/Xlib.h>

namespace holdeq::test {

namespace {

// A window that closes between the listing and the question about it is no error here.
int Uebergehen(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool ListeOffen() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return false;
  // The handler is the process's: the one before (FLTK's, in a test that shows windows) comes back.
  const XErrorHandler vorher = XSetErrorHandler(&Uebergehen);
  Window wurzel = 0, eltern = 0;
  Window* kinder = nullptr;
  unsigned int anzahl = 0;
  bool offen = false;
  if (XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) {
    for (unsigned int i = 0; i < anzahl && !offen; ++i) {
      XWindowAttributes a;
      offen = XGetWindowAttributes(d, kinder[i], &a) && a.override_redirect && a.map_state == IsViewable;
    }
    if (kinder) XFree(kinder);
  }
  XCloseDisplay(d);
  XSetErrorHandler(vorher);
  return offen;
}

}  // namespace holdeq::test

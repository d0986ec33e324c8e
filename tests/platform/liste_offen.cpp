// Kept apart from the tests: Xlib's macros (None, Bool, Status) clash with GoogleTest.
#include "liste_offen.h"

#include <X11/Xlib.h>

namespace holdeq::test {

bool ListeOffen() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return false;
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
  return offen;
}

}  // namespace holdeq::test

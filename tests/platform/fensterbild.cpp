// Kept apart from the tests: Xlib's macros (None, Bool, Status) clash with GoogleTest.
#include "fensterbild.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace holdeq::test {

namespace {

// A failed request (the area off screen, the window gone) must not end the test process.
int Uebergehen(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Asks the X server directly which windows it has and what they show. Both functions open their
// own connection and close it before returning; without a display they give 0 or an empty result.
// The id found here by exact title is what FensterBild takes, since window ids hold across
// connections.
unsigned long FensterMitTitel(const std::string& titel) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 0;
  Window wurzel = 0, eltern = 0;
  Window* kinder = nullptr;
  unsigned int anzahl = 0;
  unsigned long gefunden = 0;
  if (XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) {
    for (unsigned int i = 0; i < anzahl && !gefunden; ++i) {
      char* name = nullptr;
      if (XFetchName(d, kinder[i], &name) && name) {
        if (titel == name) gefunden = kinder[i];
        XFree(name);
      }
    }
    if (kinder) XFree(kinder);
  }
  XCloseDisplay(d);
  return gefunden;
}

std::vector<TColor> FensterBild(unsigned long fenster, int breite, int hoehe) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return {};
  // The handler is process-wide and Xlib's default one exits, so it is swapped only around this
  // request.
  auto* vorher = XSetErrorHandler(Uebergehen);
  XImage* bild = XGetImage(d, fenster, 0, 0, static_cast<unsigned>(breite), static_cast<unsigned>(hoehe), AllPlanes,
                           ZPixmap);
  // Lets errors still on their way arrive while Uebergehen is installed.
  XSync(d, False);
  XSetErrorHandler(vorher);
  std::vector<TColor> pixel;
  if (bild) {
    pixel.resize(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x) {
        const unsigned long p = XGetPixel(bild, x, y);
        // Red is in the high byte of p: 0xFF8000 gives r = 0xFF, g = 0x80, b = 0 and is stored as
        // 0x0080FF.
        const TColor r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)] =
            r | g << 8 | b << 16;
      }
    XDestroyImage(bild);
  }
  XCloseDisplay(d);
  return pixel;
}

}  // namespace holdeq::test

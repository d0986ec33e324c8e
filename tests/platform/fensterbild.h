// For the tests under Xvfb: what a window shows, read from the X server over a connection of its
// own (the program's drawing is not flushed first).
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq::test {

// The first top-level window on $DISPLAY whose name is `titel`; 0 when there is none.
unsigned long FensterMitTitel(const std::string& titel);

// breite × hoehe pixels from the window's top-left corner, $00BBGGRR row by row (24-bit
// TrueColor display); empty when the window cannot be read there (the area must be on screen).
std::vector<TColor> FensterBild(unsigned long fenster, int breite, int hoehe);

}  // namespace holdeq::test

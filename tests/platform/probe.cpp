// Child process for tests that need a fresh environment at start-up.
//   probe trennzeichen: prints the decimal separator the number format starts with
//   probe schrift:      draws two texts and prints the family of the window font
#include <cstdio>
#include <cstring>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/format.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "trennzeichen") == 0) {
    std::printf("%c\n", holdeq::DecimalSeparator);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "schrift") == 0) {
    holdeq::TCanvas c(100, 30);
    c.TextOut(0, 0, "Ü");
    c.TextOut(0, 13, "s²");
    std::printf("%s\n", holdeq::TWindowFont::Get().Family().c_str());
    return 0;
  }
  return 2;
}

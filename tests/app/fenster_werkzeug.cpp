// Helper of the window tests:
//   fenster_werkzeug foto WINDOW OUT.png [W H]    the window's client area as a PNG, W × H pixels
//                                                 (default the canvas size)
//   fenster_werkzeug vergleich IST.png SOLL.png [--rest $00BBGGRR [--bei X,Y]] [X,Y,W,H ...]
//                                                 exit 0 when the two agree outside the rectangles;
//                                                 with --rest IST may have another size, SOLL lies
//                                                 at X,Y of IST (--bei; else 0,0), and where SOLL
//                                                 has no pixel IST must show that colour; the
//                                                 rectangles are in SOLL's pixels
//   fenster_werkzeug pixel FILE.png X Y           prints the pixel as $00BBGGRR
//   fenster_werkzeug menue                        exit 0 while a drop-down list is open (a mapped
//                                                 override-redirect window at the top level)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/fensterbild.h"
#include "platform/liste_offen.h"
#include "platform/png.h"
#include "support/testfenster.h"

namespace {

using holdeq::TColor;

int Foto(const char* fenster, const char* datei, int breite, int hoehe) {
  const auto pixel = holdeq::test::FensterBild(std::strtoul(fenster, nullptr, 0), breite, hoehe);
  if (pixel.empty()) {
    std::fprintf(stderr, "Fensterinhalt nicht lesbar\n");
    return 1;
  }
  holdeq::WritePng(datei, breite, hoehe, pixel);
  return 0;
}

int Vergleich(int argc, char** argv) {
  int ba = 0, ha = 0, bb = 0, hb = 0;
  const auto a = holdeq::ReadPng(argv[2], ba, ha);
  const auto b = holdeq::ReadPng(argv[3], bb, hb);
  int erstes = 4;
  bool mitRest = false;
  TColor rest = 0;
  if (argc > 5 && std::string(argv[4]) == "--rest") {
    mitRest = true;
    rest = static_cast<TColor>(std::strtoul(argv[5] + 1, nullptr, 16));  // "$00BBGGRR"
    erstes = 6;
  }
  int bx = 0, by = 0;  // SOLL's place in IST
  if (mitRest && argc > 7 && std::string(argv[6]) == "--bei") {
    if (std::sscanf(argv[7], "%d,%d", &bx, &by) != 2) return 2;
    erstes = 8;
  }
  if (!mitRest && (ba != bb || ha != hb)) {
    std::printf("Größen verschieden: %dx%d, %dx%d\n", ba, ha, bb, hb);
    return 1;
  }
  struct Rechteck {
    int x, y, w, h;
  };
  std::vector<Rechteck> ausser;
  for (int i = erstes; i < argc; ++i) {
    Rechteck r{};
    if (std::sscanf(argv[i], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4) return 2;
    ausser.push_back(r);
  }
  long anders = 0;
  int ex = -1, ey = -1;
  for (int y = 0; y < ha; ++y)
    for (int x = 0; x < ba; ++x) {
      const int sx = x - bx, sy = y - by;  // the same place in SOLL
      bool drin = false;
      for (const auto& r : ausser) drin = drin || (sx >= r.x && sx < r.x + r.w && sy >= r.y && sy < r.y + r.h);
      const TColor ist = a[static_cast<std::size_t>(y) * ba + x];
      const bool inSoll = sx >= 0 && sy >= 0 && sx < bb && sy < hb;
      const TColor soll = inSoll ? b[static_cast<std::size_t>(sy) * bb + sx] : rest;
      if (!drin && ist != soll && anders++ == 0) ex = x, ey = y;
    }
  if (anders == 0) return 0;
  std::printf("%ld Pixel verschieden, das erste bei (%d, %d)\n", anders, ex, ey);
  return 1;
}

int Pixel(const char* datei, int x, int y) {
  int b = 0, h = 0;
  const auto p = holdeq::ReadPng(datei, b, h);
  std::printf("%s\n", holdeq::ColorText(p[static_cast<std::size_t>(y) * b + x]).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "";
  if (art == "foto" && argc == 4)
    return Foto(argv[2], argv[3], holdeq::test::kFensterBreite, holdeq::test::kFensterHoehe);
  if (art == "foto" && argc == 6) return Foto(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
  if (art == "vergleich" && argc >= 4) return Vergleich(argc, argv);
  if (art == "menue" && argc == 2) return holdeq::test::ListeOffen() ? 0 : 1;
  if (art == "pixel" && argc == 5) return Pixel(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  std::fprintf(stderr, "Aufruf: fenster_werkzeug foto|vergleich|pixel|menue ...\n");
  return 2;
}

// The canvas at another scale: geometry enlarged, pens and dots scaled, text set anew at the
// larger size, and the calls recorded (and traced) in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/zeichnung.h"

namespace holdeq {
namespace {

constexpr TColor kGrund = 0x123456, kRot = 0x0000FF, kGruen = 0x00FF00, kBlau = 0xFF0000;
constexpr int kBreite = 80, kHoehe = 50;

void Linie(TCanvas& c, int x1, int y1, int x2, int y2, TColor farbe, int breite = 1,
           TPenStyle stil = TPenStyle::psSolid) {
  c.Pen = TPen{farbe, stil, breite};
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// What the chart draws, apart from slanted lines: a frame, a dotted grid, thick and thin lines
// along the axes, single pixels, rectangles filled and outlined, lines far beyond the edges, and
// one text (in `textbox`, units).
void Zeichnen(TCanvas& c, TBox& textbox) {
  c.Fill(kGrund);
  c.Brush = TBrush{kGruen, TBrushStyle::bsSolid};
  c.Pen = TPen{kRot, TPenStyle::psSolid, 1};
  c.Rectangle(2, 2, 30, 20);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen = TPen{kBlau, TPenStyle::psDot, 1};
  c.Rectangle(33, 2, 60, 21);
  c.Pen.Width = 3;
  c.Rectangle(64, 4, 76, 16);
  for (int x = 5; x <= 75; x += 10) Linie(c, x, 48, x, 24, kRot, 1, TPenStyle::psDot);
  for (int y = 25; y <= 45; y += 5) Linie(c, 78, y, 3, y, kBlau, 1, TPenStyle::psDot);
  Linie(c, 4, 30, 40, 30, kGruen, 3);
  Linie(c, 44, 46, 44, 26, kGruen);
  c.Pen = TPen{kRot, TPenStyle::psSolid, 1};
  c.MoveTo(50, 40);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{60, 40}, {60, 30}, {70, 30}, {70, 44}}) c.LineTo(x, y);
  Linie(c, 10, 36, 11, 36, kBlau);  // one pixel
  Linie(c, -1000000, 22, 1000000, 22, kRot);
  Linie(c, 79, -5000, 79, 5000, kGruen, 3);
  c.Brush = TBrush{kBlau, TBrushStyle::bsSolid};
  c.Rectangle(-20, 44, 8, 90);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = kGruen;
  c.TextOut(14, 38, "Hg 0.5");
  textbox = {14, 38, 14 + c.TextWidth("Hg 0.5"), 38 + c.TextHeight("Hg 0.5")};
}

// At scale 2 and 3 every pixel outside the text is the scale-1 pixel it enlarges: at 3 the
// odd stamps (3 and 9 pixels) lie centred over their units too.
TEST(Massstab, ZweiVergroessertDasBildAusserhalbDerTexte) {
  for (int m : {2, 3}) {
  SCOPED_TRACE(m);
  TCanvas eins(kBreite, kHoehe), zwei(kBreite, kHoehe, m);
  ASSERT_EQ(zwei.Width(), m * kBreite);
  ASSERT_EQ(zwei.Height(), m * kHoehe);
  TBox text1, text2;
  Zeichnen(eins, text1);
  Zeichnen(zwei, text2);
  int anders = 0;
  for (int y = 0; y < zwei.Height(); ++y)
    for (int x = 0; x < zwei.Width(); ++x) {
      // Text boxes of both sizes left out, with a unit's margin for the glyphs' overhang.
      const int ux = x / m, uy = y / m;
      const bool imText = [&] {
        for (const TBox& b : {text1, text2})
          if (ux >= b.X1 - 1 && ux <= b.X2 && uy >= b.Y1 - 1 && uy <= b.Y2) return true;
        return false;
      }();
      if (imText) continue;
      if (zwei.Pixel(x, y) != eins.Pixel(ux, uy) && anders++ < 10)
        ADD_FAILURE() << "(" << x << ", " << y << "): " << ColorText(zwei.Pixel(x, y)) << " statt "
                      << ColorText(eins.Pixel(ux, uy));
    }
  EXPECT_EQ(anders, 0);
  }
}

// Ink rows of a text drawn alone, and the canvas of the drawing.
struct Tinte {
  TCanvas c;
  int oben = 1 << 30, unten = -1;
  Tinte(double massstab, int schrift, int x, int y, int breite = 60, int hoehe = 40)
      : c(breite, hoehe, massstab, schrift) {
    c.Fill(kGrund);
    c.Brush.Style = TBrushStyle::bsClear;
    c.Font.Color = kRot;
    c.TextOut(x, y, "Hk");
    for (int py = 0; py < c.Height(); ++py)
      for (int px = 0; px < c.Width(); ++px)
        if (c.Pixel(px, py) != kGrund) oben = std::min(oben, py), unten = std::max(unten, py);
  }
};

// Text at scale 2 is about twice as tall, hinted at 22 pixels: the very glyphs of the 22-pixel
// face, not the 11-pixel ones enlarged. Its sizes in units stay those of scale 1, within a unit.
TEST(Massstab, TextWirdInDerGroesserenSchriftNeuGesetzt) {
  const Tinte eins(1.0, kWindowFontPixels, 5, 10), zwei(2.0, kWindowFontPixels, 5, 10);
  const Tinte gross(1.0, 2 * kWindowFontPixels, 10, 20, 120, 80);
  ASSERT_GE(eins.unten, eins.oben);
  const double verhaeltnis = static_cast<double>(zwei.unten - zwei.oben + 1) / (eins.unten - eins.oben + 1);
  EXPECT_GE(verhaeltnis, 1.7);
  EXPECT_LE(verhaeltnis, 2.3);
  EXPECT_EQ(zwei.c.Pixels(), gross.c.Pixels());
  bool vergroessert = true;
  for (int y = 0; y < zwei.c.Height() && vergroessert; ++y)
    for (int x = 0; x < zwei.c.Width(); ++x)
      if (zwei.c.Pixel(x, y) != eins.c.Pixel(x / 2, y / 2)) vergroessert = false;
  EXPECT_FALSE(vergroessert) << "ein vergrößertes Bitmap";
  EXPECT_EQ(&zwei.c.DrawingFont(), &TWindowFont::Get(22));
  EXPECT_LE(std::abs(zwei.c.TextWidth("Hk 0.25") - eins.c.TextWidth("Hk 0.25")), 1);
  EXPECT_LE(std::abs(zwei.c.TextHeight("Hk") - eins.c.TextHeight("Hk")), 1);
}

// The calls are recorded, and traced, in pixels: coordinates rounded, pens at least a pixel wide,
// the text at its pixel size; the pen position stays in units.
TEST(Massstab, AufrufeInPixeln) {
  struct Fall {
    double massstab;
    int breite;
    const char* linie;
    int einheit, schrift;
  };
  const Fall faelle[] = {
      {1.0, 0, "LINE 3 5 13 5 pen=$000000FF,solid,0", 1, 11},  // scale 1: the call as made
      {2.0, 1, "LINE 6 10 26 10 pen=$000000FF,solid,2", 2, 22},
      {2.0, 3, "LINE 6 10 26 10 pen=$000000FF,solid,6", 2, 22},
      {1.5, 1, "LINE 5 8 20 8 pen=$000000FF,solid,2", 2, 17},  // 4.5, 7.5 and 16.5 round up
      {1.25, 1, "LINE 4 6 16 6 pen=$000000FF,solid,1", 1, 14},
      {0.5, 3, "LINE 2 3 7 3 pen=$000000FF,solid,2", 1, 6},
      {0.5, 0, "LINE 2 3 7 3 pen=$000000FF,solid,1", 1, 6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.massstab);
    TCanvas c(40, 30, f.massstab);
    TTrace trace;
    TDrawing zeichnung;
    c.SetTrace(&trace);
    c.SetRecorder(&zeichnung);
    c.Pen = TPen{kRot, TPenStyle::psSolid, f.breite};
    c.MoveTo(3, 5);
    c.LineTo(13, 5);
    c.TextOut(1, 2, "x");
    EXPECT_EQ(c.PenPosX(), 1 + c.TextWidth("x"));
    ASSERT_EQ(zeichnung.Calls().size(), 2u);
    ASSERT_EQ(trace.Lines().size(), 2u);
    EXPECT_EQ(trace.Lines()[0], f.linie);
    EXPECT_EQ(zeichnung.Calls()[0].Unit, f.einheit);
    EXPECT_EQ(zeichnung.Calls()[1].FontPixels, f.schrift);
    EXPECT_EQ(zeichnung.Calls()[1].X1, std::lround(std::floor(1 * f.massstab + 0.5)));
  }
}

// The trace is the printout of the recorded calls: one line per call but the erase, in order,
// between the lines added by others.
TEST(Massstab, SpurIstDerAusdruckDerAufzeichnung) {
  for (const double massstab : {1.0, 2.0}) {
    TCanvas c(kBreite, kHoehe, massstab);
    TTrace trace;
    TDrawing zeichnung;
    c.SetTrace(&trace);
    c.SetRecorder(&zeichnung);
    trace.Add("REDRAW 1");
    TBox text;
    Zeichnen(c, text);
    ASSERT_FALSE(zeichnung.Calls().empty());
    std::vector<std::string> soll = {"REDRAW 1"};
    for (const TDrawCall& call : zeichnung.Calls())
      if (call.Kind != TDrawCall::TKind::Fill) soll.push_back(TraceLine(call));
    EXPECT_EQ(trace.Lines(), soll);
    EXPECT_EQ(TraceLine(zeichnung.Calls().front()), "");  // the erase
  }
}

// Drawing inside a clip box: nothing outside it changes, and the calls carry the box in pixels.
TEST(Massstab, ClipBoxInPixeln) {
  TCanvas c(40, 30, 2.0);
  TDrawing zeichnung;
  c.SetRecorder(&zeichnung);
  c.Fill(kGrund);
  ASSERT_TRUE(c.SetClip({5, 5, 20, 10}));
  c.Brush = TBrush{kRot, TBrushStyle::bsSolid};
  c.Rectangle(0, 0, 40, 30);
  c.ResetClip();
  Linie(c, 0, 29, 40, 29, kBlau);
  EXPECT_FALSE(c.SetClip({50, 0, 60, 10}));  // off the canvas: no clip
  Linie(c, 0, 0, 40, 0, kBlau);
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const TColor soll = y < 2 || y >= 58 ? kBlau : x >= 10 && x < 40 && y >= 10 && y < 20 ? kRot : kGrund;
      ASSERT_EQ(c.Pixel(x, y), soll) << x << ", " << y;
    }
  ASSERT_EQ(zeichnung.Calls().size(), 4u);
  EXPECT_EQ(zeichnung.Calls()[1].Clip, (TBox{10, 10, 40, 20}));
  EXPECT_FALSE(zeichnung.Calls()[2].Clip);
  EXPECT_FALSE(zeichnung.Calls()[3].Clip);
}

TEST(Massstab, UngueltigeWerteWerdenAbgelehnt) {
  for (const double massstab : {0.0, -1.0, 0.2, 16.5, std::nan("")})
    EXPECT_THROW(TCanvas(10, 10, massstab), std::invalid_argument) << massstab;
  EXPECT_THROW(TCanvas(10, 10, 1.0, 0), std::invalid_argument);
  EXPECT_THROW(TCanvas(1 << 30, 10, 4.0), std::invalid_argument);
  EXPECT_THROW(TWindowFont::Get(0), std::invalid_argument);
  EXPECT_THROW(TWindowFont::Get(TWindowFont::kMaxPixels + 1), std::invalid_argument);
}

// One face per size, made once: same family, twice the size about twice the line height.
TEST(Massstab, EineSchriftJeGroesse) {
  TWindowFont& elf = TWindowFont::Get(11);
  TWindowFont& zweiundzwanzig = TWindowFont::Get(22);
  EXPECT_EQ(&TWindowFont::Get(), &elf);
  EXPECT_EQ(&TWindowFont::Get(22), &zweiundzwanzig);
  EXPECT_NE(&elf, &zweiundzwanzig);
  EXPECT_EQ(elf.Family(), zweiundzwanzig.Family());
  EXPECT_EQ(zweiundzwanzig.Pixels(), 22);
  EXPECT_NEAR(zweiundzwanzig.LineHeight(), 2 * elf.LineHeight(), 2);
}

}  // namespace
}  // namespace holdeq

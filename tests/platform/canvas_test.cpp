/*
 * Checks drawing and text output pixel by pixel on small in-memory canvases. Blank fills a canvas
 * with a background colour that the drawing colours leave out, a test draws on it, and Drawn
 * returns the changed pixels as a set to compare with the expected one. Lines depend on call
 * order: MoveTo sets the pen position, and LineTo draws from it and leaves it at the end point.
 * The trace is checked as text, and two composed scenes are compared with stored images. Exact
 * text metrics and the text image hold for one font only, so those tests skip when another is in
 * use.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "support/golden.h"
#include "support/privater_ordner.h"
#include "support/testfenster.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/utf8.h"
#include "platform/format.h"

namespace holdeq {
namespace {

// Differs from both test colours and from the initial black and white, so a pixel painted in any
// of these shows up in Drawn. Painting in this colour would go unnoticed.
constexpr TColor kBg = 0x123456;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

using Pixels = std::set<std::pair<int, int>>;

// Every pixel that differs from the background.
Pixels Drawn(const TCanvas& c) {
  // The set sorts by x, then y, and holds a pixel once however often it was painted. Comparisons
  // therefore ignore the drawing order.
  Pixels out;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y) != kBg) out.insert({x, y});
  return out;
}

// Only the pen colour is changed. The brush stays solid white as constructed, so a test that cares
// about the fill must set it before calling Rectangle or TextOut.
TCanvas Blank(int w = 20, int h = 20) {
  TCanvas c(w, h);
  c.Fill(kBg);
  c.Pen.Color = kRed;
  return c;
}

TEST(Leinwand, StartzustandWieDasFenster) {
  TCanvas c(test::kFensterBreite, test::kFensterHoehe);
  EXPECT_EQ(c.Scale(), 1.0);
  EXPECT_EQ(c.FontPixels(), kWindowFontPixels);
  EXPECT_EQ(c.Width(), test::kFensterBreite);
  EXPECT_EQ(c.Height(), test::kFensterHoehe);
  EXPECT_EQ(c.Pen.Color, 0x000000u);
  EXPECT_EQ(c.Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_EQ(c.Brush.Color, 0xFFFFFFu);
  EXPECT_EQ(c.Brush.Style, TBrushStyle::bsSolid);
  EXPECT_EQ(c.Font.Color, 0x000000u);
  // The first column past the right edge and the row above the top both throw, so loops over Pixel
  // must stay within Width and Height.
  EXPECT_THROW(c.Pixel(test::kFensterBreite, 0), std::out_of_range);
  EXPECT_THROW(c.Pixel(0, -1), std::out_of_range);
}

// Short lines in all eight directions: the start pixel is drawn, the end pixel is not.
TEST(Leinwand, LineToLaesstDenEndpunktAus) {
  // The expected set holds max(|dx|, |dy|) pixels: 4 for (5, 5) to (9, 5), and 0 when both points
  // coincide.
  struct Fall {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  const Fall faelle[] = {
      {5, 5, 9, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
      {9, 5, 5, 5, {{9, 5}, {8, 5}, {7, 5}, {6, 5}}},
      {5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
      {5, 8, 5, 5, {{5, 8}, {5, 7}, {5, 6}}},
      {5, 5, 8, 8, {{5, 5}, {6, 6}, {7, 7}}},
      {8, 8, 5, 5, {{8, 8}, {7, 7}, {6, 6}}},
      {5, 8, 8, 5, {{5, 8}, {6, 7}, {7, 6}}},
      {8, 5, 5, 8, {{8, 5}, {7, 6}, {6, 7}}},
      {5, 5, 6, 5, {{5, 5}}},
      {5, 5, 5, 5, {}},  // a zero-length line draws nothing
      // The arrowhead strokes of the axes.
      {10, 10, 4, 16, {{10, 10}, {9, 11}, {8, 12}, {7, 13}, {6, 14}, {5, 15}}},
  };
  for (const Fall& f : faelle) {
    TCanvas c = Blank();
    c.MoveTo(f.x1, f.y1);
    c.LineTo(f.x2, f.y2);
    EXPECT_EQ(Drawn(c), f.expected) << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
    // The pen moves to the end point although that pixel is not drawn. The next LineTo then starts
    // there and paints it, so a polyline has no gaps.
    EXPECT_EQ(c.PenPosX(), f.x2);
    EXPECT_EQ(c.PenPosY(), f.y2);
  }
}

// Steep and shallow lines: one pixel per step of the longer axis, 8-connected, never more than
// half a pixel from the ideal line, and consecutive segments of a polyline do not overlap.
TEST(Leinwand, SchraegeLinienSindLueckenlosUndNahAmIdeal) {
  // Seen from (7, 9), the targets cover all four diagonal quadrants with both steep and shallow
  // slopes. None equals the start, so the divisions below never have a zero divisor.
  const std::pair<int, int> ziele[] = {{19, 3}, {2, 19}, {0, 11}, {17, 0}, {13, 19}, {0, 0}, {19, 19}, {11, 4}};
  for (auto [x2, y2] : ziele) {
    TCanvas c = Blank();
    const int x1 = 7, y1 = 9;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    Pixels p = Drawn(c);
    // One pixel per step with the end left out: (7, 9) to (19, 3) gives max(12, 6) = 12.
    int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    ASSERT_EQ(static_cast<int>(p.size()), n) << x2 << "," << y2;
    EXPECT_EQ(p.count({x1, y1}), 1u);
    EXPECT_EQ(p.count({x2, y2}), 0u);
    for (auto [x, y] : p) {
      // Distance along the shorter axis from the ideal line through the pixel's step.
      bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
      // The fraction is taken along the longer axis. On the way to (19, 3), the pixel at x = 9 has
      // t = 2/12, so the ideal y is 9 − 6 · 2/12 = 8.
      double t = xMajor ? double(x - x1) / (x2 - x1) : double(y - y1) / (y2 - y1);
      double ideal = xMajor ? y1 + t * (y2 - y1) : x1 + t * (x2 - x1);
      EXPECT_LE(std::abs((xMajor ? y : x) - ideal), 0.5) << x << "," << y;
    }
  }
  TCanvas c = Blank();
  // The three segments have longer axes of 8, 10 and 13 steps. Since the set counts a shared pixel
  // once, an overlap at a joint would make the total smaller than their sum.
  c.MoveTo(2, 2);
  c.LineTo(10, 5);
  c.LineTo(3, 15);
  c.LineTo(2, 2);
  EXPECT_EQ(Drawn(c).size(), 8u + 10u + 13u);  // every pixel of the closed path exactly once
}

// A line that crosses an edge draws inside exactly what the same line draws on a larger canvas.
TEST(Leinwand, ClipptAnJedemRandWieEineGroessereLeinwand) {
  // Columns and rows 30 to 49 of the large canvas correspond to the small one. With this shift
  // every line but the last fits entirely on the large canvas; the last starts at y = −40 + 30 =
  // −10 and is clipped on both.
  const int off = 30;
  struct Linie {
    int x1, y1, x2, y2;
  };
  // Restarting the stepping at the point where a line meets the edge could round differently from
  // the unclipped line. The sloping cases would show that as shifted pixels.
  const Linie linien[] = {{-7, 3, 12, 8},  {12, 8, -7, 3},   {3, -9, 8, 15},  {25, 2, 10, 9},  {4, 26, 9, 11},
                          {-5, -5, 25, 25}, {25, -5, -5, 25}, {-3, 19, 22, 19}, {19, -3, 19, 22}, {0, -40, 1, 40}};
  // With width 3 a line centre just outside, such as column −1, still colours column 0. Clipping
  // must therefore allow for the pen width and not only for the centre line.
  for (int width : {1, 3}) {
    for (const Linie& l : linien) {
      TCanvas small = Blank(20, 20), big = Blank(80, 80);
      small.Pen.Width = big.Pen.Width = width;
      small.MoveTo(l.x1, l.y1);
      small.LineTo(l.x2, l.y2);
      big.MoveTo(l.x1 + off, l.y1 + off);
      big.LineTo(l.x2 + off, l.y2 + off);
      Pixels expected;
      for (auto [x, y] : Drawn(big))
        if (x >= off && x < off + 20 && y >= off && y < off + 20) expected.insert({x - off, y - off});
      EXPECT_EQ(Drawn(small), expected) << "Breite " << width << ": " << l.x1 << "," << l.y1 << " -> " << l.x2 << ","
                                        << l.y2;
    }
  }
}

// Coordinates at the ends of the 32-bit range are clipped before stepping: no wrap-around, and
// only the visible pixels cost anything.
TEST(Leinwand, RiesigeKoordinatenWerdenGeclipptNichtUmgebrochen) {
  {
    TCanvas c = Blank();
    // The length is 4294967295 steps, more than a 32-bit int can hold, so the differences need a
    // wider type.
    c.MoveTo(INT_MIN, 7);
    c.LineTo(INT_MAX, 7);
    Pixels row;
    for (int x = 0; x < 20; ++x) row.insert({x, 7});
    EXPECT_EQ(Drawn(c), row);
  }
  {
    TCanvas c = Blank();
    // The slope is exactly 1, so after more than two thousand million skipped steps the line must
    // still pass through (0, 0) without any rounding drift.
    c.MoveTo(INT_MIN, INT_MIN);
    c.LineTo(INT_MAX, INT_MAX);
    Pixels diagonal;
    for (int k = 0; k < 20; ++k) diagonal.insert({k, k});
    EXPECT_EQ(Drawn(c), diagonal);
  }
  {
    TCanvas c = Blank();
    // Even with one end well inside the int range the length is 3147483647, which is above
    // INT_MAX.
    c.MoveTo(3, INT_MAX);
    c.LineTo(3, -1000000000);
    Pixels column;
    for (int y = 0; y < 20; ++y) column.insert({3, y});
    EXPECT_EQ(Drawn(c), column);
  }
  {
    // Both lines have bounding boxes that miss the canvas: the first stays in the far corner, the
    // second has x ≤ −1 throughout. A wrapped coordinate could bring pixels back into view.
    TCanvas c = Blank();
    c.MoveTo(INT_MAX, INT_MAX);
    c.LineTo(INT_MAX - 5, INT_MAX - 3);
    c.MoveTo(INT_MIN, 0);
    c.LineTo(-1, INT_MIN);
    EXPECT_TRUE(Drawn(c).empty());
  }
  {
    TCanvas c = Blank();
    c.Brush.Color = kBlue;
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // the outline lies far outside
    Pixels all;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        all.insert({x, y});
        ASSERT_EQ(c.Pixel(x, y), kBlue);
      }
    EXPECT_EQ(Drawn(c), all);
  }
}

TEST(Leinwand, RechteckMitExklusivemRechtemUndUnteremRand) {
  TCanvas c = Blank();
  c.Brush.Color = kBlue;
  // The rectangle covers columns 2 to 6 and rows 3 to 7. The outline lies inside these bounds and
  // takes its pixels from the fill.
  c.Rectangle(2, 3, 7, 8);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      bool inside = x >= 2 && x < 7 && y >= 3 && y < 8;
      bool edge = inside && (x == 2 || x == 6 || y == 3 || y == 7);
      TColor expected = !inside ? kBg : edge ? kRed : kBlue;
      ASSERT_EQ(c.Pixel(x, y), expected) << x << "," << y;
    }
  // Clear brush: only the outline.
  TCanvas d = Blank();
  d.Brush.Style = TBrushStyle::bsClear;
  d.Rectangle(2, 3, 7, 8);
  // The outline of a 5 × 5 block without its 3 × 3 interior: 25 − 9 = 16 pixels.
  EXPECT_EQ(Drawn(d).size(), 16u);
  EXPECT_EQ(d.Pixel(4, 5), kBg);
  // One pixel wide: a single column in the pen colour.
  TCanvas e = Blank();
  e.Brush.Color = kBlue;
  // Left and right outline fall on the same column, which leaves no room for the brush. The
  // exclusive bottom edge 6 makes row 5 the last one.
  e.Rectangle(4, 2, 5, 6);
  EXPECT_EQ(Drawn(e), (Pixels{{4, 2}, {4, 3}, {4, 4}, {4, 5}}));
  EXPECT_EQ(e.Pixel(4, 3), kRed);
}

TEST(Leinwand, LeeresRechteckZeichnetNichts) {
  // Zero width, zero height, swapped left and right, swapped top and bottom, and a zero-width one
  // beyond the canvas. Swapped corners count as empty and are not put in order.
  const int rechtecke[][4] = {{5, 5, 5, 9}, {5, 5, 9, 5}, {9, 5, 5, 9}, {5, 9, 9, 5}, {950, 40, 950, 610}};
  for (const auto& r : rechtecke) {
    TCanvas c = Blank();
    c.Brush.Color = kBlue;
    c.Rectangle(r[0], r[1], r[2], r[3]);
    EXPECT_TRUE(Drawn(c).empty()) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
  }
}

TEST(Leinwand, RechteckUeberDenRandHinaus) {
  // Left and top edges outside: only the right and bottom outline and the fill remain.
  TCanvas c = Blank();
  c.Brush.Color = kBlue;
  c.Rectangle(-5, -5, 3, 4);
  EXPECT_EQ(c.Pixel(0, 0), kBlue);
  EXPECT_EQ(c.Pixel(2, 0), kRed);
  EXPECT_EQ(c.Pixel(0, 3), kRed);
  EXPECT_EQ(c.Pixel(3, 0), kBg);
  EXPECT_EQ(c.Pixel(0, 4), kBg);
  // Columns 0 to 2 and rows 0 to 3 are visible, 3 × 4 = 12 pixels: 6 of fill and 6 of outline.
  EXPECT_EQ(Drawn(c).size(), 12u);
  // The erase rectangle of the colour scheme: larger than the canvas on the right and bottom.
  TCanvas d = Blank();
  d.Brush.Color = kBlue;
  // The right and bottom outlines would be at column 1023 and row 759, so the corner (19, 19)
  // shows fill, while the left and top outlines are visible.
  d.Rectangle(0, 0, 1024, 760);
  EXPECT_EQ(d.Pixel(0, 10), kRed);
  EXPECT_EQ(d.Pixel(10, 0), kRed);
  EXPECT_EQ(d.Pixel(19, 19), kBlue);
  EXPECT_EQ(d.Pixel(19, 10), kBlue);
}

TEST(Leinwand, GepunkteteLinieLaesstDieLueckenUnberuehrt) {
  // The result must be the same for both brush styles. Gaps painted in the solid brush's blue
  // would appear in Drawn as additional pixels.
  for (TBrushStyle brush : {TBrushStyle::bsClear, TBrushStyle::bsSolid}) {
    TCanvas c = Blank();
    c.Brush = TBrush{kBlue, brush};
    c.Pen.Style = TPenStyle::psDot;
    c.MoveTo(2, 4);
    c.LineTo(12, 4);  // pixels 2..11: on at 2, 4, 6, 8, 10
    c.MoveTo(15, 17);
    c.LineTo(15, 8);  // upwards: on at 17, 15, 13, 11, 9
    Pixels expected = {{2, 4},   {4, 4},   {6, 4},  {8, 4},  {10, 4},
                       {15, 17}, {15, 15}, {15, 13}, {15, 11}, {15, 9}};
    EXPECT_EQ(Drawn(c), expected);
  }
  // A dotted line that starts far outside keeps its pattern counted from its start.
  TCanvas c = Blank();
  c.Pen.Style = TPenStyle::psDot;
  // Clipping skips 1001 steps before column 0, and their parity must be carried over. A pattern
  // restarted at the edge would swap the two pixels checked below.
  c.MoveTo(-1001, 3);
  c.LineTo(10, 3);
  EXPECT_EQ(c.Pixel(0, 3), kBg);  // step 1001 is odd
  EXPECT_EQ(c.Pixel(1, 3), kRed);
}

TEST(Leinwand, BreiteDreiZeichnetDreiPixelBreit) {
  TCanvas c = Blank();
  c.Pen.Width = 3;
  c.MoveTo(5, 10);
  // The line centres run from x = 5 to 11 and each colours a 3 × 3 square around itself, which
  // gives columns 4 to 12 and rows 9 to 11.
  c.LineTo(12, 10);
  Pixels expected;
  for (int x = 4; x <= 12; ++x)
    for (int y = 9; y <= 11; ++y) expected.insert({x, y});
  EXPECT_EQ(Drawn(c), expected);  // column 13 stays free: the end pixel is left out

  TCanvas d = Blank();
  d.Pen.Width = 3;
  d.MoveTo(5, 5);
  // The centres are (5, 5) to (9, 9). Row 5 is reached by the squares of the first two and spans
  // columns 4 to 7; the last square ends at (10, 10).
  d.LineTo(10, 10);
  // Each row of the diagonal stroke is at least three pixels wide, and the ends are square.
  for (int y = 5; y <= 9; ++y) {
    int count = 0;
    for (int x = 0; x < 20; ++x) count += d.Pixel(x, y) == kRed;
    EXPECT_GE(count, 3) << "Zeile " << y;
  }
  EXPECT_EQ(d.Pixel(4, 4), kRed);
  EXPECT_EQ(d.Pixel(11, 11), kBg);
  EXPECT_EQ(d.Pixel(10, 10), kRed);  // covered by the stamp of (9, 9)
}

TEST(Leinwand, SpurZeichnetJedenAufrufMitSeinenKoordinaten) {
  // Declared before the canvas, which is given its address, so that it is destroyed after the
  // canvas.
  TTrace trace;
  TCanvas c = Blank();
  c.SetTrace(&trace);
  c.Pen = TPen{0x383838, TPenStyle::psSolid, 1};
  c.Brush = TBrush{0x000000, TBrushStyle::bsSolid};
  c.Rectangle(0, 0, 1023, 750);
  // MoveTo adds no line to the trace. Its point appears as the start of the next LINE entry, which
  // carries the pen set by the time of LineTo.
  c.MoveTo(70, 615);
  c.Pen = TPen{0xC0C0C0, TPenStyle::psDot, 1};
  c.LineTo(70, 40);
  c.Pen = TPen{0x00FFFF, TPenStyle::psSolid, 3};
  // Starts at (70, 40), where the previous line ended. The trace keeps the full coordinates
  // although this canvas is only 20 × 20, so it records calls and not visible pixels.
  c.LineTo(INT_MIN, INT_MAX);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = 0xFFFFFF;
  c.TextOut(975, 620, "f / f s");
  c.Brush = TBrush{0x00FF00, TBrushStyle::bsSolid};
  c.TextOut(-3, 5, "a \"b\" \\ s² ·");
  // Nothing is painted for an empty rectangle, yet the call is recorded.
  c.Rectangle(5, 5, 5, 9);
  // Each entry holds the pen, brush and font values at its own call, so later changes do not reach
  // back. Quotes and backslashes are escaped, while the UTF-8 characters are kept as they are.
  EXPECT_EQ(trace.Lines(), (std::vector<std::string>{
                               "RECT 0 0 1023 750 pen=$00383838,solid,1 brush=$00000000",
                               "LINE 70 615 70 40 pen=$00C0C0C0,dotted,1",
                               "LINE 70 40 -2147483648 2147483647 pen=$0000FFFF,solid,3",
                               "TEXT 975 620 font=$00FFFFFF brush=clear \"f / f s\"",
                               "TEXT -3 5 font=$00FFFFFF brush=$0000FF00 \"a \\\"b\\\" \\\\ s² ·\"",
                               "RECT 5 5 5 9 pen=$0000FFFF,solid,3 brush=$0000FF00",
                           }));
  EXPECT_EQ(ColorText(0x00ABCDEF), "$00ABCDEF");

  const std::string path = test::PrivaterOrdner() + "/spur.txt";
  trace.WriteFile(path);
  // Binary mode keeps the line ends unchanged, so the comparison covers each terminating newline,
  // including the last.
  std::ifstream in(path, std::ios::binary);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string joined;
  for (const auto& line : trace.Lines()) joined += line + "\n";
  EXPECT_EQ(written, joined);
  EXPECT_THROW(trace.WriteFile("/nonexistent-dir/spur.txt"), std::runtime_error);
}

// ---- Text

bool IsLiberation() { return TWindowFont::Get().Family() == "Liberation Sans"; }

TEST(Schrift, FensterschriftMitGanzenPixelbreiten) {
  TWindowFont& font = TWindowFont::Get();
  if (!IsLiberation()) GTEST_SKIP() << "Ersatzschrift " << font.Family();
  EXPECT_EQ(font.Ascender(), 10);
  // Ten rows above the baseline leave three below it. The accent on the Ü further down does not
  // make a line taller.
  EXPECT_EQ(font.LineHeight(), 13);
  TCanvas c(10, 10);
  EXPECT_EQ(c.TextWidth(" "), 3);
  EXPECT_EQ(c.TextWidth("-"), 4);
  EXPECT_EQ(c.TextWidth("0123456789"), 60);
  EXPECT_EQ(c.TextHeight("Ü"), 13);
}

TEST(Schrift, BreitenAddierenSichOhneUnterschneidung) {
  TCanvas c(10, 10);
  // Pairs such as AV and To are usually kerned, so a layout with kerning would come out narrower
  // than the sum. The last two contain two-byte characters and must be counted by code point, not
  // by byte.
  for (const char* pair : {"AV", "To", "-1", " ·", "s²"}) {
    std::string s = pair;
    std::u32string u = DecodeUtf8(s);
    int sum = 0;
    for (char32_t ch : u) sum += TWindowFont::Get().Glyph(ch).Advance;
    EXPECT_EQ(c.TextWidth(s), sum) << s;
  }
  EXPECT_EQ(c.TextWidth(std::string(41, ' ')), 41 * c.TextWidth(" "));
}

TEST(Schrift, TextSitztMitDerLinkenOberenEckeAufDemPunkt) {
  TWindowFont& font = TWindowFont::Get();
  TCanvas c = Blank(60, 40);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = kRed;
  c.TextOut(10, 12, "H");
  Pixels ink = Drawn(c);
  ASSERT_FALSE(ink.empty());
  int bottom = 0, top = 1000, left = 1000, right = 0;
  // The start values lie outside or at the edge of the 60 × 40 canvas, so the first ink pixel
  // replaces the minima. The assertion above ensures that there is one.
  for (auto [x, y] : ink) bottom = std::max(bottom, y), top = std::min(top, y), left = std::min(left, x),
                          right = std::max(right, x);
  // The text's top is row 12, so with an ascender of 10 the last inked row is 21. Using the font's
  // own value keeps this valid for a substitute font as well.
  EXPECT_EQ(bottom, 12 + font.Ascender() - 1);  // "H" stands on the baseline
  EXPECT_GE(top, 12);
  EXPECT_GE(left, 10);
  EXPECT_LT(right, 10 + c.TextWidth("H"));
  EXPECT_EQ(c.PenPosX(), 10 + c.TextWidth("H"));
  EXPECT_EQ(c.PenPosY(), 12);

  // A solid brush fills exactly the text's box.
  TCanvas d = Blank(60, 40);
  d.Brush.Color = kBlue;
  d.Font.Color = kRed;
  d.TextOut(10, 12, "H-");
  int w = d.TextWidth("H-");
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      bool inBox = x >= 10 && x < 10 + w && y >= 12 && y < 12 + font.LineHeight();
      if (!inBox) {
        ASSERT_EQ(d.Pixel(x, y), kBg) << x << "," << y;
      }
    }
  // Two opposite corners of the box that the letters leave free of ink. They show that the fill
  // reaches the full text width and line height.
  EXPECT_EQ(d.Pixel(10, 12), kBlue);
  EXPECT_EQ(d.Pixel(10 + w - 1, 12 + font.LineHeight() - 1), kBlue);
}

TEST(Schrift, SonderzeichenHabenEigeneGlyphen) {
  auto render = [](const std::string& s) {
    TCanvas c = Blank(30, 20);
    c.Brush.Style = TBrushStyle::bsClear;
    c.Font.Color = kRed;
    c.TextOut(2, 2, s);
    return Drawn(c);
  };
  // The picture of U+FFFD. A character drawn as this sign would give the same pixels and fail the
  // comparison below.
  Pixels replacement = render("\xEF\xBF\xBD");
  for (const char* s : {"·", "²", "Ü", "ä"}) {
    Pixels p = render(s);
    EXPECT_FALSE(p.empty()) << s;
    EXPECT_NE(p, replacement) << s;
  }
  // Ü is U with the dots above; the rest of the letter is identical.
  Pixels u = render("U"), ue = render("Ü");
  EXPECT_GT(ue.size(), u.size());
  // std::includes needs both ranges sorted alike, which the sets guarantee.
  EXPECT_TRUE(std::includes(ue.begin(), ue.end(), u.begin(), u.end()));
  // A lead byte without its continuation byte becomes one U+FFFD, and the letter before it
  // survives. In the next line each of the two invalid bytes gets its own.
  EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
}

TEST(Schrift, TextAmRandWirdGeclippt) {
  TCanvas c = Blank(30, 20);
  c.Brush.Color = kBlue;
  c.Font.Color = kRed;
  c.TextOut(-4, -6, "Wg");
  c.TextOut(25, 15, "Wg");
  // Adding the glyph width to this x exceeds INT_MAX. A wrapped sum could make the text's box
  // appear on the canvas, where the loop below would find it.
  c.TextOut(INT_MAX - 2, 3, "W");
  c.TextOut(3, INT_MIN, "W");
  int w = c.TextWidth("Wg");
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      // The first box covers rows −6 to 6 at a line height of 13, hence y < 7. The second starts
      // at (25, 15) and runs out at the lower right corner.
      bool inBox = (x < -4 + w && y < 7) || (x >= 25 && y >= 15);
      if (!inBox) {
        ASSERT_EQ(c.Pixel(x, y), kBg) << x << "," << y;
      }
    }
  EXPECT_EQ(c.Pixel(0, 6), kBlue);  // the box's last row, below the ink
}

// Without Liberation Sans the font falls back to DejaVu Sans with exactly one warning.
TEST(Schrift, ErsatzschriftMitEinerWarnung) {
  const char* dejavu = "/usr/share/fonts/truetype/dejavu";
  if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "DejaVu fehlt";
  const std::string dir = test::PrivaterOrdner() + "/fontconfig";
  std::filesystem::create_directories(dir);
  {
    // This configuration lists only the DejaVu folder, so fontconfig cannot find Liberation Sans
    // even where it is installed. The enclosing block closes the file before the child process
    // reads it.
    std::ofstream conf(dir + "/fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << dejavu << "</dir>\n  <cachedir>" << dir
         << "/cache</cachedir>\n</fontconfig>\n";
  }
  // A separate process receives the configuration through its environment, which leaves the font
  // of this process untouched. The family name comes back through the pipe and the warning goes to
  // a file, so each can be compared exactly.
  std::string cmd = "FONTCONFIG_FILE='" + dir + "/fonts.conf' '" HOLDEQ_PROBE "' schrift 2>'" + dir + "/stderr.txt'";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[64] = {};
  std::string family = std::fgets(buf, sizeof buf, p) ? buf : "";
  // Waits for the child to end, so its error output is complete before the file is read.
  pclose(p);
  std::ifstream err(dir + "/stderr.txt");
  std::string errText((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_EQ(family, "DejaVu Sans\n");
  EXPECT_EQ(errText, "Warnung: Liberation Sans nicht gefunden, verwende DejaVu Sans\n");
}

// ---- Golden images: where a fault shows best as a picture.

TEST(Referenzbild, StricheGitterUndRechtecke) {
  TCanvas c(200, 140);
  c.Fill(0x000000);
  c.Brush = TBrush{0x383838, TBrushStyle::bsSolid};
  c.Pen.Color = 0x383838;
  c.Rectangle(120, 10, 190, 130);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Pen = TPen{0xC0C0C0, TPenStyle::psDot, 1};
  for (int k = 0; k <= 10; ++k) {
    // Vertical lines stand at x = 10 to 190, 18 apart, and horizontal ones at y = 10 to 130, 12
    // apart. The dots are counted from each start, so drawing in the other direction could change
    // the image.
    c.MoveTo(10 + 18 * k, 135);
    c.LineTo(10 + 18 * k, 10);
    c.MoveTo(5, 10 + 12 * k);
    c.LineTo(190, 10 + 12 * k);
  }
  c.Pen = TPen{0xFFFFFF, TPenStyle::psSolid, 1};
  c.MoveTo(10, 135);
  // The end pixel (10, 2) is left out here. Both arrowhead strokes start at that point and fill it
  // in.
  c.LineTo(10, 2);
  c.MoveTo(10, 2);
  c.LineTo(4, 8);
  c.MoveTo(10, 2);
  c.LineTo(16, 8);
  // Width-3 curves: a steep and a flat one with joints between short segments.
  c.Pen = TPen{0x00FFFF, TPenStyle::psSolid, 3};
  c.MoveTo(10, 130);
  for (int i = 1; i <= 60; ++i)
    c.LineTo(10 + 3 * i, 130 - static_cast<int>(std::lround(110.0 * std::sin(i / 60.0 * 1.5))));
  c.Pen.Color = 0xFFFF00;
  c.MoveTo(10, 70);
  for (int i = 1; i <= 90; ++i) c.LineTo(10 + 2 * i, 70 + static_cast<int>(std::lround(4.0 * std::sin(i / 7.0))));
  c.Pen = TPen{0x00FF00, TPenStyle::psSolid, 3};
  c.MoveTo(-40, 200);
  // Enters through the bottom edge and leaves through the top one, so the image also covers
  // clipping of a wide line at both ends.
  c.LineTo(240, -50);
  EXPECT_TRUE(test::MatchesGolden(HOLDEQ_GOLDEN_DIR, "striche", c.Width(), c.Height(), c.Pixels()));
}

// The fraction of the transfer-function panel is laid out only by spaces and hyphens.
TEST(Referenzbild, UebertragungsfunktionUndFehlerzeilen) {
  if (!IsLiberation()) GTEST_SKIP() << "Ersatzschrift";
  char old = DecimalSeparator;
  // The separator is a global that the formatted numbers depend on. It is fixed for the image and
  // put back before the comparison, so later tests find the old value.
  DecimalSeparator = '.';
  TCanvas c(700, 140);
  c.Fill(0x000000);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = 0x00FFFF;
  // Moves window coordinates into this smaller picture: (390, 645) becomes (350, 5).
  const int dx = -40, dy = -640;
  c.TextOut(390 + dx, 645 + dy, "Auf  f s  normierte Entzerrer-Übertragungs-Funktion");
  // The rows of the fraction are 12 pixels apart but a line is 13 high. With the clear brush no
  // row erases the last pixel row of the one above.
  c.TextOut(410 + dx, 663 + dy, "                                         1 + s · " + FormatFixed(0.3497L, 9, 6));
  c.TextOut(410 + dx, 675 + dy,
            "G entz (s) = " + FormatFixed(1.0123456L, 9, 6) + " · -------------------------------");
  c.TextOut(410 + dx, 687 + dy, "                                         1 + s · " + FormatFixed(0.25L, 9, 6));
  c.TextOut(390 + dx, 703 + dy, "                                   " + FormatFixed(1.1L, 9, 6));
  c.TextOut(390 + dx, 715 + dy, "G entz (s) =  -----------------------------------------------------------");
  c.TextOut(390 + dx, 727 + dy,
            "                       1 + s · " + FormatFixed(-0.123L, 9, 6) + " +  s² · " + FormatFixed(0.05L, 9, 6));
  c.Font.Color = 0x00FF00;
  c.Brush = TBrush{0x383838, TBrushStyle::bsSolid};
  c.TextOut(50 + dx + 40, 745 + dy, "Maximaler Betragsfehler ohne Entzerrer : " + FormatFixed(3.9224L, 6, 3) + " dB");
  // The filled box of the line before covers rows 105 to 117, and this text starts at row 117.
  // Only a clear brush leaves that shared row in place.
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = 0xFFFF00;
  c.TextOut(50 + dx + 40, 757 + dy, "Maximaler  Betragsfehler  mit  Entzerrer : " + FormatFixed(0.0123L, 6, 3) + " dB");
  DecimalSeparator = old;
  EXPECT_TRUE(test::MatchesGolden(HOLDEQ_GOLDEN_DIR, "uebertragungsfunktion", c.Width(), c.Height(), c.Pixels()));
}

}  // namespace
}  // namespace holdeq

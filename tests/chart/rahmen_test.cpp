/*
 * Compares the plot's frame, the clearing and the shading beyond the band edge with traces in
 * absolute pixels. Erwartet builds the complete frame in drawing order, each grid line followed by
 * its label, then the two axes with their arrowheads. The order matters because whole traces are
 * compared. The shading is checked over three frequency ranges and nine band edges, including
 * those where nothing may be drawn.
 */
#include "chart/rahmen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "stufe.h"

namespace holdeq {
namespace {

// Frame lines are one pixel wide, so the width is fixed here and only the style varies.
std::string Linie(int x1, int y1, int x2, int y2, TColor farbe, const char* stil) {
  return "LINE " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2) + " pen=" + ColorText(farbe) + "," + stil + ",1";
}
std::string Text(int x, int y, TColor farbe, const std::string& t) {
  return "TEXT " + std::to_string(x) + " " + std::to_string(y) + " font=" + ColorText(farbe) + " brush=clear \"" +
         t + "\"";
}

class Rahmen : public StufeTest {
 protected:
  // The frame in absolute pixels, with the given frequency and gain labels (index k from 0).
  std::vector<std::string> Erwartet(const std::vector<std::string>& fLabels, const std::vector<std::string>& gLabels) {
    std::vector<std::string> z;
    // Ten steps of 88 pixels span the plot from 70 to 950. Each line starts 5 pixels below the
    // axis at 610 and so forms its own tick mark.
    for (int k = 0; k <= 10; ++k) {
      z.push_back(Linie(70 + 88 * k, 615, 70 + 88 * k, 40, kGitter, "dotted"));
      z.push_back(Text(60 + 88 * k, 620, kText, fLabels[k]));
    }
    // The lines run from the top down but the labels from the bottom up: k = 0 pairs the line at y
    // = 40 with the lowest gain's label at y = 605.
    for (int k = 0; k <= 10; ++k) {
      z.push_back(Linie(65, 40 + 57 * k, 950, 40 + 57 * k, kGitter, "dotted"));
      z.push_back(Text(25, 605 - 57 * k, kText, gLabels[k]));
    }
    // The axis runs 50 pixels past the plot to make room for the arrowhead, whose strokes go back
    // 6 pixels.
    z.push_back(Linie(65, 610, 1000, 610, kText, "solid"));
    z.push_back(Linie(1000, 610, 994, 616, kText, "solid"));
    z.push_back(Linie(1000, 610, 994, 604, kText, "solid"));
    z.push_back(Text(975, 620, kText, "f / f s"));
    z.push_back(Linie(70, 615, 70, 10, kText, "solid"));
    z.push_back(Linie(70, 10, 64, 16, kText, "solid"));
    z.push_back(Linie(70, 10, 76, 16, kText, "solid"));
    return z;
  }
};

TEST_F(Rahmen, DefaultFrameInAbsolutePixels) {
  // Within the fixture the plain name means the class; the qualified one finds the function.
  holdeq::Rahmen(c, v);
  EXPECT_EQ(trace.Lines(),
            Erwartet({"0.000", "0.050", "0.100", "0.150", "0.200", "0.250", "0.300", "0.350", "0.400", "0.450", "0.500"},
                     {" 0.000", " 0.200", " 0.400", " 0.600", " 0.800", " 1.000", " 1.200", " 1.400", " 1.600",
                      " 1.800", " 2.000"}));
  EXPECT_EQ(c.Pen.Color, kText);
  EXPECT_EQ(c.Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_EQ(c.Font.Color, kText);
}

TEST_F(Rahmen, LabelsFollowTheFrequencyAndGainRanges) {
  // Only the labels change with the ranges: a tenth of 0.25 gives steps of 0.025, a tenth of 0.02
  // gives steps of 0.002. The pixels stay the same.
  v.fo = 0.25L, v.gmin = 0.99L, v.gmax = 1.01L;
  holdeq::Rahmen(c, v);
  EXPECT_EQ(trace.Lines(),
            Erwartet({"0.000", "0.025", "0.050", "0.075", "0.100", "0.125", "0.150", "0.175", "0.200", "0.225", "0.250"},
                     {" 0.990", " 0.992", " 0.994", " 0.996", " 0.998", " 1.000", " 1.002", " 1.004", " 1.006",
                      " 1.008", " 1.010"}));
  trace.Clear();
  v.fo = 1.0L;
  holdeq::Rahmen(c, v);
  // The first eleven texts are the frequency labels, so index k belongs to grid line k.
  EXPECT_EQ(Zeilen("TEXT")[1], Text(60 + 88, 620, kText, "0.100"));
  EXPECT_EQ(Zeilen("TEXT")[10], Text(60 + 880, 620, kText, "1.000"));
}

TEST_F(Rahmen, ClearingCoversTheClientAreaInTheWindowColour) {
  c.Pen.Width = 1;
  Loeschen(c, 0xABCDEF);
  EXPECT_EQ(trace.Lines(), std::vector<std::string>{"RECT 0 0 1023 750 pen=$00ABCDEF,solid,1 brush=$00ABCDEF"});
  // Follows the clearing, which leaves a solid brush; with that brush, later texts would fill
  // their background.
  RahmenStift(c, v.farben);
  EXPECT_EQ(c.Brush.Style, TBrushStyle::bsClear);
  EXPECT_EQ(c.Pen.Color, kText);
  EXPECT_EQ(c.Pen.Width, 1);
}

// Left edge of the shading for each frequency range and band-edge item, nullopt when not drawn.
struct Schattierung {
  extended fo;
  std::optional<int> links[9];
};

TEST_F(Rahmen, ShadingBeyondTheBandEdge) {
  // The left edge is 70 + 880 · fmax / fo. For fo = 0.5 and fmax = 0.45 that is 862. An edge at
  // 950 exactly still draws a rectangle of no width; for fo = 0.25 and fmax = 0.3 it would be
  // 1126, so none is drawn.
  const Schattierung tabelle[] = {
      {1.0L, {510, 466, 422, 378, 334, 290, 246, 202, 158}},
      {0.5L, {950, 862, 774, 686, 598, 510, 422, 334, 246}},
      {0.25L, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 950, 774, 598, 422}},
  };
  for (const auto& zeile : tabelle) {
    for (int i = 0; i < 9; ++i) {
      v.fo = zeile.fo;
      v.fmax = BandkanteVonIndex(i);
      trace.Clear();
      // A colour no role uses, so the check below can tell an untouched pen from one that was set.
      c.Pen.Color = c.Brush.Color = 0x010203;
      c.Brush.Style = TBrushStyle::bsSolid;  // as the clearing leaves it
      Schattieren(c, v);
      SCOPED_TRACE("fo " + std::to_string(static_cast<double>(v.fo)) + ", item " + std::to_string(i));
      if (zeile.links[i]) {
        EXPECT_EQ(trace.Lines(), std::vector<std::string>{"RECT " + std::to_string(*zeile.links[i]) +
                                                         " 40 950 610 pen=$00666666,solid,1 brush=$00666666"});
        EXPECT_EQ(c.Pen.Color, kBand);
      } else {
        EXPECT_TRUE(trace.Lines().empty());
        EXPECT_EQ(c.Pen.Color, 0x010203u);
      }
    }
  }
}

}  // namespace
}  // namespace holdeq

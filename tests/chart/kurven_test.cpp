/*
 * Draws sampled gain curves on a traced canvas and checks which segments appear, then checks the
 * sampling and the overall gain behind them. A curve has 1001 samples, and the segment ending at
 * sample i is drawn only when that sample lies strictly inside the plot; otherwise the pen just
 * moves there. The tests therefore count LINE entries and look at the ones next to a gap. For the
 * overall gain, Gesamtrechnen has to run before Gesamtverstaerkung, which draws its result.
 */
#include "chart/kurven.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/abbildung.h"
#include "chart/rechnung.h"
#include "design/models.h"
#include "stufe.h"

namespace holdeq {
namespace {

// The expected trace line of one segment; the solid style and the width of 3 are fixed here, so a
// curve drawn with another pen fails.
std::string Linie(int x1, int y1, int x2, int y2, TColor farbe) {
  return "LINE " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2) + " pen=" + ColorText(farbe) + ",solid,3";
}

class KurvenRegel : public StufeTest {
 protected:
  void SetUp() override {
    StufeTest::SetUp();
    c.Pen.Width = 3;
    c.Pen.Color = kSh;
  }
  // Gains 0..2 over 570 pixels: 1.0 is y = 325.
  Abtastwerte Konstant(extended wert) {
    Abtastwerte w;
    for (int i = 0; i <= 1000; ++i) w[i] = wert;
    return w;
  }
};

TEST_F(KurvenRegel, ACurveInsideThePlotIsDrawnFromItsStartPoint) {
  Kurve(c, v, Konstant(1.0L));
  const auto linien = Zeilen("LINE");
  ASSERT_EQ(linien.size(), 1001u);
  EXPECT_EQ(linien[0], Linie(70, 325, 70, 325, kSh));  // step 0 repeats the start point
  EXPECT_EQ(linien[1], Linie(70, 325, 71, 325, kSh));
  // 880 pixels over 1000 steps: sample 999 falls on 70 + 879.12, rounded to 949, and sample 1000
  // on the right edge at 950.
  EXPECT_EQ(linien[1000], Linie(949, 325, 950, 325, kSh));
}

TEST_F(KurvenRegel, PointsOnOrBeyondAnEdgeAreOnlyMovedTo) {
  // The first two values lie exactly on the edges, y = 40 and y = 610; the other two lie outside
  // the plot.
  for (extended rand : {2.0L, 0.0L, 2.5L, -0.5L}) {
    trace.Clear();
    Kurve(c, v, Konstant(rand));
    EXPECT_TRUE(Zeilen("LINE").empty()) << static_cast<double>(rand);
  }
  // One pixel inside either edge is drawn.
  trace.Clear();
  Abtastwerte w = Konstant(1.0L);
  w[10] = 2.0L - 2.0L / 570.0L;  // y = 41
  w[11] = 2.0L / 570.0L;         // y = 609
  Kurve(c, v, w);
  // Neither point costs a line, not even the segment between them, which crosses nearly the full
  // height.
  EXPECT_EQ(Zeilen("LINE").size(), 1001u);
}

TEST_F(KurvenRegel, ASegmentReEnteringThePlotStartsOutsideIt) {
  Abtastwerte w = Konstant(1.0L);
  for (int i = 100; i < 200; ++i) w[i] = 3.0L;  // above the top edge: y = -245
  w[200] = 2.0L;                               // exactly on the top edge: y = 40
  for (int i = 500; i < 510; ++i) w[i] = -1.0L;  // below the bottom edge: y = 895
  Kurve(c, v, w);
  const auto linien = Zeilen("LINE");
  // Each point on or beyond an edge loses just the segment that ends there: samples 100 to 200 are
  // 101 points, samples 500 to 509 are 10.
  EXPECT_EQ(linien.size(), 1001u - 101u - 10u);
  // The pen moves out without a line: the last line before the gap ends inside.
  EXPECT_EQ(linien[99], Linie(XProbe(v.geo, 98), 325, XProbe(v.geo, 99), 325, kSh));
  // Back inside: the first line starts at the last point outside.
  EXPECT_EQ(linien[100], Linie(XProbe(v.geo, 200), 40, XProbe(v.geo, 201), 325, kSh));
  // Samples 201 to 499 give 299 lines from index 100 on, so index 399 is the segment that ends at
  // sample 510.
  EXPECT_EQ(linien[100 + 299], Linie(XProbe(v.geo, 509), 895, XProbe(v.geo, 510), 325, kSh));
  // Only the last point outside may start a line. Here that is sample 200 on the edge, so the
  // height of samples 100 to 199 must not turn up anywhere.
  for (const auto& l : linien) EXPECT_EQ(l.find(" -245 "), std::string::npos) << l;
}

TEST_F(KurvenRegel, ACurveStartingOutsideDrawsItsFirstSegmentFromThere) {
  Abtastwerte w = Konstant(1.0L);
  w[0] = 3.0L;
  Kurve(c, v, w);
  // Sample 0 is outside and yields no line, so the first entry is the segment to sample 1.
  EXPECT_EQ(Zeilen("LINE")[0], Linie(70, -245, 71, 325, kSh));
}

class Abtastung : public StufeTest {};

TEST_F(Abtastung, SamplesBothModelsAtI_Fo_Over1000) {
  v.fo = 0.25L;
  KoeffVektor koeff{};
  koeff[1] = 1.1L, koeff[2] = 0.7L, koeff[3] = 0.2L;
  Kurvenwerte w;
  Abtasten(v, koeff, w);
  const Abtastwerte &g_sh = w.g_sh, &g_entz = w.g_entz;
  EXPECT_EQ(w.df, 0.25L / 1000.0L);
  EXPECT_EQ(g_sh[0], 1.0L);
  EXPECT_EQ(g_entz[0], 1.1L);
  EXPECT_EQ(g_sh[1000], Si(0.25L));
  // The comparison is exact: the frequency has to come out as i · fo / 1000 to the last bit, which
  // adding up df step by step need not give.
  EXPECT_EQ(g_sh[333], Si(333 * 0.25L / 1000.0L));
  EXPECT_EQ(g_entz[777], BetragEntz(koeff, 777 * 0.25L / 1000.0L, 1));
  EXPECT_EQ(w.f_abt, 0.25L);
  // Sampling only computes; nothing may reach the canvas.
  EXPECT_TRUE(trace.Lines().empty());
}

class Gesamt : public StufeTest {
 protected:
  // The overall gain computed, then drawn, as a redraw does.
  void Zeichnen() {
    // A new object for each call, so no result of an earlier drawing carries over. The caller must
    // have set df to v.fo / 1000 to match the samples.
    Kurvenwerte w;
    w.g_sh = g_sh, w.g_entz = g_entz, w.df = df;
    Gesamtrechnen(v, w);
    g_ges = w.g_ges, maxfehler = w.maxfehler;
    Gesamtverstaerkung(c, v, w.g_gesamt);
  }
  Abtastwerte g_sh, g_entz;
  extended df = 0.0L, g_ges = 0.0L, maxfehler = 0.0L;

  // |g_ges − 1| grows strictly with i, so maxfehler tells the last in-band sample.
  void Steigend() {
    for (int i = 0; i <= 1000; ++i) {
      g_sh[i] = 1.0L;
      // The deviation is i / 10^6, so a maxfehler of 0.0005 means that sample 500 was the last one
      // counted.
      g_entz[i] = 1.0L + i / 1.0e6L;
    }
  }
};

TEST_F(Gesamt, TheInBandTestCountsSamplesUpToTheBandEdgeInclusive) {
  for (extended f : {1.0L, 0.5L, 0.25L}) {
    for (int k = 0; k < 9; ++k) {
      v.fo = f;
      df = v.fo / 1000.0L;
      v.fmax = BandkanteVonIndex(k);
      Steigend();
      Zeichnen();
      // Rounded because edges such as 0.35 have no exact binary value. With fo = 0.5, fmax = 0.45
      // gives sample 900; with fo = 0.25, fmax = 0.5 gives 2000, capped at the last sample.
      const int letzte = std::min(1000, static_cast<int>(std::lround(static_cast<double>(1000 * v.fmax / v.fo))));
      EXPECT_EQ(maxfehler, g_entz[letzte] - 1.0L)
          << "fo " << static_cast<double>(v.fo) << ", fmax " << static_cast<double>(v.fmax) << ": expected samples 0.."
          << letzte;
    }
  }
}

TEST_F(Gesamt, MaxfehlerIsTheLargestInBandDeviationEitherSide) {
  // Puts the band edge at sample 500, between the two samples changed at 499 and 501.
  v.fo = 1.0L, df = 0.001L, v.fmax = 0.5L;
  for (int i = 0; i <= 1000; ++i) g_sh[i] = 1.0L, g_entz[i] = 1.0L;
  g_entz[300] = 0.97L;  // below 1 counts by its magnitude
  g_entz[499] = 1.02L;
  g_entz[501] = 1.5L;   // beyond the band edge: shaded, not counted
  Zeichnen();
  EXPECT_EQ(maxfehler, 1.0L - 0.97L);
  // With the 0.03 dip gone, the 0.02 peak at sample 499 decides; the 0.5 at sample 501 is still
  // there and must stay out.
  g_entz[300] = 1.0L;
  Zeichnen();
  EXPECT_EQ(maxfehler, 1.02L - 1.0L);
  for (int i = 0; i <= 1000; ++i) g_entz[i] = 1.0L;
  Zeichnen();
  EXPECT_EQ(maxfehler, 0.0L);
}

TEST_F(Gesamt, LegendAndCurveInTheOverallGainColour) {
  for (int i = 0; i <= 1000; ++i) g_sh[i] = 1.0L, g_entz[i] = 1.0L;
  df = 0.0005L;
  c.Pen.Width = 3;
  Zeichnen();
  const auto texte = Zeilen("TEXT");
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte[0], "TEXT 600 15 font=$00555555 brush=clear \"| G |        = | G |       \u00b7 | G |               :    "
                      "Gesamtverst\u00e4rkung   [  Sollwert = 1  ]\"");
  // The subscripts are one text of their own, 5 pixels lower, with spaces that place them behind
  // the bars.
  EXPECT_EQ(texte[1], "TEXT 623 20 font=$00555555 brush=clear \"ges           SH           entz\"");
  EXPECT_EQ(Zeilen("LINE")[0], Linie(70, 325, 70, 325, kGes));
  EXPECT_EQ(c.Pen.Width, 3);
  EXPECT_EQ(c.Font.Color, kGes);
}

TEST_F(StufeTest, HoldAndEqualizerCurvesWithTheirLegends) {
  Abtastwerte g_sh, g_entz;
  for (int i = 0; i <= 1000; ++i) g_sh[i] = 1.0L, g_entz[i] = 1.5L;
  // A dotted pen beforehand shows that the stage sets the solid style itself.
  c.Pen.Style = TPenStyle::psDot;
  HalteUndEntzerrerKurve(c, v, g_sh, g_entz);
  const auto texte = Zeilen("TEXT");
  ASSERT_EQ(texte.size(), 4u);
  EXPECT_EQ(texte[0],
            "TEXT 80 15 font=$00333333 brush=clear \"| G |         :   si ( x ) - Verzerrung durch Sample + Hold\"");
  EXPECT_EQ(texte[1], "TEXT 103 20 font=$00333333 brush=clear \"SH\"");
  EXPECT_EQ(texte[2], "TEXT 360 15 font=$00444444 brush=clear \"| G |             :   Optimierter si ( x ) - Entzerrer\"");
  EXPECT_EQ(texte[3], "TEXT 383 20 font=$00444444 brush=clear \"Entz\"");
  const auto linien = Zeilen("LINE");
  ASSERT_EQ(linien.size(), 2002u);
  EXPECT_EQ(linien[0], Linie(70, 325, 70, 325, kSh));
  EXPECT_EQ(linien[1001], Linie(70, 182, 70, 182, kEntz));  // 1.5: 427.5 rounds to the even 428
  // The hold legend precedes the hold curve, the equalizer legend the equalizer curve.
  const auto& z = trace.Lines();
  EXPECT_EQ(z[2], linien[0]);
  // Two legend texts and 1001 lines for the hold curve fill entries 0 to 1002, so the equalizer
  // legend starts at 1003.
  EXPECT_EQ(z[1003], texte[2]);
  EXPECT_EQ(c.Pen.Color, kEntz);
  EXPECT_EQ(c.Pen.Width, 3);
  EXPECT_EQ(c.Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(c.Font.Color, kEntz);
}

}  // namespace
}  // namespace holdeq

/*
 * Runs Fehleranzeigen on a traced canvas and compares the three text lines it writes and the pen
 * and font it leaves. The trace is shared within a test, so each case clears it before drawing.
 * Whole lines are compared, which fixes position, colour and number format together.
 */
#include "chart/anzeigen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stufe.h"

namespace holdeq {
namespace {

class Anzeigen : public StufeTest {
 protected:
  void SetUp() override {
    StufeTest::SetUp();
    // Unlike the black pen of width 1 expected after the call, so a missing reset would show.
    c.Pen.Color = kGes;
    c.Pen.Width = 3;
    c.Brush.Style = TBrushStyle::bsClear;
  }
};

TEST_F(Anzeigen, ErrorWithoutEqualizerForEachBandEdge) {
  const char* const gezeigt[9] = {" 3.922", " 3.115", " 2.420", " 1.827", " 1.326",
                                  " 0.912", " 0.579", " 0.324", " 0.143"};
  for (int i = 0; i < 9; ++i) {
    trace.Clear();
    // The edge runs from 0.5 down to 0.1. At 0.5 the hold's gain is 2/π ≈ 0.637, which is 3.922 dB
    // below 1.
    v.fmax = BandkanteVonIndex(i);
    Fehleranzeigen(c, v, FehlerOhneEntzerrer(v.fmax), FehlerMitEntzerrer(0.0L));
    ASSERT_EQ(trace.Lines().size(), 3u);
    EXPECT_EQ(trace.Lines()[0], std::string("TEXT 50 645 font=$00333333 brush=clear \"Maximaler Betragsfehler ohne "
                                            "Entzerrer : ") + gezeigt[i] + " dB\"")
        << "item " << i;
  }
}

TEST_F(Anzeigen, ErrorWithEqualizerAndTheBandLabel) {
  const struct {
    extended maxfehler;
    // The texts match 20·log10(1 + maxfehler): 0.5 gives 3.522, and 99999 gives 100.000, which
    // uses up the leading space.
    const char* gezeigt;
  } faelle[] = {{0.0L, " 0.000"}, {0.0011L, " 0.010"}, {0.5L, " 3.522"}, {99999.0L, "100.000"}};
  for (const auto& f : faelle) {
    trace.Clear();
    Fehleranzeigen(c, v, FehlerOhneEntzerrer(v.fmax), FehlerMitEntzerrer(f.maxfehler));
    EXPECT_EQ(trace.Lines(),
              (std::vector<std::string>{
                  "TEXT 50 645 font=$00333333 brush=clear \"Maximaler Betragsfehler ohne Entzerrer :  3.922 dB\"",
                  std::string("TEXT 50 665 font=$00555555 brush=clear \"Maximaler  Betragsfehler  mit  Entzerrer : ") +
                      f.gezeigt + " dB\"",
                  "TEXT 50 685 font=$00555555 brush=clear \"im Nutzband :  0 <= f max / f s <=\"",
              }));
  }
  EXPECT_EQ(c.Pen.Color, 0x000000u);
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_EQ(c.Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(c.Font.Color, kGes);
  EXPECT_TRUE(Zeilen("LINE").empty());
}

}  // namespace
}  // namespace holdeq

// Fixture for one redraw stage on a plain canvas: the plot geometry of the window, distinct
// colours for the six roles (so a trace line shows which role drew it), the default view
// (fmax 0.5, fo 0.5, gains 0 … 2, order 1), and a recorded trace.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/ansicht.h"
#include "platform/canvas.h"
#include "platform/format.h"
#include "support/testfenster.h"

namespace holdeq {

inline constexpr TColor kText = 0x111111, kGitter = 0x222222, kSh = 0x333333, kEntz = 0x444444,
                        kGes = 0x555555, kBand = 0x666666;

// The band edge that CB_fmax's item i sets.
inline extended BandkanteVonIndex(int i) { return 0.5L - static_cast<extended>(i) * 0.05L; }

class StufeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalSeparator = '.';
    c.Brush.Style = TBrushStyle::bsClear;  // as stage 4 leaves it for the rest of the redraw
    c.SetTrace(&trace);
  }

  // The recorded lines that begin with `art` ("LINE", "TEXT", "RECT").
  std::vector<std::string> Zeilen(const std::string& art) const {
    std::vector<std::string> r;
    for (const auto& z : trace.Lines())
      if (z.rfind(art + " ", 0) == 0) r.push_back(z);
    return r;
  }

  Ansicht v{0.5L, 0.5L, 2.0L, 0.0L, 1, {70, 880, 1000, 40, 570, 610}, {kText, kGitter, kSh, kEntz, kGes, kBand}};
  TCanvas c{test::kFensterBreite, test::kFensterHoehe};
  TTrace trace;
};

}  // namespace holdeq

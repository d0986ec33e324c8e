// Fixture for one redraw stage on a plain canvas: the plot geometry of the window, distinct
// colours for the six roles (so a trace line shows which role drew it), and a recorded trace.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state.h"
#include "platform/canvas.h"
#include "platform/format.h"

namespace holdeq {

inline constexpr TColor kText = 0x111111, kGitter = 0x222222, kSh = 0x333333, kEntz = 0x444444,
                        kGes = 0x555555, kBand = 0x666666;

// The band edge that CB_fmax's item i sets.
inline extended BandkanteVonIndex(int i) { return 0.5L - static_cast<extended>(i) * 0.05L; }

class StufeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    x0 = 70, xb = 880, xt = 1000, y0 = 40, yh = 570, yu = 610;
    fmax = 0.5L;
    ordnung = 1;
    farbe_text = kText, farbe_gitter = kGitter, farbe_sh = kSh, farbe_entz = kEntz, farbe_ges = kGes,
    farbe_band = kBand;
    DecimalSeparator = '.';
    c.Brush.Style = TBrushStyle::bsClear;  // as stage 4 leaves it for the rest of the redraw
    c.SetTrace(&trace);
  }
  void TearDown() override { ZustandZuruecksetzen(); }

  // The recorded lines that begin with `art` ("LINE", "TEXT", "RECT").
  std::vector<std::string> Zeilen(const std::string& art) const {
    std::vector<std::string> r;
    for (const auto& z : trace.Lines())
      if (z.rfind(art + " ", 0) == 0) r.push_back(z);
    return r;
  }

  TCanvas c{kClientWidth, kClientHeight};
  TTrace trace;
};

}  // namespace holdeq

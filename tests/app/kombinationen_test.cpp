// Every combination of the selectable values, in both schemes, redraws without an error.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/programm_lauf.h"

namespace holdeq {
namespace {

struct Bereich {
  int fo;     // item of CB_fo
  bool hell;  // scheme
};

class Kombinationen : public ::testing::TestWithParam<Bereich> {};

// One frequency range and scheme per test, so that the six parts can run side by side.
TEST_P(Kombinationen, EveryCombinationRedrawsWithoutError) {
  const Bereich b = GetParam();
  ProgrammLauf lauf(1920, 1080, false);
  Form1->CB_fo->UserSelect(b.fo);
  if (b.hell) Form1->B_invertieren->UserClick();
  int kombinationen = 0;
  for (int f = 0; f < 9; ++f) {
    Form1->CB_fmax->UserSelect(f);
    for (int o = 0; o < 2; ++o) {
      Form1->RG_Ordnung->UserSelect(o);
      for (int oben = 0; oben < 9; ++oben) {
        Form1->cb_max->UserSelect(oben);
        for (int unten = 0; unten < 8; ++unten) {
          Form1->cb_min->UserSelect(unten);
          ++kombinationen;
          ASSERT_TRUE(Application->Errors().empty())
              << "CB_fmax " << f << ", RG_Ordnung " << o << ", cb_max " << oben << ", cb_min " << unten << ": "
              << Application->Errors()[0];
          ASSERT_TRUE(std::isfinite(Z().maxfehler) && Z().maxfehler >= 0.0L);
        }
      }
    }
  }
  EXPECT_EQ(kombinationen, 9 * 2 * 9 * 8);
  EXPECT_EQ(Z().invertiert, b.hell);
}

INSTANTIATE_TEST_SUITE_P(AlleWerte, Kombinationen,
                         ::testing::Values(Bereich{0, false}, Bereich{1, false}, Bereich{2, false}, Bereich{0, true},
                                           Bereich{1, true}, Bereich{2, true}),
                         [](const auto& fall) {
                           return std::string("fo") + std::to_string(fall.param.fo) + (fall.param.hell ? "_hell" : "_dunkel");
                         });

}  // namespace
}  // namespace holdeq

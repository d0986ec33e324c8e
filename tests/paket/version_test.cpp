// The version of this build as the window shows it: the caption keeps its exact wording.
#include <gtest/gtest.h>

#include "app/programm_lauf.h"

namespace holdeq {
namespace {

TEST(Version, CaptionNamesVersionAndDateOfIssue) {
  ProgrammLauf lauf(1920, 1080, false);
  EXPECT_EQ(Form1->Caption,
            "Entzerrung der Sample-and-Hold-Verzerrung          holdeq 1.0          16.12.2026");
}

}  // namespace
}  // namespace holdeq

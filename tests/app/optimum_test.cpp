// The kept minimax optimum of each order and band edge.
#include "app/optimum.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/forms.h"

namespace holdeq {
namespace {

class Optimum : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize(TBackendKind::Headless);
    OptimaVergessen();
  }
  void TearDown() override {
    OptimaVergessen();
    Application->Finish();
  }
};

// Without a display the first request computes at once; later ones give the kept result.
TEST_F(Optimum, ComputedOnceAndKept) {
  int bereit = 0;
  const OptimumStand erst = OptimumAnfordern(2, 0.45L, [&] { ++bereit; });
  ASSERT_NE(erst.ergebnis, nullptr);
  EXPECT_FALSE(erst.laeuft);
  EXPECT_LT(erst.ergebnis->db, 0.005L);
  const OptimumStand wieder = OptimumAnfordern(2, 0.45L, [&] { ++bereit; });
  EXPECT_EQ(wieder.ergebnis, erst.ergebnis);
  EXPECT_EQ(bereit, 1);
  // Another band edge or order is another optimum.
  const OptimumStand erste_ordnung = OptimumAnfordern(1, 0.45L, nullptr);
  ASSERT_NE(erste_ordnung.ergebnis, nullptr);
  EXPECT_NE(erste_ordnung.ergebnis, erst.ergebnis);
}

// A task the optimiser refuses ends with its reason, not with a result or a run that never ends.
TEST_F(Optimum, ARefusedTaskGivesItsReason) {
  const OptimumStand s = OptimumAnfordern(2, 0.8L, nullptr);
  EXPECT_EQ(s.ergebnis, nullptr);
  EXPECT_FALSE(s.laeuft);
  EXPECT_FALSE(s.fehler.empty());
}

// Computed at once where none is kept; what it gives is kept for later requests, a result and a
// refusal alike (a refusal must not read as a computation under way).
TEST_F(Optimum, ComputedAtOnceAndKeptForLaterRequests) {
  const MinimaxErgebnis sofort = OptimumSofort(2, 0.45L);
  EXPECT_EQ(sofort.db, MinimaxOptimum(2, 0.45L).db);
  int bereit = 0;
  const OptimumStand s = OptimumAnfordern(2, 0.45L, [&] { ++bereit; });
  ASSERT_NE(s.ergebnis, nullptr);
  EXPECT_EQ(s.ergebnis->db, sofort.db);
  EXPECT_EQ(bereit, 0);  // nothing was started

  EXPECT_THROW(OptimumSofort(2, 0.8L), std::invalid_argument);
  const OptimumStand abgewiesen = OptimumAnfordern(2, 0.8L, nullptr);
  EXPECT_EQ(abgewiesen.ergebnis, nullptr);
  EXPECT_FALSE(abgewiesen.laeuft);
  EXPECT_FALSE(abgewiesen.fehler.empty());
  EXPECT_THROW(OptimumSofort(2, 0.8L), std::runtime_error);
}

}  // namespace
}  // namespace holdeq

// The kept minimax optimum of each order and band edge.
#include "app/optimum.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "design/entwurf.h"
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
  const KoeffVektor fenster = Entwerfen({2, {0.45L, 0.0005L}}).koeff;
  int bereit = 0;
  const OptimumStand erst = OptimumAnfordern(2, 0.45L, fenster, [&] { ++bereit; });
  ASSERT_NE(erst.ergebnis, nullptr);
  EXPECT_FALSE(erst.laeuft);
  EXPECT_LT(erst.ergebnis->db, 0.005L);
  const OptimumStand wieder = OptimumAnfordern(2, 0.45L, fenster, [&] { ++bereit; });
  EXPECT_EQ(wieder.ergebnis, erst.ergebnis);
  EXPECT_EQ(bereit, 1);
  // Another band edge or order is another optimum.
  const OptimumStand erste_ordnung = OptimumAnfordern(1, 0.45L, Entwerfen({1, {0.45L, 0.0005L}}).koeff, nullptr);
  ASSERT_NE(erste_ordnung.ergebnis, nullptr);
  EXPECT_NE(erste_ordnung.ergebnis, erst.ergebnis);
}

// A task the optimiser refuses ends with its reason, not with a result or a run that never ends.
TEST_F(Optimum, ARefusedTaskGivesItsReason) {
  const OptimumStand s = OptimumAnfordern(2, 0.8L, Entwerfen({2, {0.5L, 0.005L}}).koeff, nullptr);
  EXPECT_EQ(s.ergebnis, nullptr);
  EXPECT_FALSE(s.laeuft);
  EXPECT_FALSE(s.fehler.empty());
}

// Computed at once where none is kept; what it gives is kept for later requests, a result and a
// refusal alike (a refusal must not read as a computation under way).
TEST_F(Optimum, ComputedAtOnceAndKeptForLaterRequests) {
  const KoeffVektor fenster = Entwerfen({2, {0.45L, 0.0005L}}).koeff;
  const MinimaxErgebnis sofort = OptimumSofort(2, 0.45L, fenster);
  const Koeffizienten start{fenster[1], fenster[2], fenster[3]};
  EXPECT_EQ(sofort.db, MinimaxOptimum(2, 0.45L, std::span<const Koeffizienten>(&start, 1)).db);
  int bereit = 0;
  const OptimumStand s = OptimumAnfordern(2, 0.45L, fenster, [&] { ++bereit; });
  ASSERT_NE(s.ergebnis, nullptr);
  EXPECT_EQ(s.ergebnis->db, sofort.db);
  EXPECT_EQ(bereit, 0);  // nothing was started

  EXPECT_THROW(OptimumSofort(2, 0.8L, fenster), std::invalid_argument);
  const OptimumStand abgewiesen = OptimumAnfordern(2, 0.8L, fenster, nullptr);
  EXPECT_EQ(abgewiesen.ergebnis, nullptr);
  EXPECT_FALSE(abgewiesen.laeuft);
  EXPECT_FALSE(abgewiesen.fehler.empty());
  EXPECT_THROW(OptimumSofort(2, 0.8L, fenster), std::runtime_error);
}

}  // namespace
}  // namespace holdeq

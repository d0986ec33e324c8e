/*
 * Checks how calculated values become pixel positions: first the rounding to 64-bit integers, then
 * the mapping of samples, gains and frequencies onto the plot. The mapping tests change the state
 * v of their fixture and compare with positions worked out by hand. Values without a result must
 * raise an error, of one type for arithmetic faults and another for coordinates beyond 32 bits.
 */
#include "chart/abbildung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/gleitkomma.h"
#include "stufe.h"

namespace holdeq {
namespace {

TEST(Round, HalfwayCasesGoToTheEvenNeighbour) {
  const struct {
    // The long literals need extended precision: as a double, 2.5000000000000001 would be exactly
    // 2.5 and round to 2 instead of 3.
    extended v;
    std::int64_t r;
  } faelle[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},   {-0.5L, 0},  {-1.5L, -2}, {-2.5L, -2},
                {0.49999999999999999L, 0}, {2.5000000000000001L, 3}, {284.9L, 285}, {-3.2L, -3},
                {9.2e18L, 9200000000000000000LL}};
  for (const auto& f : faelle) EXPECT_EQ(Round(f.v), f.r) << static_cast<double>(f.v);
}

// The range is not symmetric: 2^63 is one too large, while -2^63 is the smallest valid integer and
// must pass.
TEST(Round, ValuesWithoutA64BitIntegerRaise) {
  EXPECT_THROW(Round(9223372036854775808.0L), GleitkommaFehler);
  EXPECT_THROW(Round(-1e30L), GleitkommaFehler);
  EXPECT_THROW(Round(std::numeric_limits<extended>::infinity()), GleitkommaFehler);
  EXPECT_THROW(Round(std::numeric_limits<extended>::quiet_NaN()), GleitkommaFehler);
  EXPECT_EQ(Round(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
}

class Abbildung : public StufeTest {};

// Samples 0 to 1000 cover 880 pixels from x = 70, so sample i lies at 70 + 0.88 i: sample 500
// gives 70 + 440 = 510.
TEST_F(Abbildung, SamplesSpreadOverThePlotWidth) {
  EXPECT_EQ(XProbe(v.geo, 0), 70);
  EXPECT_EQ(XProbe(v.geo, 1), 71);   // 0.88 rounds up
  EXPECT_EQ(XProbe(v.geo, 5), 74);   // 4.4
  EXPECT_EQ(XProbe(v.geo, 500), 510);
  EXPECT_EQ(XProbe(v.geo, 1000), 950);
}

TEST_F(Abbildung, GainsMapFromGminAtTheBottomToGmaxAtTheTop) {
  v.gmin = 0.99L, v.gmax = 1.01L;
  EXPECT_EQ(YVerstaerkung(v, 0.99L), 610);
  EXPECT_EQ(YVerstaerkung(v, 1.01L), 40);
  EXPECT_EQ(YVerstaerkung(v, 1.0L), 325);
  // The range 0.02 spans 570 pixels, so 1.02 lies one and a half ranges above gmin: 610 - 855 =
  // -245.
  EXPECT_EQ(YVerstaerkung(v, 1.02L), 40 - 285);  // outside the plot, not clamped
  v.fo = 1.0L;
  EXPECT_EQ(XFrequenz(v, 0.5L), 510);
}

TEST_F(Abbildung, ACoordinateBeyond32BitsRaisesAnErrorNamingIt) {
  // With a range of 1e-12, gain 0 lies about 5.7e14 pixels away. That still fits 64 bits, so the
  // rounding succeeds and the coordinate check must raise the error.
  v.gmin = 1.0L, v.gmax = 1.0L + 1e-12L;
  try {
    YVerstaerkung(v, 0.0L);
    FAIL() << "no error";
  } catch (const KoordinatenFehler& e) {
    EXPECT_NE(std::string(e.what()).find("Koordinate Y"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Koordinate(2147483648LL, "X"), KoordinatenFehler);
  // The lowest int is written as a difference because 2147483648 itself does not fit an int.
  EXPECT_EQ(Koordinate(-2147483648LL, "X"), -2147483647 - 1);
}

TEST_F(Abbildung, AnEmptyGainRangeIsAFloatingPointFault) {
  // Equal limits make the divisor zero. The fault must be raised at once, not passed on as NaN or
  // infinity.
  v.gmin = v.gmax = 1.0L;
  EXPECT_THROW(YVerstaerkung(v, 1.0L), GleitkommaFehler);  // 0/0
  EXPECT_THROW(YVerstaerkung(v, 2.0L), GleitkommaFehler);  // 1/0
  v.fo = 0.0L;
  EXPECT_THROW(XFrequenz(v, 0.5L), GleitkommaFehler);
}

}  // namespace
}  // namespace holdeq

// EXPECT_NEAR for long double: gtest's macro rounds its operands to double first, which hides
// differences below a double's precision. Use: EXPECT_PRED_FORMAT3(test::Nahe, a, b, toleranz).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace holdeq::test {

inline ::testing::AssertionResult Nahe(const char* a_text, const char* b_text, const char* t_text, long double a,
                                       long double b, long double toleranz) {
  if (std::fabs(a - b) <= toleranz) return ::testing::AssertionSuccess();
  char zeile[200];
  std::snprintf(zeile, sizeof zeile, "%.21Lg and %.21Lg differ by %.6Lg, more than %.6Lg", a, b, std::fabs(a - b),
                toleranz);
  return ::testing::AssertionFailure() << a_text << ", " << b_text << " (" << t_text << "): " << zeile;
}

}  // namespace holdeq::test

// The frame of a comparison with the hardware: operands from a fixed start value, a step per
// operand, and the test fails with the first mismatches listed.
#pragma once
#include <gtest/gtest.h>

#include "x87/hardware.h"
#include "x87/zufall.h"

namespace holdeq::test {

// schritt(op, ab, i) for i < Anzahl(normal)/teiler (a slow step takes a share of the count).
template <class Schritt>
void Vergleichen(std::uint64_t startwert, std::uint64_t normal, Schritt schritt, std::uint64_t teiler = 1) {
  Operanden op(startwert);
  Abweichungen ab;
  const std::uint64_t n = Anzahl(normal) / teiler;
  for (std::uint64_t i = 0; i < n; ++i) schritt(op, ab, i);
  EXPECT_EQ(ab.Anzahl(), 0u) << ab.Text();
}

}  // namespace holdeq::test

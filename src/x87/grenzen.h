// std::numeric_limits for Erweitert: the values and properties of the x87's long double.
#pragma once
#include <limits>

#include "x87/erweitert.h"

// Answers generic code's questions about Erweitert's range and precision with compile-time
// constants; the value functions assemble sign, exponent and significand directly through AusBits,
// so no conversion or rounding touches them.
template <>
class std::numeric_limits<holdeq::Erweitert> {
  using E = holdeq::Erweitert;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  // Floor of 63·log10(2) ≈ 18.96; the next line is the ceiling of 1 + 64·log10(2) ≈ 20.27.
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  // Counted for a significand in [0.5, 1), hence one above min()'s own exponent: 1 − 16383 + 1 =
  // −16381.
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;

  static constexpr E min() noexcept { return E::AusBits(0x0001, 0x8000'0000'0000'0000ULL); }
  static constexpr E max() noexcept { return E::AusBits(0x7ffe, 0xffff'ffff'ffff'ffffULL); }
  static constexpr E lowest() noexcept { return E::AusBits(0xfffe, 0xffff'ffff'ffff'ffffULL); }
  // The gap from 1 to the next value: 0x3fc0 is 16320, and 16320 − 16383 = −63, so 2^−63.
  static constexpr E epsilon() noexcept { return E::AusBits(0x3fc0, 0x8000'0000'0000'0000ULL); }
  static constexpr E round_error() noexcept { return E::AusBits(0x3ffe, 0x8000'0000'0000'0000ULL); }
  static constexpr E infinity() noexcept { return E::AusBits(0x7fff, 0x8000'0000'0000'0000ULL); }
  static constexpr E quiet_NaN() noexcept { return E::AusBits(0x7fff, 0xc000'0000'0000'0000ULL); }
  // Bit 62 stays clear to signal; bit 61 must be set, or the pattern would be infinity.
  static constexpr E signaling_NaN() noexcept { return E::AusBits(0x7fff, 0xa000'0000'0000'0000ULL); }
  // Exponent field 0 scales like field 1, giving 2^(1 − 16383 − 63) = 2^−16445.
  static constexpr E denorm_min() noexcept { return E::AusBits(0x0000, 0x0000'0000'0000'0001ULL); }
};

// The pieces every operation of Erweitert shares: 64×64-bit products and 128/64-bit quotients
// in plain 64-bit integers (no 128-bit type needed), and the one rounding to 64 significant
// bits, to nearest with ties to even, as the x87 does it with underflow and overflow masked.
#pragma once
#include <bit>
#include <cstdint>

namespace holdeq::x87 {

// The 128-bit value hi·2^64 + lo.
struct U128 {
  std::uint64_t hi = 0, lo = 0;
};

constexpr std::uint16_t vorzeichen_bit = 0x8000;
constexpr std::uint16_t exponent_maske = 0x7fff;
constexpr int bias = 16383;
constexpr std::uint64_t ganz_bit = 0x8000'0000'0000'0000ULL;  // the explicit integer bit
constexpr std::uint64_t ruhig_bit = 0x4000'0000'0000'0000ULL;  // a NaN's quiet bit

// The full product a·b.
constexpr U128 Mal64(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xffff'ffffULL, a1 = a >> 32, b0 = b & 0xffff'ffffULL, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t mitte = (p00 >> 32) + (p01 & 0xffff'ffffULL) + (p10 & 0xffff'ffffULL);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & 0xffff'ffffULL)};
}

// (hi·2^64 + lo) / v with hi < v and v's top bit set: the quotient, and the remainder in rest.
// Two 32-bit quotient digits, each estimated from the divisor's top half and corrected.
constexpr std::uint64_t Durch64(std::uint64_t hi, std::uint64_t lo, std::uint64_t v, std::uint64_t& rest) {
  constexpr std::uint64_t b = 1ULL << 32;
  const std::uint64_t vn1 = v >> 32, vn0 = v & 0xffff'ffffULL;
  const std::uint64_t un1 = lo >> 32, un0 = lo & 0xffff'ffffULL;
  std::uint64_t q1 = hi / vn1, rhat = hi - q1 * vn1;
  while (q1 >= b || q1 * vn0 > ((rhat << 32) | un1)) {
    --q1;
    rhat += vn1;
    if (rhat >= b) break;
  }
  const std::uint64_t un21 = (hi << 32) + un1 - q1 * v;  // exact modulo 2^64: it is below v
  std::uint64_t q0 = un21 / vn1;
  rhat = un21 - q0 * vn1;
  while (q0 >= b || q0 * vn0 > ((rhat << 32) | un0)) {
    --q0;
    rhat += vn1;
    if (rhat >= b) break;
  }
  rest = (un21 << 32) + un0 - q0 * v;
  return (q1 << 32) | q0;
}

// x shifted right by n, every bit shifted out ORed into the lowest bit ("jammed"): a value
// that rounds like the exact one as long as the rounding position lies two or more bits higher.
constexpr U128 RechtsSchieben(U128 x, int n) {
  if (n <= 0) return x;
  if (n >= 128) return {0, (x.hi | x.lo) != 0 ? 1u : 0u};
  if (n >= 64) {
    const std::uint64_t raus = (n == 64 ? 0 : x.hi << (128 - n)) | x.lo;
    return {0, (n == 64 ? x.hi : x.hi >> (n - 64)) | (raus != 0 ? 1u : 0u)};
  }
  const std::uint64_t raus = x.lo << (64 - n);
  return {x.hi >> n, (x.hi << (64 - n)) | (x.lo >> n) | (raus != 0 ? 1u : 0u)};
}

constexpr U128 LinksSchieben(U128 x, int n) {
  if (n <= 0) return x;
  if (n >= 64) return {x.lo << (n - 64), 0};
  return {(x.hi << n) | (x.lo >> (64 - n)), x.lo << n};
}

constexpr int FuehrendeNullen(U128 x) {
  return x.hi != 0 ? std::countl_zero(x.hi) : 64 + std::countl_zero(x.lo);
}

// The result fields of an operation.
struct Bits {
  std::uint16_t kopf;
  std::uint64_t mantisse;
};

// Rounds sig.rest·2^(exponent − 16383 − 63) to the nearest extended value, ties to even
// (sig's top bit set, rest the 64 bits below it, its lowest bit possibly a jammed sticky bit):
// denormal when the exponent falls below 1 (rounded once, at the denormal's precision), ±∞ on
// overflow.
constexpr Bits Runden(bool negativ, int exponent, std::uint64_t sig, std::uint64_t rest) {
  const std::uint16_t v = negativ ? vorzeichen_bit : 0;
  if (exponent >= 0x7fff) return {static_cast<std::uint16_t>(v | 0x7fff), ganz_bit};
  if (exponent < 1) {
    const U128 s = RechtsSchieben({sig, rest}, 1 - exponent);
    sig = s.hi;
    rest = s.lo;
    exponent = 0;
  }
  const bool hoch = (rest & ganz_bit) != 0 && ((rest << 1) != 0 || (sig & 1) != 0);
  if (hoch) {
    ++sig;
    if (sig == 0) {  // carried out of the top: 1.000… at the next exponent
      sig = ganz_bit;
      if (++exponent == 0x7fff) return {static_cast<std::uint16_t>(v | 0x7fff), ganz_bit};
    } else if (exponent == 0 && (sig & ganz_bit) != 0) {
      exponent = 1;  // a denormal rounded up to the smallest normal number
    }
  }
  return {static_cast<std::uint16_t>(v | exponent), sig};
}

}  // namespace holdeq::x87

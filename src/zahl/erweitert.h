// The one real type of holdeq: `extended`, the x87 80-bit format (64-bit significand, 15-bit
// exponent), and `byte`. The designs are bit-exact results of that format; a target whose long
// double is another format must not compile silently into different numbers.
#pragma once
#include <cstdint>
#include <limits>

namespace holdeq {

using extended = long double;
using byte = std::uint8_t;

static_assert(std::numeric_limits<extended>::digits == 64 && std::numeric_limits<extended>::max_exponent == 16384,
              "holdeq computes in the x87 80-bit extended format: long double must be that format here");

}  // namespace holdeq

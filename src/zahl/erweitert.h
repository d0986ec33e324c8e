// The one real type of holdeq: `extended`, the x87 80-bit format (64-bit significand, 15-bit
// exponent), and `byte`. The designs are bit-exact results of that format; a target whose long
// double is another format must not compile silently into different numbers. Where the build
// defines HOLDEQ_ERWEITERT_SOFTWARE (the web build), `extended` is that format in software; a
// long double literal then converts to it (x87/langdouble.h), but arithmetic on literals alone
// would be long double's: write extended(1.0L) + 1e-9L, not 1.0L + 1e-9L.
#pragma once
#include <cstdint>
#include <limits>

#if defined(HOLDEQ_ERWEITERT_SOFTWARE)
#include "x87/erweitert.h"
#elif defined(HOLDEQ_WEB)
#error "the web build computes with the software extended type: define HOLDEQ_ERWEITERT_SOFTWARE"
#endif

namespace holdeq {

#if defined(HOLDEQ_ERWEITERT_SOFTWARE)
using extended = Erweitert;
#else
using extended = long double;
#endif
using byte = std::uint8_t;

static_assert(std::numeric_limits<extended>::digits == 64 && std::numeric_limits<extended>::max_exponent == 16384,
              "holdeq computes in the x87 80-bit extended format: long double must be that format here");

}  // namespace holdeq

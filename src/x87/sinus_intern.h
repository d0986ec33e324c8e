// The pieces of the sinl port (glibc's ldbl-96 sinl on x86-64): its tables and its reduction
// of the argument by multiples of π/2.
#pragma once
#include <cstdint>

#include "x87/erweitert.h"

namespace holdeq::x87 {

extern const std::int32_t zwei_durch_pi[938];  // 2/π in 24-bit pieces
extern const Erweitert sinus_tabelle[332];      // per step j: cos hi, cos lo, sin hi, sin lo

// x − n·π/2 as y[0] + y[1] for |x| >= π/4, and n (its low bits suffice); the reduction works
// in double, exactly as the C library's does.
int RestPiHalbe(Erweitert x, Erweitert y[2]);

}  // namespace holdeq::x87

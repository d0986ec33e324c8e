// std::numbers::pi_v for Erweitert: the x87's long double π, 0xC90FDAA22168C234C4C6… rounded up
// to 64 bits (tests/x87: equal to the desktop's std::numbers::pi_v<long double>).
#pragma once
#include <numbers>

#include "x87/erweitert.h"

template <>
inline constexpr holdeq::Erweitert std::numbers::pi_v<holdeq::Erweitert> =
    holdeq::Erweitert::AusBits(0x4000, 0xc90f'daa2'2168'c235ULL);

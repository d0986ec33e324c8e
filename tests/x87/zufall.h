// Operands for the comparison with the x87 hardware: random bit patterns over the whole
// range, and on purpose the places where rounding and special values are decided.
#pragma once
#include <cstdint>
#include <random>

#include "x87/erweitert.h"

namespace holdeq::test {

class Operanden {
 public:
  explicit Operanden(std::uint64_t startwert) : gen_(startwert) {}

  std::uint64_t Bits() { return gen_(); }
  int Bis(int n) { return static_cast<int>(gen_() % static_cast<std::uint64_t>(n)); }

  // A significand with its top bit set and only its first `stellen` bits free, so that sums,
  // products and conversions land exactly on halfway cases often.
  std::uint64_t KurzeMantisse() {
    const int stellen = 1 + Bis(64);
    const std::uint64_t m = stellen == 64 ? Bits() : Bits() & ((1ULL << stellen) - 1);
    return (m << (64 - stellen)) | x87::ganz_bit;
  }

  Erweitert Naechster() {
    const std::uint16_t vz = (Bits() & 1) != 0 ? x87::vorzeichen_bit : 0;
    auto mit = [&](int feld, std::uint64_t m) { return Erweitert::AusBits(static_cast<std::uint16_t>(vz | feld), m); };
    switch (Bis(12)) {
      case 0:  // any 80 bits: refused formats, pseudo-denormals and NaNs included
        return Erweitert::AusBits(static_cast<std::uint16_t>(Bits()), Bits());
      case 1:
        return mit(1 + Bis(0x7ffe), Bits() | x87::ganz_bit);
      case 2:  // near 1
        return mit(0x3ffe + Bis(3), Bits() | x87::ganz_bit);
      case 3: {  // a power of two, a few units away
        const std::uint64_t d = static_cast<std::uint64_t>(Bis(4));
        return mit(1 + Bis(0x7ffe), (Bits() & 1) != 0 ? x87::ganz_bit + d : ~0ULL - d);
      }
      case 4:  // near overflow
        return mit(0x7ffc + Bis(3), Bits() | x87::ganz_bit);
      case 5: {  // near underflow: denormals, pseudo-denormals, the smallest normals
        const int feld = Bis(4);
        std::uint64_t m = Bits() >> Bis(64);
        if (feld > 0) m |= x87::ganz_bit;
        return mit(feld, m);
      }
      case 6: {  // the special values
        switch (Bis(5)) {
          case 0: return mit(0, 0);
          case 1: return mit(0x7fff, x87::ganz_bit);
          case 2: return mit(0x7fff, x87::ganz_bit | x87::ruhig_bit | (Bits() >> Bis(64) >> 2));
          case 3: return mit(0x7fff, x87::ganz_bit | ((Bits() >> 2) | 1));
          default: return Erweitert::AusBits(0xffff, x87::ganz_bit | x87::ruhig_bit);
        }
      }
      case 7:  // small integers and halves
        return Erweitert(static_cast<std::int64_t>(Bis(2001)) - 1000) / Erweitert(1 + Bis(2));
      case 8:
      case 9:
        return mit(0x3fc0 + Bis(0x80), KurzeMantisse());
      case 10:
        return mit(1 + Bis(0x7ffe), KurzeMantisse());
      default:  // within 64 binary orders of a shared exponent, for sums that cancel
        return mit(0x3fff + Bis(70) - 35, Bits() | x87::ganz_bit);
    }
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace holdeq::test

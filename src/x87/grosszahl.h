// A natural number of up to 57,600 bits for the exact conversion of decimal text (constexpr,
// no allocation): the steps that conversion needs and no others.
#pragma once
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace holdeq::x87 {

class Grosszahl {
 public:
  static constexpr int kapazitaet = 1800;  // 32-bit words

  constexpr bool IstNull() const { return n_ == 0; }

  constexpr int Bitlaenge() const { return n_ == 0 ? 0 : 32 * (n_ - 1) + 32 - std::countl_zero(w_[n_ - 1]); }

  // *this = *this·f + summand.
  constexpr void MalPlus(std::uint32_t f, std::uint32_t summand) {
    std::uint64_t uebertrag = summand;
    for (int i = 0; i < n_; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(w_[i]) * f + uebertrag;
      w_[i] = static_cast<std::uint32_t>(t);
      uebertrag = t >> 32;
    }
    if (uebertrag != 0) Anhaengen(static_cast<std::uint32_t>(uebertrag));
  }

  // *this·10^k.
  constexpr void MalZehnHoch(int k) {
    for (; k >= 9; k -= 9) MalPlus(1'000'000'000u, 0);
    std::uint32_t f = 1;
    for (; k > 0; --k) f *= 10;
    MalPlus(f, 0);
  }

  constexpr void LinksSchieben(int bits) {
    const int woerter = bits / 32, rest = bits % 32;
    if (n_ == 0 || bits == 0) return;
    if (n_ + woerter + 1 > kapazitaet) throw std::length_error("Zahl zu lang");
    w_[n_ + woerter] = 0;
    for (int i = n_ - 1; i >= 0; --i) {
      if (rest != 0) w_[i + woerter + 1] |= w_[i] >> (32 - rest);
      w_[i + woerter] = w_[i] << rest;
    }
    for (int i = 0; i < woerter; ++i) w_[i] = 0;
    n_ += woerter + 1;
    Kuerzen();
  }

  constexpr void RechtsEins() {
    for (int i = 0; i < n_; ++i) w_[i] = (w_[i] >> 1) | (i + 1 < n_ ? w_[i + 1] << 31 : 0);
    Kuerzen();
  }

  constexpr bool NichtKleinerAls(const Grosszahl& b) const {
    if (n_ != b.n_) return n_ > b.n_;
    for (int i = n_ - 1; i >= 0; --i)
      if (w_[i] != b.w_[i]) return w_[i] > b.w_[i];
    return true;
  }

  // *this −= b, for b <= *this.
  constexpr void Minus(const Grosszahl& b) {
    std::uint64_t borgen = 0;
    for (int i = 0; i < n_; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(w_[i]) - (i < b.n_ ? b.w_[i] : 0) - borgen;
      w_[i] = static_cast<std::uint32_t>(t);
      borgen = (t >> 32) != 0 ? 1 : 0;
    }
    Kuerzen();
  }

  // The 64 bits from bit `von` down (bits below 0 read as 0), and whether any bit below them is set.
  constexpr std::uint64_t Bits64(int von, bool& darunter) const {
    std::uint64_t r = 0;
    for (int i = 0; i < 64; ++i) r = (r << 1) | Bit(von - i);
    darunter = false;
    for (int i = von - 64; i >= 0 && !darunter; --i) darunter = Bit(i) != 0;
    return r;
  }

 private:
  constexpr std::uint64_t Bit(int i) const {
    if (i < 0 || i >= 32 * n_) return 0;
    return (w_[i / 32] >> (i % 32)) & 1;
  }
  constexpr void Anhaengen(std::uint32_t wort) {
    if (n_ == kapazitaet) throw std::length_error("Zahl zu lang");
    w_[n_++] = wort;
  }
  constexpr void Kuerzen() {
    while (n_ > 0 && w_[n_ - 1] == 0) --n_;
  }

  std::uint32_t w_[kapazitaet] = {};
  int n_ = 0;
};

}  // namespace holdeq::x87

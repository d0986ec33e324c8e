// Decimal text to Erweitert, rounded once to nearest (ties to even) from the exact value of
// the text, as the compiler rounds a long double literal and strtold a string: so that
// 1.0e-6_erw has the bits of 1.0e-6L. Also C's hexadecimal form (0x1p-33).
#pragma once
#include <stdexcept>
#include <string_view>

#include "x87/erweitert.h"
#include "x87/grosszahl.h"

namespace holdeq {

namespace x87 {

// Significant digits kept; any further non-zero digit is kept as one more digit 1. Midpoints
// between extended values have fewer significant digits, so this rounds as the full text.
constexpr int max_ziffern = 12'000;

[[noreturn]] inline void KeineZahl() { throw std::invalid_argument("keine Dezimalzahl"); }

// The exponent after 'e' or 'p': [+-] digits; beyond ±10^8 it only needs to stay that large.
constexpr long ExponentLesen(std::string_view t) {
  bool minus = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    minus = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) KeineZahl();
  long e = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') KeineZahl();
    if (e < 100'000'000) e = e * 10 + (c - '0');
  }
  return minus ? -e : e;
}

// n·2^zweier rounded (n > 0).
constexpr Erweitert AusGanzzahl(bool negativ, const Grosszahl& n, int zweier) {
  const int l = n.Bitlaenge();
  bool darunter = false;
  const std::uint64_t sig = n.Bits64(l - 1, darunter);
  bool tiefer = false;
  const std::uint64_t rest = n.Bits64(l - 65, tiefer);
  return Gerundet(negativ, l - 1 + zweier + bias, sig, rest | (tiefer ? 1u : 0u));
}

// d/s rounded (d, s > 0): 65 or 66 quotient bits by long division, the remainder as sticky bit.
constexpr Erweitert AusQuotient(bool negativ, Grosszahl d, Grosszahl s) {
  const int k = s.Bitlaenge() - d.Bitlaenge() + 65;  // d·2^k/s lies in (2^64, 2^66)
  if (k >= 0)
    d.LinksSchieben(k);
  else
    s.LinksSchieben(-k);
  s.LinksSchieben(66);
  std::uint64_t q_hi = 0, q_lo = 0;
  for (int i = 66; i >= 0; --i) {
    if (d.NichtKleinerAls(s)) {
      d.Minus(s);
      if (i >= 64)
        q_hi |= 1ULL << (i - 64);
      else
        q_lo |= 1ULL << i;
    }
    s.RechtsEins();
  }
  const int extra = q_hi >= 2 ? 2 : 1;  // quotient bits beyond 64
  const std::uint64_t sig = (q_hi << (64 - extra)) | (q_lo >> extra);
  const std::uint64_t rest = (q_lo << (64 - extra)) | (d.IstNull() ? 0u : 1u);
  return Gerundet(negativ, 63 + extra - k + bias, sig, rest);
}

constexpr Erweitert AusHexText(bool negativ, std::string_view t) {
  Grosszahl n;
  int zweier = 0;
  bool punkt = false, ziffern = false;
  std::size_t i = 0;
  for (; i < t.size() && t[i] != 'p' && t[i] != 'P'; ++i) {
    const char c = t[i];
    if (c == '.' && !punkt) {
      punkt = true;
      continue;
    }
    if (c == '\'') continue;
    const int z = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (z < 0) KeineZahl();
    ziffern = true;
    n.MalPlus(16, static_cast<std::uint32_t>(z));
    if (punkt) zweier -= 4;
  }
  if (!ziffern) KeineZahl();
  if (i < t.size()) zweier += static_cast<int>(ExponentLesen(t.substr(i + 1)));
  if (n.IstNull()) return Null(negativ);
  return AusGanzzahl(negativ, n, zweier);
}

// [+-] digits [. digits] [(e|E) [+-] digits], or [+-] 0x hexdigits [. hexdigits] [(p|P) [+-] digits].
constexpr Erweitert AusText(std::string_view t) {
  bool negativ = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negativ = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return AusHexText(negativ, t.substr(2));
  Grosszahl d;
  long zehner = 0;  // the value is d·10^zehner
  int gezaehlt = 0;
  bool punkt = false, ziffern = false, verworfen = false;
  std::uint32_t block = 0, faktor = 1;
  std::size_t i = 0;
  for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
    const char c = t[i];
    if (c == '.' && !punkt) {
      punkt = true;
      continue;
    }
    if (c == '\'') continue;
    if (c < '0' || c > '9') KeineZahl();
    ziffern = true;
    if (gezaehlt == 0 && c == '0') {
      if (punkt) --zehner;
      continue;
    }
    if (gezaehlt < max_ziffern) {
      // Nine digits at a time into d.
      block = block * 10 + static_cast<std::uint32_t>(c - '0');
      faktor *= 10;
      if (faktor == 1'000'000'000u) {
        d.MalPlus(faktor, block);
        block = 0;
        faktor = 1;
      }
      ++gezaehlt;
      if (punkt) --zehner;
    } else {
      verworfen = verworfen || c != '0';
      if (!punkt) ++zehner;
    }
  }
  if (!ziffern) KeineZahl();
  d.MalPlus(faktor, block);
  if (verworfen) {
    d.MalPlus(10, 1);
    ++gezaehlt;
    --zehner;
  }
  if (i < t.size()) zehner += ExponentLesen(t.substr(i + 1));
  if (d.IstNull()) return Null(negativ);
  const long stellen = gezaehlt + zehner;  // the value lies in [10^(stellen−1), 10^stellen)
  if (stellen - 1 >= 4934) return Unendlich(negativ);
  if (stellen <= -4951) return Null(negativ);
  if (zehner >= 0) {
    d.MalZehnHoch(static_cast<int>(zehner));
    return AusGanzzahl(negativ, d, 0);
  }
  Grosszahl s;
  s.MalPlus(1, 1);
  s.MalZehnHoch(static_cast<int>(-zehner));
  return AusQuotient(negativ, d, s);
}

}  // namespace x87

// Constants in the source: 1.0e-6_erw has the bits of the x87's 1.0e-6L.
consteval Erweitert operator""_erw(const char* text) { return x87::AusText(text); }

}  // namespace holdeq

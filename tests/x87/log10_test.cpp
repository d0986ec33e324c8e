// log10l against the C library's (the FPU's fyl2x): the special values exactly, every other
// value within one unit in the last place, and the readouts' texts (20·log10, three decimals)
// equal. How often the last bit differs is printed, not asserted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "x87/dezimal.h"
#include "x87/hardware.h"
#include "x87/zufall.h"

namespace holdeq::test {
namespace {

// Units in the last place between two finite values of one sign.
std::uint64_t Einheiten(Erweitert a, Erweitert b) {
  const std::uint64_t x = (static_cast<std::uint64_t>(a.kopf & 0x7fff) << 63) + (a.mantisse & ~x87::ganz_bit);
  const std::uint64_t y = (static_cast<std::uint64_t>(b.kopf & 0x7fff) << 63) + (b.mantisse & ~x87::ganz_bit);
  return a.Negativ() != b.Negativ() ? ~0ULL : x > y ? x - y : y - x;
}

TEST(X87Log10, BesondereWerte) {
  Abweichungen ab;
  const Erweitert faelle[] = {Erweitert(0),        -Erweitert(0),        Erweitert(-1),
                              Erweitert(1),        Erweitert(10),        Erweitert(1000),
                              Erweitert(HUGE_VALL), Erweitert(-HUGE_VALL), Erweitert::AusBits(0x7fff, 0xc000'0000'0000'0001ULL),
                              Erweitert::AusBits(0xffff, 0x8000'0000'0000'0001ULL), Erweitert::AusBits(0x0000, 1),
                              Erweitert::AusBits(0x3fff, 1), Erweitert::AusBits(0x8000, 5)};
  for (const Erweitert a : faelle) ab.Pruefen(log10l(a), log10l(Hart(a)), "log10l " + Hex(a));
  EXPECT_EQ(ab.Anzahl(), 0u) << ab.Text();
}

TEST(X87Log10, HoechstensEineEinheit) {
  Operanden op(1008);
  const std::uint64_t n = Anzahl(100'000);
  std::uint64_t verschieden = 0, geprueft = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    Erweitert a = fabsl(op.Naechster());
    if (i % 2 == 0) a = Erweitert(1) + ldexpl(Erweitert(op.Bis(2000) - 1000), -op.Bis(60));  // near 1
    if (!isfinite(a) || a.IstNull() || a.Negativ()) continue;
    const Erweitert w = log10l(a), h(log10l(Hart(a)));
    ++geprueft;
    if (GleicheBits(w, h)) continue;
    ++verschieden;
    EXPECT_LE(Einheiten(w, h), 1u) << Hex(a) << ": " << Hex(w) << " " << Hex(h);
  }
  std::cout << "log10l: " << verschieden << " of " << geprueft << " results differ from the FPU's in the last bit\n";
}

std::string Anzeige(Erweitert db) {
  char t[64];
  std::snprintf(t, sizeof t, "%.3Lf", db.AlsLongDouble());
  return t;
}

// The readouts: 20·|log10 Si(fmax)| for the band edges, and 20·log10(1 + m) for errors m.
TEST(X87Log10, AnzeigenGleich) {
  Operanden op(1009);
  const Erweitert pi = 3.14159265358979323846264338327950288_erw;
  const long double pi_hart = 3.14159265358979323846264338327950288L;
  for (int i = 0; i <= 10'000; ++i) {
    const Erweitert f = Erweitert(i) / Erweitert(20'000);
    const Erweitert si = i == 0 ? Erweitert(1) : sinl(pi * f) / (pi * f);
    const long double fh = Hart(f), sih = i == 0 ? 1.0L : sinl(pi_hart * fh) / (pi_hart * fh);
    EXPECT_EQ(Anzeige(fabsl(log10l(fabsl(si)) * 20)), Anzeige(fabsl(Erweitert(log10l(fabsl(sih))) * 20))) << Hex(f);
    const Erweitert m = ldexpl(Erweitert(op.Bits() >> 11), -53 - op.Bis(30));
    const Erweitert eins_m = Erweitert(1) + m;
    EXPECT_EQ(Anzeige(fabsl(log10l(eins_m) * 20)), Anzeige(fabsl(Erweitert(log10l(Hart(eins_m))) * 20))) << Hex(m);
  }
}

// The phase margin's count of steps, ceil(60·log10(1e4·g/x0)), takes log10 within a few units
// of 1e10 (the quotient is 1e10 for every g, up to its roundings): there every bit as the FPU's.
TEST(X87Log10, Phasenrandschritte) {
  for (int k = -16; k <= 16; ++k) {
    const Erweitert x = Erweitert::AusBits(0x4020, 0x9502'f900'0000'0000ULL + static_cast<std::uint64_t>(k));
    const long double hart = log10l(Hart(x));
    EXPECT_TRUE(GleicheBits(log10l(x), Erweitert(hart))) << k << ": " << Hex(log10l(x)) << " x87 " << Hex(Erweitert(hart));
    EXPECT_EQ(static_cast<int>(ceil(log10l(x) * 60)), static_cast<int>(std::ceil(hart * 60))) << k;
  }
}

}  // namespace
}  // namespace holdeq::test

// Erweitert in place of long double in arithmetic code: constants at compile time, mixed
// operations with integers and literals, <cmath> calls found by lookup, and a band sum in the
// engine's form that gives the x87's bits.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "x87/dezimal.h"
#include "x87/hardware.h"

namespace holdeq {

// Inside the engine's namespace a call with a long double must still reach the C library:
// the functions of Erweitert are hidden friends.
static_assert(std::is_same_v<decltype(sqrtl(2.0L)), long double>);
static_assert(std::is_same_v<decltype(fabsl(-2.0L)), long double>);

namespace test {
namespace {

constexpr Erweitert zehntel = 0.1_erw;
static_assert(zehntel * 10 == 1);
static_assert(1.0e-6_erw < 0.001_erw && -zehntel < 0);
static_assert(static_cast<std::int64_t>(nearbyintl(2.5_erw)) == 2 && static_cast<double>(0.5_erw) == 0.5);

TEST(X87Verwendung, GrenzenWieLongDouble) {
  using W = std::numeric_limits<Erweitert>;
  using L = std::numeric_limits<long double>;
  const std::pair<Erweitert, long double> werte[] = {
      {W::min(), L::min()},           {W::max(), L::max()},
      {W::lowest(), L::lowest()},     {W::epsilon(), L::epsilon()},
      {W::round_error(), L::round_error()}, {W::infinity(), L::infinity()},
      {W::quiet_NaN(), L::quiet_NaN()}, {W::signaling_NaN(), L::signaling_NaN()},
      {W::denorm_min(), L::denorm_min()}};
  for (const auto& [w, l] : werte) EXPECT_TRUE(GleicheBits(w, Erweitert(l))) << Hex(w);
  static_assert(W::digits == L::digits && W::digits10 == L::digits10 && W::max_digits10 == L::max_digits10);
  static_assert(W::min_exponent == L::min_exponent && W::max_exponent == L::max_exponent);
  static_assert(W::min_exponent10 == L::min_exponent10 && W::max_exponent10 == L::max_exponent10);
  static_assert(W::has_denorm == L::has_denorm && W::is_iec559 == L::is_iec559);
}

// The band sum of the criterion's form, written once for both types: f accumulated, π·f,
// sinl, the order-2 model's roots and quotients, mixed operands, the eighth power.
template <class T>
T Bandsumme(T df, T fmax, T K, T a, T b, T pi) {
  T summe = 0;
  T f = -df;
  for (;;) {
    f = f + df;
    const T u = pi * f;
    const T si = f == 0 ? T(1) : sinl(u) / u;
    const T r = 1.0L - f * f * b;
    const T xa = f * a;
    const T e = si * (K / sqrtl(r * r + xa * xa)) - 1;
    T p = 1;
    for (int j = 0; j < 8; ++j) p = p * e;
    summe += p;
    if (fabsl(f - fmax) < T(1.0e-6L) || f > fmax + df / 2) return summe;
  }
}

TEST(X87Verwendung, BandsummeWieAufDerHardware) {
  struct Fall {
    long double df, fmax, K, a, b;
  };
  const Fall faelle[] = {{0.005L, 0.5L, 1.0L, 1.0L, 2.0L},
                         {0.00025L, 0.5L, 0.99L, 0.31L, 1.73L},
                         {0.0005L, 0.35L, 1.2L, -0.4L, 0.6L},
                         {0.001L, 0.05L, 1.0L, 1e-3L, -2.0L}};
  const long double pi = 3.14159265358979323846264338327950288L;
  for (const Fall& f : faelle) {
    const long double hart = Bandsumme<long double>(f.df, f.fmax, f.K, f.a, f.b, pi);
    const Erweitert weich = Bandsumme<Erweitert>(f.df, f.fmax, f.K, f.a, f.b, 3.14159265358979323846264338327950288_erw);
    EXPECT_TRUE(GleicheBits(weich, Erweitert(hart))) << f.df << " " << f.fmax << ": " << Hex(weich);
  }
}

}  // namespace
}  // namespace test
}  // namespace holdeq

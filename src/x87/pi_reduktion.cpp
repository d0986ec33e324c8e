// The reduction of the sinl port: x − n·π/2 with 2/π to as many bits as x needs, computed in
// double in the order of glibc's __kernel_rem_pio2 (three 24-bit pieces of x, two doubles
// out) and __ieee754_rem_pio2l, so that the remainder has the same bits. IEEE double behaves
// the same on every target, so the double arithmetic stays native.
#include <cmath>

#include "x87/sinus_intern.h"

namespace holdeq::x87 {

namespace {

// π/2 in pieces of 24 bits (each a double).
constexpr double pi_halbe[5] = {
    __builtin_bit_cast(double, 0x3FF921FB40000000ULL), __builtin_bit_cast(double, 0x3E74442D00000000ULL),
    __builtin_bit_cast(double, 0x3CF8469880000000ULL), __builtin_bit_cast(double, 0x3B78CC5160000000ULL),
    __builtin_bit_cast(double, 0x39F01B8380000000ULL)};

constexpr double zwei24 = 16777216.0, zwei_minus24 = 1.0 / 16777216.0;

// x[0..2]·2^e0 reduced: y[0] + y[1], returns n mod 8 (3 input pieces, 2 output doubles).
int RestDouble(const double* x, double* y, int e0) {
  constexpr int jk = 4, jp = 4, jx = 2;
  int iq[20];
  double f[20], fq[20] = {}, q[20];
  int jv = (e0 - 3) / 24;
  if (jv < 0) jv = 0;
  int q0 = e0 - 24 * (jv + 1);
  for (int i = 0, j = jv - jx; i <= jx + jk; ++i, ++j) f[i] = j < 0 ? 0.0 : static_cast<double>(zwei_durch_pi[j]);
  for (int i = 0; i <= jk; ++i) {
    double fw = 0.0;
    for (int j = 0; j <= jx; ++j) fw += x[j] * f[jx + i - j];
    q[i] = fw;
  }
  int jz = jk, n = 0, ih = 0;
  double z = 0.0;
  for (;;) {
    // q[] into 24-bit integers iq[], least significant first.
    z = q[jz];
    for (int i = 0, j = jz; j > 0; ++i, --j) {
      const double fw = static_cast<double>(static_cast<std::int32_t>(zwei_minus24 * z));
      iq[i] = static_cast<std::int32_t>(z - zwei24 * fw);
      z = q[j - 1] + fw;
    }
    z = std::scalbn(z, q0);
    z -= 8.0 * std::floor(z * 0.125);
    n = static_cast<std::int32_t>(z);
    z -= static_cast<double>(n);
    ih = 0;
    if (q0 > 0) {
      const int i = iq[jz - 1] >> (24 - q0);
      n += i;
      iq[jz - 1] -= i << (24 - q0);
      ih = iq[jz - 1] >> (23 - q0);
    } else if (q0 == 0) {
      ih = iq[jz - 1] >> 23;
    } else if (z >= 0.5) {
      ih = 2;
    }
    if (ih > 0) {  // the fraction is above 1/2: take 1 − fraction
      ++n;
      int uebertrag = 0;
      for (int i = 0; i < jz; ++i) {
        const int j = iq[i];
        if (uebertrag == 0) {
          if (j != 0) {
            uebertrag = 1;
            iq[i] = 0x1000000 - j;
          }
        } else {
          iq[i] = 0xffffff - j;
        }
      }
      if (q0 == 1) iq[jz - 1] &= 0x7fffff;
      if (q0 == 2) iq[jz - 1] &= 0x3fffff;
      if (ih == 2) {
        z = 1.0 - z;
        if (uebertrag != 0) z -= std::scalbn(1.0, q0);
      }
    }
    if (z != 0.0) break;
    int j = 0;
    for (int i = jz - 1; i >= jk; --i) j |= iq[i];
    if (j != 0) break;
    // All pieces cancelled: more bits of 2/π are needed.
    int k = 1;
    while (iq[jk - k] == 0) ++k;
    for (int i = jz + 1; i <= jz + k; ++i) {
      f[jx + i] = static_cast<double>(zwei_durch_pi[jv + i]);
      double fw = 0.0;
      for (int jj = 0; jj <= jx; ++jj) fw += x[jj] * f[jx + i - jj];
      q[i] = fw;
    }
    jz += k;
  }
  if (z == 0.0) {
    --jz;
    q0 -= 24;
    while (iq[jz] == 0) {
      --jz;
      q0 -= 24;
    }
  } else {
    z = std::scalbn(z, -q0);
    if (z >= zwei24) {
      const double fw = static_cast<double>(static_cast<std::int32_t>(zwei_minus24 * z));
      iq[jz] = static_cast<std::int32_t>(z - zwei24 * fw);
      ++jz;
      q0 += 24;
      iq[jz] = static_cast<std::int32_t>(fw);
    } else {
      iq[jz] = static_cast<std::int32_t>(z);
    }
  }
  double fw = std::scalbn(1.0, q0);
  for (int i = jz; i >= 0; --i) {
    q[i] = fw * static_cast<double>(iq[i]);
    fw *= zwei_minus24;
  }
  for (int i = jz; i >= 0; --i) {
    fw = 0.0;
    for (int k = 0; k <= jp && k <= jz - i; ++k) fw += pi_halbe[k] * q[i + k];
    fq[jz - i] = fw;
  }
  double fv = 0.0;
  for (int i = jz; i >= 0; --i) fv = fv + fq[i];
  y[0] = ih == 0 ? fv : -fv;
  fv = fq[0] - fv;
  for (int i = 1; i <= jz; ++i) fv = fv + fq[i];
  y[1] = ih == 0 ? fv : -fv;
  return n & 7;
}

}  // namespace

int RestPiHalbe(Erweitert x, Erweitert y[2]) {
  const int j0 = x.Exponentfeld() - 0x3fff;
  if (j0 < -1) {  // |x| < π/4
    y[0] = x;
    y[1] = 0;
    return 0;
  }
  const auto i0 = static_cast<std::uint32_t>(x.mantisse >> 32), i1 = static_cast<std::uint32_t>(x.mantisse);
  if ((i0 & 0x8000'0000u) == 0) {  // an unnormal: no value to reduce
    y[0] = y[1] = Erweitert::AusBits(0x7fff, ganz_bit | ruhig_bit);
    return 0;
  }
  const double tx[3] = {static_cast<double>(i0 >> 8), static_cast<double>(((i0 << 16) | (i1 >> 16)) & 0xffffff),
                        static_cast<double>((i1 << 8) & 0xffffff)};
  double ty[2];
  const int n = RestDouble(tx, ty, j0 - 23);
  if (!x.Negativ()) {
    y[0] = Erweitert(ty[0]) + Erweitert(ty[1]);
    y[1] = Erweitert(ty[1]) - (y[0] - Erweitert(ty[0]));
    return n;
  }
  y[0] = -(Erweitert(ty[0]) + Erweitert(ty[1]));
  y[1] = Erweitert(-ty[1]) - (y[0] + Erweitert(ty[0]));
  return -n;
}

}  // namespace holdeq::x87

// sinl as glibc computes it on x86-64 (ldbl-96: reduction by π/2, then on [−π/4, π/4] a
// polynomial near 0, elsewhere a table step h plus polynomials in l = x − h), every operation
// in Erweitert in the same order, so that the result has the x87's bits.
#include "x87/dezimal.h"
#include "x87/sinus_intern.h"

namespace holdeq::x87 {

namespace {

// cos l − 1 and sin l for |l| <= 1/256.
constexpr Erweitert scos[5] = {-5.00000000000000000000000000000000000E-01_erw,
                               4.16666666666666666666666666556146073E-02_erw,
                               -1.38888888888888888888309442601939728E-03_erw,
                               2.48015873015862382987049502531095061E-05_erw,
                               -2.75573112601362126593516899592158083E-07_erw};
constexpr Erweitert ssin[5] = {-1.66666666666666666666666666666666659E-01_erw,
                               8.33333333333333333333333333146298442E-03_erw,
                               -1.98412698412698412697726277416810661E-04_erw,
                               2.75573192239848624174178393552189149E-06_erw,
                               -2.50521016467996193495359189395805639E-08_erw};
// sin x and cos x for |x| < 0.1484375.
constexpr Erweitert sin_nah[8] = {
    -1.66666666666666666666666666666666538e-01_erw, 8.33333333333333333333333333307532934e-03_erw,
    -1.98412698412698412698412534478712057e-04_erw, 2.75573192239858906520896496653095890e-06_erw,
    -2.50521083854417116999224301266655662e-08_erw, 1.60590438367608957516841576404938118e-10_erw,
    -7.64716343504264506714019494041582610e-13_erw, 2.81068754939739570236322404393398135e-15_erw};
constexpr Erweitert cos_nah[8] = {
    -4.99999999999999999999999999999999759E-01_erw, 4.16666666666666666666666666651287795E-02_erw,
    -1.38888888888888888888888742314300284E-03_erw, 2.48015873015873015867694002851118210E-05_erw,
    -2.75573192239858811636614709689300351E-07_erw, 2.08767569877762248667431926878073669E-09_erw,
    -1.14707451049343817400420280514614892E-11_erw, 4.77810092804389587579843296923533297E-14_erw};

constexpr Erweitert eins = 1;
constexpr Erweitert grenze_nah = 0.1484375_erw;
constexpr Erweitert grenze_winzig = 0x1p-33_erw;
constexpr Erweitert tabellenanfang = 0.14453125_erw;  // 0.1484375 − 1/256

// a + z·(b + z·(c + …)) from the innermost term out, as the C sources nest it.
template <int N>
Erweitert Horner(const Erweitert (&k)[N], Erweitert z) {
  Erweitert p = k[N - 1];
  for (int i = N - 2; i >= 0; --i) p = k[i] + z * p;
  return p;
}

// The table step of |x| >= 0.1484375: its index (a multiple of 4) and h.
int Stufe(Erweitert betrag, Erweitert& h) {
  const int index = static_cast<int>((128 * (betrag - tabellenanfang)).AlsInt64());
  h = grenze_nah + Erweitert(index / 128.0);
  return 4 * index;
}

Erweitert KernSinus(Erweitert x, Erweitert y, bool mit_y) {
  const Erweitert betrag = fabsl(x);
  if (betrag < grenze_nah) {
    if (betrag < grenze_winzig) return x;
    const Erweitert z = x * x;
    return x + (x * (z * Horner(sin_nah, z)));
  }
  Erweitert h;
  const int i = Stufe(betrag, h);
  if (i < 0 || i > 328) return Unbestimmt();  // only an unnormal gets here
  const Erweitert l = mit_y ? (x < 0 ? -y : y) - (h - betrag) : betrag - h;
  const Erweitert z = l * l;
  const Erweitert sin_l = l * (eins + z * Horner(ssin, z));
  const Erweitert cos_l_m1 = z * Horner(scos, z);
  const Erweitert* t = sinus_tabelle + i;
  const Erweitert r = t[2] + (t[3] + (t[2] * cos_l_m1) + (t[0] * sin_l));
  return x < 0 ? -r : r;
}

Erweitert KernKosinus(Erweitert x, Erweitert y) {
  if (x.Negativ()) {
    x = -x;
    y = -y;
  }
  if (x < grenze_nah) {
    if (x < grenze_winzig) return eins;
    const Erweitert z = x * x;
    return eins + (z * Horner(cos_nah, z));
  }
  Erweitert h;
  const int i = Stufe(x, h);
  if (i < 0 || i > 328) return Unbestimmt();
  const Erweitert l = y - (h - x);
  const Erweitert z = l * l;
  const Erweitert sin_l = l * (eins + z * Horner(ssin, z));
  const Erweitert cos_l_m1 = z * Horner(scos, z);
  const Erweitert* t = sinus_tabelle + i;
  return t[0] + (t[1] - (t[2] * sin_l - t[0] * cos_l_m1));
}

}  // namespace

Erweitert Sinus(Erweitert x) {
  const int feld = x.Exponentfeld();
  const auto i0 = static_cast<std::uint32_t>(x.mantisse >> 32);
  if (feld < 0x3ffe || (feld == 0x3ffe && i0 <= 0xc90fdaa2u)) return KernSinus(x, 0, false);  // |x| ~< π/4
  if (feld == 0x7fff) return x - x;
  Erweitert y[2];
  switch (RestPiHalbe(x, y) & 3) {
    case 0: return KernSinus(y[0], y[1], true);
    case 1: return KernKosinus(y[0], y[1]);
    case 2: return -KernSinus(y[0], y[1], true);
    default: return -KernKosinus(y[0], y[1]);
  }
}

}  // namespace holdeq::x87

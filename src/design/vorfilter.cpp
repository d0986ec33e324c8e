#include "design/vorfilter.h"

#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define HOLDEQ_VORFILTER_AVX2 1
#else
#define HOLDEQ_VORFILTER_AVX2 0
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace holdeq {

namespace {

// Why a rejection by the filter is always the literal criterion's rejection as well.
// u = 2^-53 (double), v = 2^-64 (x87). P is the exact value of si·BetragEntz from the x87
// inputs f_k, f_k·f_k (as Guete forms it), Si(f_k), K, a, b; x87 forms P_x, the filter P_d.
// The caller's conditions (usable tables: 0 <= f_k <= 1e3, df >= 1e-100, at most 250000
// samples; SicherOhneFehler: |K|, |a|, |b| <= 1e100) keep every double intermediate below
// 1e213 and |P| <= 1e203 (order 2: r² >= 1/16 below, so √ >= 1/4).
// - Relative errors: each input rounded to double u, each rounded operation u (x87 v), a √
//   half its argument's. 1 + y² (y² >= 0) and a sum of two squares keep the larger error of
//   their parts plus one rounding. The only subtraction before P is order 2's r = 1 − f²·b:
//   with b <= 0, r >= |f²·b|, so r's error is at most 3u + u; with f²_max·b <= 0.75 (one
//   rounding aside), r >= 0.25 >= |f²·b|/3, so at most 3·3u + u = 10u. Counted through the
//   model: order 1, P_d within 14u of P and P_x within 8v; order 2 within 16u and 8v.
// - Underflow (a double result below 2^-1022) costs at most 2^-1075 absolute instead. It can
//   hit an input, f·a, f·b, their squares or f²·b, each of which then meets 1 (or r² >= 1/16)
//   in a sum, or a product forming P, which is then tiny itself: less than 1e-100 in e below.
// - e = P − 1 is rounded once more in both. With E = |e_d|: |e_x| >= E − 2.0e-15·(1 + E).
// Margin 1, per sample: L = E − 1e-14·(1 + E), five times that bound, which also covers the
// roundings of L itself and the underflow above; then L below 1e-30 is set to 0 (L^8 stays a
// normal double) and L above 1e30 to 1e30 (no sum can overflow). So 0 <= L <= |e_x|.
// - x87 forms e_x^8 in seven rounded products: at least L^8·(1 − v)^7. The filter squares three
//   times: at most L^8·(1 + u)^7. x87's in-order sum of n terms is at least (1 − v)^(n−1) times
//   their exact sum, the filter's sum in any order at most (1 + u)^(n−1) times. With
//   n <= 250000 the filter's sum is at most (1 + 3e-11) times Guete's.
// Margin 2, on the sum: the factor 1 − 1e-8, three hundred times that, which also covers the
// rounding of the product. So Σ L^8·(1 − 1e-8) >= schwelle proves Guete >= schwelle.
// The upper bound of Einschliessen, by the same count the other way round: |e_x| <= E +
// 2.0e-15·(1 + E). Margin 1, per sample: U = E + 1e-14·(1 + E), five times that, which also
// covers the roundings of U itself (each lowers it by at most u relative); then U below 1e-30 is
// set to 1e-30, so that U^8 >= 1e-240 is a normal double and dwarfs any absolute underflow error
// of x87's e_x^8 (x87's range reaches far below). So |e_x| <= U. x87's term is at most
// U^8·(1 + v)^7, the filter's at least U^8·(1 − u)^7; Guete's in-order sum at most (1 + v)^(n−1)
// times the exact sum of its terms, the filter's at least (1 − u)^(n−1) times: Guete is at most
// (1 + 3e-11) times the filter's sum. Margin 2: the factor 1 + 1e-8, three hundred times that,
// which also covers the rounding of the product. An overflow of U^8 or of the sum gives +inf, a
// bound that proves nothing. So Guete <= Σ U^8·(1 + 1e-8).
// The filter thus applies, within the caller's conditions, to order 1 always and to order 2
// when b <= 0 or f²_max·b <= 0.75; and to thresholds 0 < schwelle <= 1e300 (the sums stay
// below 1e246, and schwelle must convert to double).
// The count above takes x87's rounding (v = 2^-64) and range; a long double with a shorter
// significand or a narrower range would need it done again.
static_assert(std::numeric_limits<extended>::digits >= 64 && std::numeric_limits<extended>::max_exponent >= 16384 &&
                  std::numeric_limits<extended>::min_exponent <= -16381,
              "the lower-bound filter's margins assume at least the x87 format");

constexpr double rand_e = 1.0e-14;
constexpr extended rand_summe = 1.0e-8L;
constexpr double l_min = 1.0e-30;
constexpr double l_max = 1.0e30;
constexpr extended r_bedingung = 0.75L;
constexpr extended max_schwelle = 1.0e300L;

// Samples per block: the unit of the order and of the looks at the sum so far (a partial sum is
// a lower bound as well).
constexpr std::size_t block = 32;

struct Ergebnis {
  double summe;
  double oben;  // Σ U^8 of the blocks taken, when asked for
  bool ganz;    // every block taken
};

// Each kind of arithmetic below gives the same few operations on `Spur` (kBreite samples at a
// time): Gleich (every lane one value), Plus, Quersumme (the lanes added in order), Abweichungen
// (|e_d| of the samples from i), Unten8 and Oben8 (L^8 and U^8 from them, lanes at or beyond n
// giving 0); HOLDEQ_SPUR marks the functions that use them.
#if HOLDEQ_VORFILTER_AVX2

#define HOLDEQ_SPUR __attribute__((target("avx2")))
using Spur = __m256d;
constexpr std::size_t kBreite = 4;

HOLDEQ_SPUR inline Spur Gleich(double v) { return _mm256_set1_pd(v); }
HOLDEQ_SPUR inline Spur Plus(Spur a, Spur b) { return _mm256_add_pd(a, b); }

HOLDEQ_SPUR inline double Quersumme(Spur v) {
  alignas(32) double w[4];
  _mm256_store_pd(w, v);
  return (w[0] + w[1]) + (w[2] + w[3]);
}

template <int Ordnung>
HOLDEQ_SPUR inline Spur Abweichungen(const double* x, const double* xx, const double* si, std::size_t i, Spur K,
                                     Spur a, Spur b) {
  const Spur eins = _mm256_set1_pd(1.0);
  const Spur xv = _mm256_loadu_pd(x + i);
  Spur betrag;
  if constexpr (Ordnung == 1) {
    (void)xx;
    const Spur xa = _mm256_mul_pd(xv, a);
    const Spur xb = _mm256_mul_pd(xv, b);
    const Spur p = _mm256_add_pd(eins, _mm256_mul_pd(xa, xa));
    const Spur q = _mm256_add_pd(eins, _mm256_mul_pd(xb, xb));
    betrag = _mm256_mul_pd(_mm256_sqrt_pd(_mm256_div_pd(p, q)), K);
  } else {
    const Spur r = _mm256_sub_pd(eins, _mm256_mul_pd(_mm256_loadu_pd(xx + i), b));
    const Spur xa = _mm256_mul_pd(xv, a);
    betrag = _mm256_div_pd(K, _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(r, r), _mm256_mul_pd(xa, xa))));
  }
  const Spur e = _mm256_sub_pd(_mm256_mul_pd(_mm256_loadu_pd(si + i), betrag), eins);
  const Spur ohne_vorzeichen = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fff'ffff'ffff'ffffLL));
  return _mm256_and_pd(e, ohne_vorzeichen);
}

// Lanes at or beyond n give 0.
HOLDEQ_SPUR inline Spur Randmaske(Spur v, std::size_t i, std::size_t n) {
  if (n - i >= 4) return v;
  const double rest = static_cast<double>(n - i);
  return _mm256_and_pd(v, _mm256_cmp_pd(_mm256_set_pd(3.0, 2.0, 1.0, 0.0), _mm256_set1_pd(rest), _CMP_LT_OQ));
}

HOLDEQ_SPUR inline Spur Achte(Spur L) {
  const Spur L2 = _mm256_mul_pd(L, L);
  const Spur L4 = _mm256_mul_pd(L2, L2);
  return _mm256_mul_pd(L4, L4);
}

// L^8 from |e_d| (margin 1 above).
HOLDEQ_SPUR inline Spur Unten8(Spur E, std::size_t i, std::size_t n) {
  Spur L = _mm256_sub_pd(E, _mm256_mul_pd(_mm256_set1_pd(rand_e), _mm256_add_pd(_mm256_set1_pd(1.0), E)));
  // min returns its second operand when one is NaN, and the comparison then gives 0: a NaN
  // (which the conditions rule out) could only weaken the bound.
  L = _mm256_min_pd(_mm256_set1_pd(l_max), L);
  L = _mm256_and_pd(L, _mm256_cmp_pd(L, _mm256_set1_pd(l_min), _CMP_GE_OQ));
  return Achte(Randmaske(L, i, n));
}

// U^8 from |e_d|. max returns its second operand when one is NaN: a NaN stays NaN.
HOLDEQ_SPUR inline Spur Oben8(Spur E, std::size_t i, std::size_t n) {
  Spur U = _mm256_add_pd(E, _mm256_mul_pd(_mm256_set1_pd(rand_e), _mm256_add_pd(_mm256_set1_pd(1.0), E)));
  U = _mm256_max_pd(_mm256_set1_pd(l_min), U);
  return Achte(Randmaske(U, i, n));
}

#elif defined(__wasm_simd128__)

// WebAssembly with its 128-bit vectors: the same bound two samples at a time (the count above
// holds for the sums in any order; f64x2's operations round as the scalar ones).
#define HOLDEQ_SPUR
using Spur = v128_t;
constexpr std::size_t kBreite = 2;

inline Spur Gleich(double v) { return wasm_f64x2_splat(v); }
inline Spur Plus(Spur a, Spur b) { return wasm_f64x2_add(a, b); }
inline double Quersumme(Spur v) { return wasm_f64x2_extract_lane(v, 0) + wasm_f64x2_extract_lane(v, 1); }

template <int Ordnung>
inline Spur Abweichungen(const double* x, const double* xx, const double* si, std::size_t i, Spur K, Spur a, Spur b) {
  const Spur eins = wasm_f64x2_splat(1.0);
  const Spur xv = wasm_v128_load(x + i);
  Spur betrag;
  if constexpr (Ordnung == 1) {
    (void)xx;
    const Spur xa = wasm_f64x2_mul(xv, a);
    const Spur xb = wasm_f64x2_mul(xv, b);
    const Spur p = wasm_f64x2_add(eins, wasm_f64x2_mul(xa, xa));
    const Spur q = wasm_f64x2_add(eins, wasm_f64x2_mul(xb, xb));
    betrag = wasm_f64x2_mul(wasm_f64x2_sqrt(wasm_f64x2_div(p, q)), K);
  } else {
    const Spur r = wasm_f64x2_sub(eins, wasm_f64x2_mul(wasm_v128_load(xx + i), b));
    const Spur xa = wasm_f64x2_mul(xv, a);
    betrag = wasm_f64x2_div(K, wasm_f64x2_sqrt(wasm_f64x2_add(wasm_f64x2_mul(r, r), wasm_f64x2_mul(xa, xa))));
  }
  return wasm_f64x2_abs(wasm_f64x2_sub(wasm_f64x2_mul(wasm_v128_load(si + i), betrag), eins));
}

// The padding beyond n (zeros in the tables) must add nothing.
inline Spur Randmaske(Spur v, std::size_t i, std::size_t n) {
  return n - i < 2 ? wasm_v128_and(v, wasm_i64x2_make(-1, 0)) : v;
}

inline Spur Achte(Spur L) {
  const Spur L2 = wasm_f64x2_mul(L, L);
  const Spur L4 = wasm_f64x2_mul(L2, L2);
  return wasm_f64x2_mul(L4, L4);
}

// L^8 from |e_d| (margin 1 above).
inline Spur Unten8(Spur E, std::size_t i, std::size_t n) {
  Spur L = wasm_f64x2_sub(E, wasm_f64x2_mul(wasm_f64x2_splat(rand_e), wasm_f64x2_add(wasm_f64x2_splat(1.0), E)));
  // f64x2.min gives NaN for a NaN (which the conditions rule out), and the comparison then 0.
  L = wasm_f64x2_min(wasm_f64x2_splat(l_max), L);
  L = wasm_v128_and(L, wasm_f64x2_ge(L, wasm_f64x2_splat(l_min)));
  return Achte(Randmaske(L, i, n));
}

// U^8 from |e_d|; f64x2.max keeps a NaN.
inline Spur Oben8(Spur E, std::size_t i, std::size_t n) {
  Spur U = wasm_f64x2_add(E, wasm_f64x2_mul(wasm_f64x2_splat(rand_e), wasm_f64x2_add(wasm_f64x2_splat(1.0), E)));
  U = wasm_f64x2_max(wasm_f64x2_splat(l_min), U);
  return Achte(Randmaske(U, i, n));
}

#else

// Elsewhere the same bound in plain double arithmetic, one sample at a time: the count above
// holds for the sums in any order.
#define HOLDEQ_SPUR
using Spur = double;
constexpr std::size_t kBreite = 1;

inline Spur Gleich(double v) { return v; }
inline Spur Plus(Spur a, Spur b) { return a + b; }
inline double Quersumme(Spur v) { return v; }

template <int Ordnung>
inline Spur Abweichungen(const double* x, const double* xx, const double* si, std::size_t i, Spur K, Spur a, Spur b) {
  double betrag;
  if constexpr (Ordnung == 1) {
    (void)xx;
    const double xa = x[i] * a, xb = x[i] * b;
    betrag = std::sqrt((1.0 + xa * xa) / (1.0 + xb * xb)) * K;
  } else {
    const double r = 1.0 - xx[i] * b, xa = x[i] * a;
    betrag = K / std::sqrt(r * r + xa * xa);
  }
  return std::fabs(si[i] * betrag - 1.0);
}

inline Spur Achte(Spur L) {
  const double L2 = L * L, L4 = L2 * L2;
  return L4 * L4;
}

// One sample at a time never reaches beyond n.
inline Spur Unten8(Spur E, std::size_t, std::size_t) {
  double L = E - rand_e * (1.0 + E);
  L = l_max < L ? l_max : L;  // as _mm256_min_pd: a NaN stays, and the comparison makes it 0
  if (!(L >= l_min)) L = 0.0;
  return Achte(L);
}

inline Spur Oben8(Spur E, std::size_t, std::size_t) {
  double U = E + rand_e * (1.0 + E);
  if (U < l_min) U = l_min;  // a NaN stays
  return Achte(U);
}

#endif

// Σ L^8 over the band in the blocks' order, or the sum so far once it reaches `ziel`; a whole
// pass leaves each block's sum in folge.summen. MitOben: Σ U^8 alongside.
template <int Ordnung, bool MitOben>
HOLDEQ_SPUR Ergebnis Summe(const BandTabellen& t, Blockfolge& folge, double K, double a, double b, double ziel) {
  const double* const x = t.x_d.data();
  const double* const xx = t.xx_d.data();
  const double* const si = t.si_d.data();
  const std::size_t n = t.x.size();
  const Spur vK = Gleich(K), va = Gleich(a), vb = Gleich(b);
  double summe = 0.0, oben = 0.0;
  for (const std::uint32_t blk : folge.bloecke) {
    const std::size_t von = blk * block;
    const std::size_t bis = von + block < n ? von + block : n;
    Spur s = Gleich(0.0), so = Gleich(0.0);
    for (std::size_t i = von; i < bis; i += kBreite) {
      const Spur E = Abweichungen<Ordnung>(x, xx, si, i, vK, va, vb);
      s = Plus(s, Unten8(E, i, n));
      if constexpr (MitOben) so = Plus(so, Oben8(E, i, n));
    }
    const double bs = Quersumme(s);
    folge.summen[blk] = bs;
    summe += bs;
    if constexpr (MitOben) oben += Quersumme(so);
    if (summe >= ziel) return {summe, oben, false};
  }
  return {summe, oben, true};
}

#undef HOLDEQ_SPUR

// Largest block sum first. The order of the pass before is nearly right already, so insertion
// sort has little to move.
void Ordnen(Blockfolge& f) {
  std::vector<std::uint32_t>& b = f.bloecke;
  for (std::size_t i = 1; i < b.size(); ++i) {
    const std::uint32_t blk = b[i];
    std::size_t j = i;
    for (; j > 0 && f.summen[b[j - 1]] < f.summen[blk]; --j) b[j] = b[j - 1];
    b[j] = blk;
  }
}

}  // namespace

bool VorfilterVerfuegbar() {
#if HOLDEQ_VORFILTER_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return true;
#endif
}

Blockfolge BlockfolgeFuer(const BandTabellen& t) {
  Blockfolge f;
  const std::size_t bloecke = (t.x.size() + block - 1) / block;
  for (std::size_t i = 0; i < bloecke; ++i) f.bloecke.push_back(static_cast<std::uint32_t>(i));
  f.summen.assign(bloecke, 0.0);
  return f;
}

namespace {

// Whether the bounds apply to (K, a, b) beyond the caller's conditions.
bool Anwendbar(const BandTabellen& t, byte ordnung, extended b) {
  if (!VorfilterVerfuegbar()) return false;
  return ordnung != 2 || b <= 0.0L || t.xx_max * b <= r_bedingung;
}

// The double at which a pass may stop: a little above grenze / (1 − 1e-8), so that the lower
// bound then reaches grenze in spite of the roundings; +inf where grenze is out of range.
double Ziel(extended grenze) {
  if (!(grenze > 0.0L && grenze <= max_schwelle)) return std::numeric_limits<double>::infinity();
  return static_cast<double>(grenze * (1.0L + 2.0L * rand_summe));
}

}  // namespace

bool Vorfiltern(const BandTabellen& t, Blockfolge& folge, byte ordnung, extended K, extended a, extended b,
                extended schwelle, extended& wert) {
  if (!(schwelle > 0.0L && schwelle <= max_schwelle)) return false;
  if (!Anwendbar(t, ordnung, b)) return false;
  const double ziel = Ziel(schwelle);
  const double kd = static_cast<double>(K), ad = static_cast<double>(a), bd = static_cast<double>(b);
  const Ergebnis e = ordnung == 1 ? Summe<1, false>(t, folge, kd, ad, bd, ziel) : Summe<2, false>(t, folge, kd, ad, bd, ziel);
  if (e.ganz) Ordnen(folge);
  const extended grenze = static_cast<extended>(e.summe) * (1.0L - rand_summe);
  if (!(grenze >= schwelle)) return false;
  wert = grenze;
  return true;
}

bool Einschliessen(const BandTabellen& t, Blockfolge& folge, byte ordnung, extended K, extended a, extended b,
                   extended genug, extended& unten, extended& oben) {
  if (!Anwendbar(t, ordnung, b)) return false;
  const double ziel = Ziel(genug);
  const double kd = static_cast<double>(K), ad = static_cast<double>(a), bd = static_cast<double>(b);
  const Ergebnis e = ordnung == 1 ? Summe<1, true>(t, folge, kd, ad, bd, ziel) : Summe<2, true>(t, folge, kd, ad, bd, ziel);
  if (e.ganz) Ordnen(folge);
  unten = static_cast<extended>(e.summe) * (1.0L - rand_summe);
  // Stopped early, the upper sum covers only the blocks taken.
  oben = e.ganz ? static_cast<extended>(e.oben) * (1.0L + rand_summe) : std::numeric_limits<extended>::infinity();
  return true;
}

}  // namespace holdeq

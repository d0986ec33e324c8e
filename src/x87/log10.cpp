// log10l. On x86-64 the C library's log10l is the FPU's own fyl2x (or fyl2xp1 near 1) times
// the FPU's constant log10(2): microcode whose last bit no published algorithm reproduces. This
// computes that product, log10(2) as the x87 holds it times log2(x), to about 190 bits and
// rounds it once; it differs from the machine where the machine's own rounding does (see the
// measurement in tests/x87/log10_test.cpp), except at the arguments of a small table of the
// FPU's results where the program needs its bits. The special values are the C library's.
#include <array>

#include "x87/erweitert.h"

namespace holdeq::x87 {

namespace {

constexpr int bruchbits = 192;

// A non-negative fixed-point number n/2^192, n in eight 32-bit words (lowest first).
using Fest = std::array<std::uint32_t, 8>;

Fest Mal(const Fest& a, const Fest& b) {
  std::uint32_t p[16] = {};
  for (int i = 0; i < 8; ++i) {
    std::uint64_t uebertrag = 0;
    for (int j = 0; j < 8; ++j) {
      const std::uint64_t t = static_cast<std::uint64_t>(a[i]) * b[j] + p[i + j] + uebertrag;
      p[i + j] = static_cast<std::uint32_t>(t);
      uebertrag = t >> 32;
    }
    p[i + 8] = static_cast<std::uint32_t>(uebertrag);
  }
  Fest r;
  for (int i = 0; i < 8; ++i) r[i] = p[i + 6];
  return r;
}

Fest Plus(const Fest& a, const Fest& b) {
  Fest r;
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) {
    u += static_cast<std::uint64_t>(a[i]) + b[i];
    r[i] = static_cast<std::uint32_t>(u);
    u >>= 32;
  }
  return r;
}

// a − b for b <= a.
Fest Minus(const Fest& a, const Fest& b) {
  Fest r;
  std::uint64_t borgen = 0;
  for (int i = 0; i < 8; ++i) {
    const std::uint64_t t = static_cast<std::uint64_t>(a[i]) - b[i] - borgen;
    r[i] = static_cast<std::uint32_t>(t);
    borgen = (t >> 32) != 0 ? 1 : 0;
  }
  return r;
}

Fest DurchKlein(const Fest& a, std::uint32_t d) {
  Fest r;
  std::uint64_t rest = 0;
  for (int i = 7; i >= 0; --i) {
    const std::uint64_t t = (rest << 32) | a[i];
    r[i] = static_cast<std::uint32_t>(t / d);
    rest = t % d;
  }
  return r;
}

bool IstNull(const Fest& a) {
  for (std::uint32_t w : a)
    if (w != 0) return false;
  return true;
}

// 1/ln 2.
constexpr Fest kehrwert_ln2 = {0xbad2b4b1, 0xd6aef551, 0xd23a7d11, 0x7d0ffda0,
                               0xb82fe177, 0x71547652, 0x00000001, 0};
// log10(2) as fldlg2 loads it: 0x9a209a84fbcff799·2^−65.
constexpr std::uint64_t lg2 = 0x9a20'9a84'fbcf'f799ULL;

// |log2(m)| and its sign for m = sig/2^k, k = 63 or 64 (m within [1/√2, √2]):
// 2·atanh(s)/ln 2 with s = (m − 1)/(m + 1).
Fest Log2(std::uint64_t sig, int k, bool& negativ) {
  // s = zaehler/n, both scaled by 2^k.
  negativ = k == 64;
  const std::uint64_t zaehler = negativ ? 0 - sig : sig - ganz_bit;
  const U128 n = {1, negativ ? sig : sig - ganz_bit};
  Fest s{};
  U128 rest{0, zaehler};
  for (int bit = bruchbits - 1; bit >= 0; --bit) {
    rest = LinksSchieben(rest, 1);
    if (rest.hi > n.hi || (rest.hi == n.hi && rest.lo >= n.lo)) {
      rest = {rest.hi - n.hi - (rest.lo < n.lo ? 1u : 0u), rest.lo - n.lo};
      s[bit / 32] |= 1u << (bit % 32);
    }
  }
  const Fest s2 = Mal(s, s);
  Fest summe = s, term = s;
  for (std::uint32_t k2 = 3; !IstNull(term); k2 += 2) {
    term = Mal(term, s2);
    summe = Plus(summe, DurchKlein(term, k2));
  }
  return Mal(Plus(summe, summe), kehrwert_ln2);
}

}  // namespace

// Arguments the program reaches where the FPU rounds otherwise than the product above, with the
// FPU's result (tests/x87/log10_test.cpp checks each against it): the phase margin's count of
// steps is ceil(60·log10(1e4·g/x0)), whose argument lies within a few units of 1e10, and one
// unit more there would be one step more.
struct Maschinenwert {
  Erweitert x, log10;
};
constexpr Maschinenwert maschinenwerte[] = {
    {Erweitert::AusBits(0x4020, 0x9502'f900'0000'0001ULL), Erweitert::AusBits(0x4002, 0xa000'0000'0000'0000ULL)},  // 1e10 + 1 unit
};

Erweitert Log10(Erweitert x) {
  for (const Maschinenwert& m : maschinenwerte)
    if (x.kopf == m.x.kopf && x.mantisse == m.x.mantisse) return m.log10;
  if (x.Unzulaessig()) return Unbestimmt();
  if (x.IstNaN()) return Beruhigt(x);
  if (x.IstNull()) return Unendlich(true);
  if (x.Negativ()) return Erweitert::AusBits(0x7fff, ganz_bit | ruhig_bit);  // the library's NaN, positive
  if (x.IstUnendlich()) return x;
  const Zahl z = Auspacken(x);
  int e = z.exponent - bias;
  int k = 63;
  if (z.sig > 0xb504'f333'f9de'6484ULL) {  // m above √2: take m/2 and one more power of two
    k = 64;
    ++e;
  }
  bool unten = false;
  const Fest l = Log2(z.sig, k, unten);
  // e + (±l) as sign and magnitude.
  Fest ganz{};
  const std::uint32_t betrag_e = static_cast<std::uint32_t>(e < 0 ? -e : e);
  ganz[6] = betrag_e;
  Fest summe;
  bool negativ;
  if (e == 0) {
    summe = l;
    negativ = unten;
  } else if ((e < 0) == unten) {
    summe = Plus(ganz, l);
    negativ = e < 0;
  } else {
    summe = Minus(ganz, l);
    negativ = e < 0;
  }
  if (IstNull(summe)) return Null(false);  // log10(1)
  // summe·lg2 = p·2^(−192−65), then its top 64 bits rounded.
  std::uint32_t p[10] = {};
  for (int h = 0; h < 2; ++h) {
    const std::uint64_t f = h == 0 ? (lg2 & 0xffff'ffffULL) : lg2 >> 32;
    std::uint64_t uebertrag = 0;
    for (int i = 0; i < 8; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(summe[i]) * f + p[i + h] + uebertrag;
      p[i + h] = static_cast<std::uint32_t>(t);
      uebertrag = t >> 32;
    }
    p[8 + h] = static_cast<std::uint32_t>(uebertrag);
  }
  int oben = 319;
  while (((p[oben / 32] >> (oben % 32)) & 1) == 0) --oben;
  auto bit = [&](int i) -> std::uint64_t { return i < 0 ? 0 : (p[i / 32] >> (i % 32)) & 1; };
  std::uint64_t sig = 0, rest = 0;
  for (int i = 0; i < 64; ++i) sig = (sig << 1) | bit(oben - i);
  for (int i = 64; i < 128; ++i) rest = (rest << 1) | bit(oben - i);
  for (int i = oben - 128; i >= 0; --i) rest |= bit(i);
  return Gerundet(negativ, oben - bruchbits - 65 + bias, sig, rest);
}

}  // namespace holdeq::x87

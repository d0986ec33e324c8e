#include "x87/text.h"

#include <cstdint>
#include <vector>

namespace holdeq::x87 {

namespace {

// The exact decimal digits of a finite non-zero |v| (no leading zeros) and the power of ten
// of the first: |v| = d.ddd…·10^exponent.
struct Ziffern {
  std::string d;
  int exponent;
};

std::uint32_t FuenfHoch(int k) {
  std::uint32_t f = 1;
  for (int i = 0; i < k; ++i) f *= 5;
  return f;
}

Ziffern Exakt(Erweitert v) {
  const Zahl z = Auspacken(v);
  int zweier = z.exponent - bias - 63;  // |v| = sig·2^zweier
  std::vector<std::uint32_t> w;          // base 10^9, lowest first
  auto mal = [&w](std::uint32_t f) {
    std::uint64_t c = 0;
    for (auto& x : w) {
      const std::uint64_t t = static_cast<std::uint64_t>(x) * f + c;
      x = static_cast<std::uint32_t>(t % 1'000'000'000u);
      c = t / 1'000'000'000u;
    }
    for (; c != 0; c /= 1'000'000'000u) w.push_back(static_cast<std::uint32_t>(c % 1'000'000'000u));
  };
  for (std::uint64_t s = z.sig; s != 0; s /= 1'000'000'000u) w.push_back(static_cast<std::uint32_t>(s % 1'000'000'000u));
  // sig·2^zweier, or sig·5^−zweier·10^zweier: an integer times a power of ten.
  const int zehner = zweier < 0 ? zweier : 0;
  for (; zweier >= 29; zweier -= 29) mal(1u << 29);
  if (zweier > 0) mal(1u << zweier);
  for (int k = -zehner; k > 0; k -= 13) mal(FuenfHoch(k < 13 ? k : 13));
  std::string d = std::to_string(w.back());
  for (std::size_t i = w.size() - 1; i-- > 0;) {
    const std::string teil = std::to_string(w[i]);
    d.append(9 - teil.size(), '0');
    d += teil;
  }
  const int exponent = static_cast<int>(d.size()) - 1 + zehner;
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  return {d, exponent};
}

// The first n >= 0 digits of z rounded (ties to even); a carry out of the first digit raises
// the exponent. n == 0 rounds to 0 or to one unit in the place before the first digit.
Ziffern Gekuerzt(Ziffern z, int n) {
  if (n < 0) return {"", z.exponent};
  if (static_cast<int>(z.d.size()) <= n) {
    z.d.append(static_cast<std::size_t>(n) - z.d.size(), '0');
    return z;
  }
  const char naechste = z.d[static_cast<std::size_t>(n)];
  const bool mehr = z.d.find_first_not_of('0', static_cast<std::size_t>(n) + 1) != std::string::npos;
  const bool ungerade = n > 0 && (z.d[static_cast<std::size_t>(n) - 1] - '0') % 2 == 1;
  const bool auf = naechste > '5' || (naechste == '5' && (mehr || ungerade));
  z.d.resize(static_cast<std::size_t>(n));
  if (!auf) return z;
  int i = n - 1;
  for (; i >= 0 && z.d[static_cast<std::size_t>(i)] == '9'; --i) z.d[static_cast<std::size_t>(i)] = '0';
  if (i >= 0) {
    ++z.d[static_cast<std::size_t>(i)];
  } else {  // 99…9 (or, for n == 0, half a unit and more) became one unit of the next place
    z.d = std::string(static_cast<std::size_t>(n > 0 ? n : 1), '0');
    z.d[0] = '1';
    ++z.exponent;
  }
  return z;
}

// "nan", "inf" and their signs as the C library writes them, or nothing for finite values.
bool Besonders(Erweitert v, std::string& s) {
  if (isnan(v)) s = v.Negativ() ? "-nan" : "nan";
  else if (isinf(v)) s = v.Negativ() ? "-inf" : "inf";
  else return false;
  return true;
}

std::string ExponentText(int e) {
  std::string t = std::to_string(e < 0 ? -e : e);
  if (t.size() < 2) t = std::string("0") + t;
  return (e < 0 ? "e-" : "e+") + t;
}

std::string MitPunkt(const std::string& ziffern, std::size_t vor) {
  if (ziffern.size() <= vor) return ziffern;
  return ziffern.substr(0, vor) + "." + ziffern.substr(vor);
}

}  // namespace

std::string Wissenschaftlich(Erweitert v, int stellen) {
  std::string s;
  if (Besonders(v, s)) return s;
  const std::string vz = v.Negativ() ? "-" : "";
  if (v.IstNull()) return vz + MitPunkt(std::string(static_cast<std::size_t>(stellen) + 1, '0'), 1) + "e+00";
  const Ziffern z = Gekuerzt(Exakt(v), stellen + 1);
  return vz + MitPunkt(z.d, 1) + ExponentText(z.exponent);
}

std::string Festkomma(Erweitert v, int stellen) {
  std::string s;
  if (Besonders(v, s)) return s;
  const std::string vz = v.Negativ() ? "-" : "";
  Ziffern z{"", 0};
  if (!v.IstNull()) {
    const Ziffern exakt = Exakt(v);
    z = Gekuerzt(exakt, exakt.exponent + 1 + stellen);
  }
  // Digits from the place 10^exponent down to 10^−stellen, padded with zeros on either side.
  std::string d = z.d;
  int oben = z.d.empty() ? 0 : z.exponent;
  if (oben < 0) {
    d = std::string(static_cast<std::size_t>(-oben), '0').append(d);
    oben = 0;
  }
  d.append(static_cast<std::size_t>(oben + 1 + stellen) - d.size(), '0');
  return vz + MitPunkt(d, static_cast<std::size_t>(oben) + 1);
}

std::string Allgemein(Erweitert v, int stellen) {
  std::string s;
  if (Besonders(v, s)) return s;
  const int p = stellen == 0 ? 1 : stellen;
  const int x = v.IstNull() ? 0 : Gekuerzt(Exakt(v), p).exponent;
  s = p > x && x >= -4 ? Festkomma(v, p - 1 - x) : Wissenschaftlich(v, p - 1);
  const std::size_t e = s.find('e');
  std::string mantisse = s.substr(0, e), rest = e == std::string::npos ? "" : s.substr(e);
  if (mantisse.find('.') != std::string::npos) {
    while (mantisse.back() == '0') mantisse.pop_back();
    if (mantisse.back() == '.') mantisse.pop_back();
  }
  return mantisse + rest;
}

}  // namespace holdeq::x87

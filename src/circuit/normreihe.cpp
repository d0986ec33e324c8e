#include "circuit/normreihe.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "circuit/meldungen.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr int kE48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                        215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                        464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

std::span<const int> Tabelle(Reihe r) {
  switch (r) {
    case Reihe::E12:
      return kE12;
    case Reihe::E24:
      return kE24;
    case Reihe::E48:
      return kE48;
    case Reihe::E96:
      return kE96;
    case Reihe::exakt:
      break;
  }
  return {};
}

// 10^0 … 10^27, each exact in extended (5^27 < 2^64): the values powl gives, without its cost
// in the search over standard values.
constexpr auto kZehnHoch = [] {
  std::array<extended, 28> p{};
  p[0] = 1.0L;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10.0L;
  return p;
}();

// n · 10^k with a single rounding.
extended Skaliert(int n, int k) {
  const auto betrag = static_cast<std::size_t>(std::abs(k));
  const extended p = betrag < kZehnHoch.size() ? kZehnHoch[betrag] : pow(10.0L, static_cast<extended>(betrag));
  return k >= 0 ? static_cast<extended>(n) * p : static_cast<extended>(n) / p;
}

void Pruefen(extended v) {
  if (!(v > 0.0L) || !isfinite(v)) throw SchaltungsFehler(Aufgabenfehler::bauteilwert);
}

}  // namespace

std::pair<extended, extended> Nachbarwerte(Reihe r, extended v) {
  Pruefen(v);
  const auto tabelle = Tabelle(r);
  if (tabelle.empty()) return {v, v};
  // Table entries carry 2 or 3 digits: entry n of decade d stands for n · 10^(d − digits + 1).
  const int stellen = tabelle[0] == 10 ? 2 : 3;
  const int dekade = static_cast<int>(floor(log10(v)));
  extended unten = 0.0L, oben = 0.0L;
  // The logarithm may be off by one near a decade edge: look one decade either side.
  for (int d = dekade - 1; d <= dekade + 1; ++d) {
    for (int n : tabelle) {
      const extended w = Skaliert(n, d - stellen + 1);
      if (w <= v && w > unten) unten = w;
      if (w >= v && (oben == 0.0L || w < oben)) oben = w;
    }
  }
  return {unten, oben};
}

std::vector<extended> Nachbarn(Reihe r, extended v, int je_seite) {
  const auto [unten, oben] = Nachbarwerte(r, v);
  if (r == Reihe::exakt) return {v};
  // Neighbouring standard values lie at least 2 % apart: a nudge of 1e-6 steps past one.
  std::vector<extended> w{unten};
  for (int i = 1; i < je_seite; ++i) w.insert(w.begin(), Nachbarwerte(r, w.front() * (extended(1.0L) - 1e-6L)).first);
  if (oben != unten) w.push_back(oben);
  for (int i = 1; i < je_seite; ++i) w.push_back(Nachbarwerte(r, w.back() * (extended(1.0L) + 1e-6L)).second);
  return w;
}

extended Normwert(Reihe r, extended v) {
  const auto [unten, oben] = Nachbarwerte(r, v);
  return v / unten < oben / v ? unten : oben;
}

}  // namespace holdeq

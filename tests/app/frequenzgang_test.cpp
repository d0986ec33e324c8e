// --response: every curve of the CSV against an independent computation from the design file, and
// the minimax optimum for a free band edge against an independent optimiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/frequenzgang_csv.h"
#include "programm_start.h"

namespace holdeq {
namespace {

using Frequenzgangdatei = test::ProgrammStart;
using LD = long double;
constexpr LD kPi = std::numbers::pi_v<LD>;

std::vector<std::vector<std::string>> Zeilen(const std::string& text, std::string& kopf) {
  std::istringstream ein(text);
  std::getline(ein, kopf);
  std::vector<std::vector<std::string>> zeilen;
  for (std::string z; std::getline(ein, z);) {
    std::vector<std::string> zellen;
    std::istringstream teile(z);
    for (std::string zelle; std::getline(teile, zelle, ',');) zellen.push_back(zelle);
    if (!z.empty() && z.back() == ',') zellen.push_back("");
    zeilen.push_back(zellen);
  }
  return zeilen;
}

// The design's curves by closed forms of their own: magnitude, phase (atan, or atan2 of the
// denominator) and group delay (the phase's derivative worked out by hand), in samples.
struct Bezug {
  int ordnung;
  LD K, a, b;
  LD HBetrag(LD x) const {
    return ordnung == 1 ? K * std::sqrt((1 + a * a * x * x) / (1 + b * b * x * x))
                        : K / std::hypot(1 - b * x * x, a * x);
  }
  LD HPhase(LD x) const {  // degrees
    const LD r = ordnung == 1 ? std::atan(a * x) - std::atan(b * x) : -std::atan2(a * x, 1 - b * x * x);
    return r * 180 / kPi;
  }
  LD HLaufzeit(LD x) const {
    if (ordnung == 1) return -(a / (1 + a * a * x * x) - b / (1 + b * b * x * x)) / (2 * kPi);
    const LD d2 = (1 - b * x * x) * (1 - b * x * x) + a * a * x * x;
    return a * (1 + b * x * x) / (2 * kPi * d2);
  }
  static LD Si(LD x) { return x == 0 ? 1 : std::sin(kPi * x) / (kPi * x); }
};

void Gleich(double ist, LD soll, const std::string& was) {
  // Relative 1e-12; values within 1e-13 of zero (0 dB, 0°) absolutely.
  EXPECT_LE(std::fabs(ist - soll), 1e-12L * std::max<LD>(std::fabs(soll), 0.1L)) << was << ": " << ist << " vs "
                                                                              << double(soll);
}

TEST_F(Frequenzgangdatei, EveryDesignCurveIsTheClosedFormOfTheDesignFile) {
  for (const char* ordnung : {"0", "1"}) {
    const test::Ergebnis r = Starten({"--headless", std::string("select:RG_Ordnung:") + ordnung, "--fs", "44.1k",
                                      "--fpass", "20k", "--design", "optimum", "--json", "d.json", "--response", "r.csv"});
    ASSERT_EQ(r.status, 0) << r.fehler;
    const auto d = nlohmann::json::parse(test::Lesen(dir / "d.json"))["circuit"]["design"];
    EXPECT_EQ(d["fmax"].get<double>(), double(20000.0L / 44100.0L));
    // Order 1's optimum for this band lifts more than 10·|b| allows: the optimum within the bound.
    EXPECT_EQ(d["source"], ordnung[0] == '0' ? "bounded" : "optimum");
    auto exakt = [&](const char* k) { return std::strtold(d["exact"][k].get<std::string>().c_str(), nullptr); };
    const Bezug h{ordnung[0] == '0' ? 1 : 2, exakt("K"), exakt("a"), exakt("b")};
    std::string kopf;
    const auto zeilen = Zeilen(test::Lesen(dir / "r.csv"), kopf);
    EXPECT_EQ(kopf, kFrequenzgangKopf);
    ASSERT_EQ(zeilen.size(), 2001u);
    const LD fs = 44100.0L;
    LD tmin = 1e9L, tmax = -1e9L;
    for (const auto& z : zeilen) {
      ASSERT_EQ(z.size(), 15u);
      const LD f = std::strtold(z[0].c_str(), nullptr), x = f / fs;
      auto wert = [&](int spalte) { return std::strtod(z[static_cast<std::size_t>(spalte)].c_str(), nullptr); };
      const std::string bei = " bei " + z[0] + " Hz";
      EXPECT_EQ(z[14], x <= 20000.0L / 44100.0L ? "1" : "0") << bei;
      if (std::fabs(Bezug::Si(x)) > 1e-9L) {
        Gleich(wert(1), 20 * std::log10(std::fabs(Bezug::Si(x))), "g_sh_db" + bei);
        Gleich(wert(3), 20 * std::log10(std::fabs(Bezug::Si(x)) * h.HBetrag(x)), "product_db" + bei);
        Gleich(wert(8), h.HPhase(x) + (Bezug::Si(x) < 0 ? -180 : 0), "product_phase_deg" + bei);
      }
      Gleich(wert(2), 20 * std::log10(h.HBetrag(x)), "h_db" + bei);
      Gleich(wert(7), h.HPhase(x), "h_phase_deg" + bei);
      Gleich(wert(10), h.HLaufzeit(x), "h_delay_samples" + bei);
      Gleich(wert(11), h.HLaufzeit(x) + 0.5L, "product_delay_samples" + bei);
      Gleich(wert(12), h.HLaufzeit(x) / fs, "h_delay_s" + bei);
      Gleich(wert(13), (h.HLaufzeit(x) + 0.5L) / fs, "product_delay_s" + bei);
      // The circuit everywhere, its spread in the band, around the circuit.
      ASSERT_FALSE(z[4].empty()) << bei;
      EXPECT_EQ(z[5].empty() || z[6].empty(), z[14] == "0") << bei;
      if (z[14] == "1") {
        EXPECT_LE(wert(5), wert(6)) << bei;
        EXPECT_NEAR(wert(4), wert(3), 0.05) << bei;
        tmin = std::min<LD>(tmin, h.HLaufzeit(x)), tmax = std::max<LD>(tmax, h.HLaufzeit(x));
      }
    }
    EXPECT_GT(tmax - tmin, 0.0L);
  }
}

// max over a grid of 2001 frequencies of |Si·|H| − 1| for order `ordnung` with p = {K, a, b}, in
// double (fast enough for the optimiser); with `begrenzt`, |a| > 10·|b| costs as much as it exceeds.
double GitterFehler(int ordnung, double fmax, const std::array<LD, 3>& p, bool begrenzt) {
  const double K = double(p[0]), a = double(p[1]), b = double(p[2]);
  double m = 0;
  for (int i = 0; i <= 2000; ++i) {
    const double x = fmax * i / 2000, si = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double h = ordnung == 1 ? K * std::sqrt((1 + a * a * x * x) / (1 + b * b * x * x))
                                  : K / std::hypot(1 - b * x * x, a * x);
    m = std::max(m, std::fabs(si * h - 1));
  }
  if (begrenzt) m += std::max(0.0, std::fabs(a) - 10 * std::fabs(b));
  return m;
}

// Nelder–Mead on `ziel` from `start` with relative steps, restarted until it stops improving.
std::array<LD, 3> NelderMead(const std::function<LD(const std::array<LD, 3>&)>& ziel, std::array<LD, 3> start) {
  for (int neu = 0; neu < 4; ++neu) {
    std::array<std::array<LD, 3>, 4> s;
    std::array<LD, 4> w;
    for (int i = 0; i < 4; ++i) {
      s[i] = start;
      if (i > 0) s[i][i - 1] *= 1.05L;
      w[i] = ziel(s[i]);
    }
    for (int schritt = 0; schritt < 800; ++schritt) {
      std::array<int, 4> o{0, 1, 2, 3};
      std::sort(o.begin(), o.end(), [&](int a, int b) { return w[a] < w[b]; });
      const int best = o[0], schlecht = o[3], zweit = o[2];
      std::array<LD, 3> mitte{};
      for (int i : {o[0], o[1], o[2]})
        for (int k = 0; k < 3; ++k) mitte[k] += s[i][k] / 3;
      auto punkt = [&](LD t) {
        std::array<LD, 3> q;
        for (int k = 0; k < 3; ++k) q[k] = mitte[k] + t * (s[schlecht][k] - mitte[k]);
        return q;
      };
      const auto r = punkt(-1);
      const LD wr = ziel(r);
      if (wr < w[best]) {
        const auto e = punkt(-2);
        const LD we = ziel(e);
        if (we < wr) s[schlecht] = e, w[schlecht] = we; else s[schlecht] = r, w[schlecht] = wr;
      } else if (wr < w[zweit]) {
        s[schlecht] = r, w[schlecht] = wr;
      } else {
        const auto c = punkt(0.5L);
        const LD wc = ziel(c);
        if (wc < w[schlecht]) {
          s[schlecht] = c, w[schlecht] = wc;
        } else {
          for (int i = 0; i < 4; ++i)
            if (i != best) {
              for (int k = 0; k < 3; ++k) s[i][k] = s[best][k] + 0.5L * (s[i][k] - s[best][k]);
              w[i] = ziel(s[i]);
            }
        }
      }
    }
    start = s[static_cast<std::size_t>(std::min_element(w.begin(), w.end()) - w.begin())];
  }
  return start;
}

TEST_F(Frequenzgangdatei, TheOptimumForTheFreeEdgeIsAtLeastAsGoodAsAnIndependentOptimisersBest) {
  const LD fmax = 20000.0L / 44100.0L;
  for (const int ordnung : {1, 2}) {
    const test::Ergebnis r = Starten({"--headless", "select:RG_Ordnung:" + std::to_string(ordnung - 1), "--fs", "44.1k",
                                      "--fpass", "20k", "--design", "optimum", "--json", "d.json"});
    ASSERT_EQ(r.status, 0) << r.fehler;
    const auto d = nlohmann::json::parse(test::Lesen(dir / "d.json"))["circuit"]["design"];
    const LD db = d["db"].get<double>();
    const bool begrenzt = d["source"] == "bounded";  // order 1: the circuit's bound on its lift
    const auto ziel = [&](const std::array<LD, 3>& p) { return LD(GitterFehler(ordnung, double(fmax), p, begrenzt)); };
    LD bester = 1e9L;
    // Starts of its own: a lead or second-order lift near the hold's droop, and a flatter one.
    for (const std::array<LD, 3>& start :
         ordnung == 1 ? std::vector<std::array<LD, 3>>{{1, 0.5L, 0.1L}, {1, 1, 0.3L}, {1, 2, 1}}
                      : std::vector<std::array<LD, 3>>{{1, 0.5L, 0.5L}, {1, 1, 2}, {1, 0.2L, 0.05L}})
      bester = std::min(bester, ziel(NelderMead(ziel, start)));
    const LD bester_db = 20 * std::log10(1 + bester);
    EXPECT_LE(db, bester_db * (1 + 1e-4L)) << "Ordnung " << ordnung << ": Datei " << double(db) << " dB, Nelder-Mead "
                                           << double(bester_db) << " dB";
  }
}

}  // namespace
}  // namespace holdeq

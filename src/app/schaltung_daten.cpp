#include "app/schaltung_daten.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/schaltung_texte.h"
#include "app/state.h"
#include "circuit/werttext.h"

namespace holdeq {

namespace {

// A JSON number as the nearest double, or null for one that JSON cannot hold.
nlohmann::ordered_json JsonZahl(extended v) {
  return std::isfinite(v) ? nlohmann::ordered_json(static_cast<double>(v)) : nlohmann::ordered_json();
}

}  // namespace

SchaltungsAufgabe AufgabeJetzt(const SchaltungsEingaben& e) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung;
  A.K = koeff[1], A.a = koeff[2], A.b = koeff[3];
  A.fmax = fmax;
  A.fs = e.fs;
  A.reihe = e.reihe;
  A.topologie = ordnung == 1 ? Topologie::lead : e.topologie;
  A.tol_r = e.tol_r, A.tol_c = e.tol_c;
  A.r_pegel = e.r_pegel;
  return A;
}

Feldwert FsLesen(std::string_view feld, std::string_view einheit) {
  const auto anfang = feld.find_first_not_of(" \t");
  const std::string_view zahl = anfang == std::string_view::npos
                                    ? std::string_view()
                                    : feld.substr(anfang, feld.find_last_not_of(" \t") - anfang + 1);
  if (!zahl.empty() && (zahl.back() == 'k' || zahl.back() == 'M' || zahl.back() == 'G'))
    return {false, 0.0L, "f_s: die Einheit rechts neben dem Feld wählen, nicht mit " + std::string(1, zahl.back()) +
                             " im Feld angeben"};
  const std::string vorsatz = einheit == "kHz" ? "k" : einheit == "MHz" ? "M" : "";
  const Gelesen<extended> r = AbtastrateLesen(zahl.empty() ? std::string() : std::string(zahl) + vorsatz);
  return {r.ok, r.wert, FsLesefehlerText(r.fehler)};
}

std::string Stueckliste(const Schaltung& s) {
  std::string text = "Bauteil\tArt\tNormwert\tIdealwert\n";
  if (!s.realisiert) return text;
  for (const Bauteil& b : s.bauteile)
    text += b.name + "\t" + (b.art == 'C' ? "Kondensator" : "Widerstand") + "\t" + WertText(b.wert, b.art, 4) + "\t" +
            WertText(b.ideal, b.art, 4) + "\n";
  for (const char* u : {"U1", "U2"})
    if (u[1] == '1' || s.verstaerker)
      text += std::string(u) + "\tOperationsverstärker\tGBW ≥ " + FrequenzText(s.gbw_hz) + "\t\n";
  return text;
}

nlohmann::ordered_json SchaltungJson(const SchaltungsAufgabe& A, const Schaltung& s) {
  using nlohmann::ordered_json;
  auto wert = [&](extended v) { return s.realisiert ? JsonZahl(v) : ordered_json(); };
  ordered_json j = {{"fs", JsonZahl(A.fs)},
                    {"series", ReiheName(A.reihe)},
                    {"topology", TopologieName(s.topologie)},
                    {"parts", ordered_json::array()}};
  for (const Bauteil& b : s.bauteile)
    j["parts"].push_back(
        {{"name", b.name}, {"kind", std::string(1, b.art)}, {"ideal", JsonZahl(b.ideal)}, {"value", JsonZahl(b.wert)}});
  if (A.ordnung == 2) {
    j["f0"] = wert(s.f0), j["q"] = wert(s.q);
    j["f0_standard"] = wert(s.f0_norm), j["q_standard"] = wert(s.q_norm);
  } else {
    j["f_zero"] = wert(s.f_null), j["f_pole"] = wert(s.f_pol);
    j["f_zero_standard"] = wert(s.f_null_norm), j["f_pole_standard"] = wert(s.f_pol_norm);
  }
  j["db_ideal"] = wert(s.db_ideal), j["db_standard"] = wert(s.db_norm), j["gbw_hz"] = wert(s.gbw_hz);
  j["monte_carlo"] = {{"runs", A.laeufe},
                      {"tol_r", JsonZahl(A.tol_r)},
                      {"tol_c", JsonZahl(A.tol_c)},
                      {"median_db", wert(s.mc_median_db)},
                      {"p95_db", wert(s.mc_p95_db)}};
  j["notes"] = HinweisTexte(s);
  return j;
}

std::string FrequenzText(extended hz) {
  if (std::isinf(hz)) return "∞";
  // The parts' engineering notation, with hertz for ohm.
  std::string t = WertText(hz, 'R', 4);
  return t.substr(0, t.size() - std::string("Ω").size()) + "Hz";
}

std::string HeutigesDatum() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm tag{};
  localtime_r(&jetzt, &tag);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &tag);
  return text;
}

}  // namespace holdeq

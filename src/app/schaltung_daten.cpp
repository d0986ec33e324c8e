#include "app/schaltung_daten.h"

#include <cmath>
#include <ctime>

#include "app/state.h"
#include "circuit/werttext.h"

namespace holdeq {

namespace {

// A JSON number, or null for one that JSON cannot hold.
std::string JsonZahl(extended v) { return std::isfinite(v) ? Zahl(v) : "null"; }

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes as it is.
std::string JsonText(const std::string& t) {
  std::string r = "\"";
  for (const char z : t) {
    if (z == '"' || z == '\\') {
      r += '\\';
      r += z;
    } else if (static_cast<unsigned char>(z) < 0x20) {
      static constexpr char hex[] = "0123456789abcdef";
      r += "\\u00";
      r += hex[(z >> 4) & 0xF];
      r += hex[z & 0xF];
    } else {
      r += z;
    }
  }
  return r + "\"";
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

std::string GrundOhneZitat(const std::string& grund) { return grund.substr(0, grund.find(": »")); }

Gelesen<extended> FsLesen(std::string_view feld, std::string_view einheit) {
  const auto anfang = feld.find_first_not_of(" \t");
  const std::string_view zahl = anfang == std::string_view::npos
                                    ? std::string_view()
                                    : feld.substr(anfang, feld.find_last_not_of(" \t") - anfang + 1);
  if (!zahl.empty() && (zahl.back() == 'k' || zahl.back() == 'M' || zahl.back() == 'G'))
    return {false, 0.0L, "f_s: die Einheit rechts neben dem Feld wählen, nicht mit " + std::string(1, zahl.back()) +
                             " im Feld angeben"};
  const std::string vorsatz = einheit == "kHz" ? "k" : einheit == "MHz" ? "M" : "";
  Gelesen<extended> r = AbtastrateLesen(zahl.empty() ? std::string() : std::string(zahl) + vorsatz);
  r.grund = GrundOhneZitat(r.grund);
  return r;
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

std::string SchaltungJson(const SchaltungsAufgabe& A, const Schaltung& s) {
  auto wert = [&](extended v) { return s.realisiert ? JsonZahl(v) : std::string("null"); };
  std::string j = "{\"fs\": " + JsonZahl(A.fs) + ", \"series\": " + JsonText(ReiheName(A.reihe)) +
                  ", \"topology\": " + JsonText(TopologieName(s.topologie)) + ", \"parts\": [";
  for (std::size_t i = 0; i < s.bauteile.size(); ++i) {
    const Bauteil& b = s.bauteile[i];
    j += std::string(i ? ", " : "") + "{\"name\": " + JsonText(b.name) +
         ", \"kind\": " + JsonText(std::string(1, b.art)) + ", \"ideal\": " + JsonZahl(b.ideal) +
         ", \"value\": " + JsonZahl(b.wert) + "}";
  }
  j += "], ";
  if (A.ordnung == 2)
    j += "\"f0\": " + wert(s.f0) + ", \"q\": " + wert(s.q) + ", \"f0_standard\": " + wert(s.f0_norm) +
         ", \"q_standard\": " + wert(s.q_norm) + ", ";
  else
    j += "\"f_zero\": " + wert(s.f_null) + ", \"f_pole\": " + wert(s.f_pol) + ", \"f_zero_standard\": " +
         wert(s.f_null_norm) + ", \"f_pole_standard\": " + wert(s.f_pol_norm) + ", ";
  j += "\"db_ideal\": " + wert(s.db_ideal) + ", \"db_standard\": " + wert(s.db_norm) + ", \"gbw_hz\": " +
       wert(s.gbw_hz) + ", \"monte_carlo\": {\"runs\": " + std::to_string(A.laeufe) + ", \"tol_r\": " +
       JsonZahl(A.tol_r) + ", \"tol_c\": " + JsonZahl(A.tol_c) + ", \"median_db\": " + wert(s.mc_median_db) +
       ", \"p95_db\": " + wert(s.mc_p95_db) + "}, \"notes\": [";
  for (std::size_t i = 0; i < s.hinweise.size(); ++i) j += (i ? ", " : "") + JsonText(s.hinweise[i]);
  return j + "]}";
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

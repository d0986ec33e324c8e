/*
 * Translates between the circuit window's inputs, the circuit calculation and its written results.
 * On the way in, FsLesen, NutzbandFeldLesen and GbwFeldLesen pass a field's text through
 * FeldLesen, and AufgabeVon joins the inputs with the order, coefficients and band edge of a
 * design. On the way out, Stueckliste gives a tab-separated parts list and SchaltungJson the full
 * result, both also for a circuit that was not realised. Nothing is kept between calls.
 */
#include "app/schaltung_daten.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/schaltung_texte.h"
#include "app/zahltext.h"
#include "design/minimax.h"
#include "circuit/werttext.h"
#include "text/text.h"
#include "zahl/mathe.h"
#include "zahl/dezimaltext.h"

namespace holdeq {

namespace {

// A JSON number as the nearest double, or null for one that JSON cannot hold.
nlohmann::ordered_json JsonZahl(extended v) {
  return isfinite(v) ? nlohmann::ordered_json(static_cast<double>(v)) : nlohmann::ordered_json();
}

// A value in ohm, farad or hertz as a plain number for a spreadsheet: the shortest text that reads
// back as the nearest double ("6800", "4.7e-09"); empty where there is none.
std::string SiZahl(extended v) {
  if (!isfinite(v)) return "";
  return DezimalKuerzest(static_cast<double>(v));
}

// The design a circuit realises: its source, K, a, b, band edge, exactly, and its error in dB.
nlohmann::ordered_json EntwurfsObjekt(const SchaltungsAufgabe& A, Entwurfsquelle quelle) {
  const Koeffizienten k{A.k.K, A.k.a, A.k.b};
  // Stays null when the calculation below throws, so the key "db" is present either way.
  nlohmann::ordered_json db;
  try {
    db = JsonZahl(FehlerDb(FehlerExtrema(A.ordnung, A.fmax, k)));
  } catch (const std::exception&) {
    // an edge outside the formula's range or a pole in the band: no figure
  }
  // K, a and b appear twice: as nearest doubles for ordinary readers, and under "exact" as text,
  // because a double may not hold every digit of an extended. The band edge in hertz is the
  // product of ratio and rate: 0.4 at 48000 Hz gives 19200.
  return {{"source", QuellenName(quelle)},
          {"K", JsonZahl(A.k.K)},
          {"a", JsonZahl(A.k.a)},
          {"b", JsonZahl(A.k.b)},
          {"fpass_hz", JsonZahl(A.fmax * A.fs)},
          {"fmax", JsonZahl(A.fmax)},
          {"exact", {{"K", TextExakt(A.k.K)}, {"a", TextExakt(A.k.a)}, {"b", TextExakt(A.k.b)}}},
          {"db", db}};
}

}  // namespace

// Order, coefficients and band edge come from the design, the rest from the inputs. Fields not
// assigned here, such as `laeufe`, stay as construction leaves them.
SchaltungsAufgabe AufgabeVon(const SchaltungsEingaben& e, const Entwurfsstand& stand) {
  SchaltungsAufgabe A;
  A.ordnung = stand.ordnung;
  A.k.K = stand.k.K, A.k.a = stand.k.a, A.k.b = stand.k.b;
  A.fmax = stand.fmax;
  A.fs = e.fs;
  A.reihe_r = e.reihe_r, A.reihe_c = e.reihe_c;
  // Order 1 has a single topology, so the selection in the inputs is ignored there.
  A.topologie = stand.ordnung == 1 ? Topologie::lead : e.topologie;
  A.tol_r = e.tol_r, A.tol_c = e.tol_c;
  A.r_pegel = e.r_pegel;
  A.opamp_ideal = e.opamp_ideal;
  A.gbw_hz = e.gbw_hz;
  A.vorverzerren = e.vorverzerren;
  A.ziel_db = e.ziel_db;
  return A;
}

std::string WarnungsCode(Warnungsart w) {
  // Without a default label a compiler can warn when the enum gains a value that has no code here;
  // the empty string below is only the fallback.
  switch (w) {
    case Warnungsart::kondensator_unter_100pF: return "capacitor_below_100pF";
    case Warnungsart::widerstand_unter_100ohm: return "resistor_below_100ohm";
    case Warnungsart::gbw_ueber_1GHz: return "gbw_above_1GHz";
    case Warnungsart::phasenrand_unter_45: return "phase_margin_below_45deg";
  }
  return "";
}

// SchaltungJson writes these strings as "code", so respelling one changes what readers of the JSON
// have to match.
std::string HinweisCode(Hinweisart h) {
  switch (h) {
    case Hinweisart::k_nicht_positiv: return "k_not_positive";
    case Hinweisart::hebt_nicht_an: return "no_lift";
    case Hinweisart::nenner_erster_ordnung: return "first_order_denominator";
    case Hinweisart::guete_unendlich: return "q_infinite";
    case Hinweisart::a_negativ_lead: return "a_negative_lead";
    case Hinweisart::b_negativ_lead: return "b_negative_lead";
    case Hinweisart::b_negativ: return "b_negative";
    case Hinweisart::a_negativ: return "a_negative";
    case Hinweisart::b_angehoben: return "b_raised";
    case Hinweisart::invertierend: return "inverting";
    case Hinweisart::teiler: return "divider";
    case Hinweisart::verstaerker: return "gain_stage";
    case Hinweisart::teiler_entbehrlich: return "divider_not_needed";
    case Hinweisart::verstaerker_entbehrlich: return "gain_stage_not_needed";
    case Hinweisart::r_pegel_auto: return "r0_chosen";
    case Hinweisart::r_pegel_auto_klein: return "r0_smallest";
    case Hinweisart::normwerte: return "standard_values";
    case Hinweisart::vorverzerrt: return "predistorted";
    case Hinweisart::vorverzerrung_verworfen: return "predistortion_dropped";
  }
  return "";
}

std::string QuellenName(Entwurfsquelle q) {
  static constexpr const char* namen[] = {"window", "optimum", "bounded", "k1", "pattern"};  // in the order of Entwurfsquelle
  // There is no range check: the enum must count up from 0 without gaps, and a new source needs
  // its name at the same position, or the read goes past the array.
  return namen[static_cast<int>(q)];
}

namespace {

// The field's text without the blanks around it.
std::string_view Getrimmt(std::string_view feld) {
  // Only blanks and tabs are cut. The result is a view into `feld` and must not outlive the text
  // behind it.
  const auto anfang = feld.find_first_not_of(" \t");
  return anfang == std::string_view::npos ? std::string_view()
                                          : feld.substr(anfang, feld.find_last_not_of(" \t") - anfang + 1);
}

// A German user types "4,8": the decimal comma becomes the readers' point. Returns why the text
// is refused instead: with both "," and ".", or with a thousands separator (two of either, or a
// blank or "'" between digits), which of them marks the decimals would be a guess.
std::string DezimalkommaGrund(std::string& zahl, const char* name) {
  const auto kommas = std::count(zahl.begin(), zahl.end(), ','), punkte = std::count(zahl.begin(), zahl.end(), '.');
  // "1.000,5" ends here. A refusal leaves `zahl` unchanged, and an empty return means it was
  // accepted.
  if (kommas > 0 && punkte > 0)
    return Einsetzen(_("{0}: nur Komma oder Punkt, nicht beide"), {name});
  bool zwischen_ziffern = false;
  // Looks at inner characters only, so both neighbours exist; writing i + 1 < size() also avoids
  // the wrap-around that size() - 1 would have on an empty text.
  for (std::size_t i = 1; i + 1 < zahl.size(); ++i)
    zwischen_ziffern |= (zahl[i] == ' ' || zahl[i] == '\'') && std::isdigit(static_cast<unsigned char>(zahl[i - 1])) &&
                        std::isdigit(static_cast<unsigned char>(zahl[i + 1]));
  // Refuses "1.000.000" and "48 000". A single separator counts as the decimal one: "48,000"
  // becomes "48.000", which is 48.
  if (kommas > 1 || punkte > 1 || zwischen_ziffern)
    return Einsetzen(_("{0}: ohne Tausendertrennzeichen"), {name});
  std::replace(zahl.begin(), zahl.end(), ',', '.');
  return "";
}

// A plain number in the unit beside the field, with "," or "." as its decimal separator; `name`
// for the reasons of a unit letter or a thousands separator in it.
Feldwert FeldLesen(std::string_view feld, std::string_view einheit, const char* name,
                   Gelesen<extended> (*lesen)(std::string_view), std::string (*grund)(Lesefehler)) {
  const std::string_view zahl = Getrimmt(feld);
  // Checked before the unit's own prefix is appended, otherwise "48k" beside "kHz" would reach the
  // reader as "48kk".
  if (!zahl.empty() && (zahl.back() == 'k' || zahl.back() == 'M' || zahl.back() == 'G'))
    return {false, 0.0L,
            Einsetzen(_("{0}: die Einheit rechts neben dem Feld wählen, nicht mit {1} im Feld angeben"),
                      {name, std::string(1, zahl.back())})};
  std::string punkt(zahl);
  if (const std::string trenner = DezimalkommaGrund(punkt, name); !trenner.empty()) return {false, 0.0L, trenner};
  const std::string vorsatz = einheit.size() > 2 ? std::string(einheit.substr(0, 1)) : "";  // "kHz" → "k"
  // "4,8" beside "kHz" arrives as "4.8k", and beside "Hz" as "4.8". An empty field is passed on
  // empty, since a lone "k" would hide from the reader that nothing was typed.
  const Gelesen<extended> r = lesen(punkt.empty() ? std::string() : punkt + vorsatz);
  // `grund` is called after a successful read too, so it has to accept that error value as well.
  return {r.ok, r.wert, grund(r.fehler)};
}

}  // namespace

Feldwert FsLesen(std::string_view feld, std::string_view einheit) {
  return FeldLesen(feld, einheit, "f_s", &AbtastrateLesen, &FsLesefehlerText);
}

Feldwert NutzbandFeldLesen(std::string_view feld, std::string_view einheit) {
  // An empty field is valid here and gives 0, which the caller must take as "not given". FsLesen
  // has no such branch and leaves the empty text to AbtastrateLesen.
  if (Getrimmt(feld).empty()) return {true, 0.0L, ""};
  return FeldLesen(feld, einheit, "f_pass", &NutzbandLesen, &NutzbandLesefehlerText);
}

Feldwert GbwFeldLesen(std::string_view feld, std::string_view einheit) {
  if (Getrimmt(feld).empty()) return {true, 0.0L, ""};
  return FeldLesen(feld, einheit, "GBW", &GbwLesen, &GbwLesefehlerText);
}

std::string Stueckliste(const Schaltung& s) {
  std::string text = std::string(_("Bauteil\tArt\tNormwert\tIdealwert\tNormwert SI")) + "\n";
  // A circuit that was not realised yields the heading line alone.
  if (!s.realisiert) return text;
  for (const Bauteil& b : s.bauteile)
    text += b.name + "\t" + (b.art == 'C' ? _("Kondensator") : _("Widerstand")) + "\t" + WertText(b.wert, b.art, 4) + "\t" +
            WertText(b.ideal, b.art, 4) + "\t" + SiZahl(b.wert) + "\n";
  // Predistorted parts are matched to one particular GBW, so that value is named as such;
  // otherwise the GBW needed is given as a lower limit.
  const extended gbw_hz = s.vorverzerrt ? s.gbw_modell_hz : s.gbw_hz;
  const std::string gbw = s.vorverzerrt ? Einsetzen(_("GBW = {0} (vorverzerrt dafür)"), {FrequenzText(gbw_hz)})
                                        : "GBW ≥ " + FrequenzText(gbw_hz);
  // The second character tells the two apart: U1 is listed in any case, U2 only with the gain
  // stage. The doubled tab leaves the ideal value empty and keeps the SI number in the fifth
  // column.
  for (const char* u : {"U1", "U2"})
    if (u[1] == '1' || s.verstaerker)
      text += std::string(u) + "\t" + _("Operationsverstärker") + "\t" + gbw + "\t\t" + SiZahl(gbw_hz) + "\n";
  return text;
}

nlohmann::ordered_json SchaltungJson(const SchaltungsAufgabe& A, const Schaltung& s, Entwurfsquelle quelle) {
  using nlohmann::ordered_json;
  // Turns a figure into null when no circuit was realised, so the key stays and a leftover number
  // cannot pass for a result.
  auto wert = [&](extended v) { return s.realisiert ? JsonZahl(v) : ordered_json(); };
  const bool modell = s.realisiert && !s.opamp_ideal;  // figures of the single-pole model
  // Stricter than `wert`: null for an ideal op-amp too, which has no GBW of a model to report.
  auto mit_modell = [&](extended v) { return modell ? JsonZahl(v) : ordered_json(); };
  // "series" has a name only when R and C share one series; otherwise it is null and "series_r"
  // and "series_c" tell them apart. "r0" is the level used, "r0_auto" says whether the task left
  // it open.
  ordered_json j = {
      {"fs", JsonZahl(A.fs)},
      {"series", A.reihe_r == A.reihe_c ? ordered_json(ReiheName(A.reihe_r)) : ordered_json()},
      {"series_r", ReiheName(A.reihe_r)},
      {"series_c", ReiheName(A.reihe_c)},
      {"topology", TopologieName(s.topologie)},
      {"r0", wert(s.r_pegel)},
      {"r0_auto", !A.r_pegel.has_value()},
      {"design", EntwurfsObjekt(A, quelle)},
      {"parts", ordered_json::array()}};
  for (const Bauteil& b : s.bauteile)
    j["parts"].push_back(
        {{"name", b.name}, {"kind", std::string(1, b.art)}, {"ideal", JsonZahl(b.ideal)}, {"value", JsonZahl(b.wert)}});
  // The order decides which keys exist: f0 and q for order 2, zero and pole otherwise, never both
  // sets.
  if (A.ordnung == 2) {
    j["f0"] = wert(s.f0), j["q"] = wert(s.q);
    j["f0_standard"] = wert(s.f0_norm), j["q_standard"] = wert(s.q_norm);
  } else {
    j["f_zero"] = wert(s.f_null), j["f_pole"] = wert(s.f_pol);
    j["f_zero_standard"] = wert(s.f_null_norm), j["f_pole_standard"] = wert(s.f_pol_norm);
  }
  j["db_ideal"] = wert(s.db_ideal), j["db_standard"] = wert(s.db_norm), j["gbw_hz"] = wert(s.gbw_hz);
  ordered_json raender = ordered_json::array();
  for (extended p : s.phasenrand_grad) raender.push_back(JsonZahl(p));
  // "gbw_hz" in this object is the GBW the model calculated with; the top-level key of the same
  // name holds the GBW needed, repeated here as "gbw_needed_hz".
  j["opamp"] = {{"model", s.opamp_ideal ? "ideal" : "single-pole"},
                {"a0", s.opamp_ideal ? ordered_json() : ordered_json(static_cast<double>(kA0))},
                {"gbw_hz", mit_modell(s.gbw_modell_hz)},
                {"gbw_needed_hz", wert(s.gbw_hz)},
                {"predistorted", s.vorverzerrt},
                {"db_ideal", wert(s.db_op_ideal)},
                {"db_standard", wert(s.db_op_norm)},
                {"db_standard_not_predistorted", wert(s.db_op_unverzerrt)},
                {"phase_margin_deg", raender}};
  j["monte_carlo"] = {{"runs", A.laeufe},
                      {"tol_r", JsonZahl(A.tol_r)},
                      {"tol_c", JsonZahl(A.tol_c)},
                      {"median_db", wert(s.mc_median_db)},
                      {"p95_db", wert(s.mc_p95_db)}};
  ordered_json anteile = ordered_json::array();
  for (const Anteil& a : s.anteile) anteile.push_back({{"name", a.name}, {"share", JsonZahl(a.anteil)}});
  // Remains null when the circuit carries no needed tolerances.
  ordered_json noetig;
  if (s.noetig) noetig = {{"tol_r", JsonZahl(s.noetig->r)}, {"tol_c", JsonZahl(s.noetig->c)}};
  j["tolerance"] = {{"target_db", JsonZahl(A.ziel_db)},
                    {"shares", anteile},
                    {"needed", noetig},
                    {"p95_trimmed_db", wert(s.mc_p95_getrimmt_db)},
                    {"trimmable", s.trimmbar}};
  // Each note and warning with its code, which stays, and its text in the language of the call.
  ordered_json hinweise = ordered_json::array();
  // Notes come first and warnings follow in the same array; "warnings" below repeats the codes of
  // the warnings alone.
  for (const Hinweis& h : s.hinweise) hinweise.push_back({{"code", HinweisCode(h.art)}, {"text", HinweisText(h)}});
  for (const Warnung& w : s.warnungen) hinweise.push_back({{"code", WarnungsCode(w.art)}, {"text", WarnungText(w)}});
  j["notes"] = hinweise;
  ordered_json warnungen = ordered_json::array();
  for (const Warnung& w : s.warnungen) warnungen.push_back(WarnungsCode(w.art));
  j["warnings"] = warnungen;
  return j;
}

std::string FrequenzText(extended hz) {
  if (isinf(hz)) return "∞";
  static constexpr const char* einheiten[] = {"Hz", "kHz", "MHz", "GHz", "THz"};
  std::string mantisse;
  int exponent = 0;
  if (!Ingenieur(hz, 4, mantisse, exponent) || exponent < 0) return Zahl(hz, 4) + " Hz";  // below 1 Hz
  // The exponent must be a multiple of 3 for the index to fit: 3 picks kHz, 12 picks THz, the last
  // entry.
  if (exponent <= 12) return mantisse + " " + einheiten[exponent / 3];
  // From 1000 THz on still in THz: the point moves right by the exponent's excess.
  const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
  // The digits without their point; `vorn` counts those that belong before it. Mantissa "1.5" with
  // exponent 15 gives "15" and 1 + 3 = 4, so zeros fill it up to "1500 THz".
  std::string ziffern = mantisse.substr(0, punkt) + (punkt < mantisse.size() ? mantisse.substr(punkt + 1) : "");
  const std::size_t vorn = punkt + static_cast<std::size_t>(exponent - 12);
  if (ziffern.size() < vorn) ziffern.append(vorn - ziffern.size(), '0');
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "." + a temporary string.
  std::string text = ziffern.substr(0, vorn);
  if (ziffern.size() > vorn) {
    text += '.';
    text += ziffern.substr(vorn);
  }
  return text + " THz";
}

std::string HeutigesDatum() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm tag{};
  // Fills the local `tag` instead of the static buffer that localtime shares between callers; the
  // date is that of the local time zone.
  localtime_r(&jetzt, &tag);
  // Ten characters and the terminator fit for a four-digit year.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &tag);
  return text;
}

}  // namespace holdeq

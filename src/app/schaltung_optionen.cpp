#include "app/schaltung_optionen.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/export_json.h"
#include "app/schaltung_texte.h"
#include "platform/datei.h"
#include "platform/zitat.h"

namespace holdeq {

namespace {

// One option with a value: its name, what it allows, how it reads the value and words the reason
// of a refusal.
template <typename T>
OptionGelesen WertOption(const std::vector<std::string>& arg, std::size_t& i, const char* erlaubt,
                         std::optional<T>& ziel, Gelesen<T> (*lesen)(std::string_view),
                         std::string (*grund)(Lesefehler), std::string& fehler) {
  const std::string& option = arg[i];
  const std::string zulaessig = " (erlaubt: " + std::string(erlaubt) + ")";
  if (ziel) {
    fehler = option + " doppelt angegeben" + zulaessig;
    return OptionGelesen::abgewiesen;
  }
  if (i + 1 >= arg.size() || arg[i + 1].rfind("--", 0) == 0) {
    fehler = option + " ohne Wert" + (i + 1 < arg.size() ? " vor " + Quoted(arg[i + 1]) : "") + zulaessig;
    return OptionGelesen::abgewiesen;
  }
  const Gelesen<T> r = lesen(arg[i + 1]);
  if (!r.ok) {
    // Quoted so that the line stays one line.
    fehler = option + " " + Quoted(arg[i + 1]) + ": " + grund(r.fehler) + zulaessig;
    return OptionGelesen::abgewiesen;
  }
  ziel = r.wert;
  ++i;
  return OptionGelesen::ok;
}

std::string UnbekannteReihe(Lesefehler) { return "unbekannte Reihe"; }
std::string UnbekannteTopologie(Lesefehler) { return "unbekannte Topologie"; }
std::string UnbekannterEntwurf(Lesefehler) { return "unbekannter Entwurf"; }
std::string UnbekanntesModell(Lesefehler) { return "unbekanntes Modell"; }
std::string WederAnNochAus(Lesefehler) { return "weder on noch off"; }

Gelesen<bool> AnAusLesen(std::string_view text) {
  if (text == "on") return {true, true, Lesefehler::keiner};
  if (text == "off") return {true, false, Lesefehler::keiner};
  return {false, false, Lesefehler::unbekannt};
}

}  // namespace

SchaltungsEingaben SchaltungsOptionen::Eingaben() const {
  SchaltungsEingaben e;
  if (fs) e.fs = *fs;
  // --series sets both series, --series-r and --series-c each its own.
  if (reihe) e.reihe_r = e.reihe_c = *reihe;
  if (reihe_r) e.reihe_r = *reihe_r;
  if (reihe_c) e.reihe_c = *reihe_c;
  if (topologie) e.topologie = *topologie;
  if (r_pegel) e.r_pegel = *r_pegel;
  if (opamp_ideal) e.opamp_ideal = *opamp_ideal;
  e.gbw_hz = gbw;
  if (vorverzerren) e.vorverzerren = *vorverzerren;
  if (ziel_db) e.ziel_db = *ziel_db;
  return e;
}

OptionGelesen SchaltungsOptionLesen(const std::vector<std::string>& arg, std::size_t& i, SchaltungsOptionen& o,
                                    std::string& fehler) {
  const std::string& a = arg[i];
  if (a == "--fs")
    return WertOption(arg, i, "--fs HZ, eine Zahl in Hz, auch mit k, M oder G: 48000, 44.1k, 1M; 1 Hz bis 10 GHz", o.fs,
                      &AbtastrateLesen, &FsLesefehlerText, fehler);
  if (a == "--series")
    return WertOption(arg, i, "--series E12|E24|E48|E96|exakt", o.reihe, &ReiheLesen, &UnbekannteReihe, fehler);
  if (a == "--series-r")
    return WertOption(arg, i, "--series-r E12|E24|E48|E96|exakt", o.reihe_r, &ReiheLesen, &UnbekannteReihe, fehler);
  if (a == "--series-c")
    return WertOption(arg, i, "--series-c E12|E24|E48|E96|exakt", o.reihe_c, &ReiheLesen, &UnbekannteReihe, fehler);
  if (a == "--topology")
    return WertOption(arg, i, "--topology sk|mfb", o.topologie, &TopologieLesen, &UnbekannteTopologie, fehler);
  if (a == "--design")
    return WertOption(arg, i, "--design window|optimum|k1", o.entwurf, &EntwurfswahlLesen, &UnbekannterEntwurf, fehler);
  if (a == "--gbw")
    return WertOption(arg, i, "--gbw HZ, eine Zahl in Hz, auch mit k, M oder G: 10M, 2.5G; 1 Hz bis 10 THz", o.gbw,
                      &GbwLesen, &GbwLesefehlerText, fehler);
  if (a == "--opamp")
    return WertOption(arg, i, "--opamp ideal|single-pole", o.opamp_ideal, &OpampLesen, &UnbekanntesModell, fehler);
  if (a == "--r0")
    return WertOption(arg, i, "--r0 auto|OHM, auto oder eine Zahl in Ω, auch mit k oder M: 4.7k; 100 Ω bis 1 MΩ",
                      o.r_pegel, &PegelLesen, &PegelLesefehlerText, fehler);
  if (a == "--target-db")
    return WertOption(arg, i, "--target-db DB, eine Zahl in dB: 0.05; 0.001 bis 10", o.ziel_db, &ZielLesen,
                      &ZielLesefehlerText, fehler);
  if (a == "--predistort")
    return WertOption(arg, i, "--predistort on|off", o.vorverzerren, &AnAusLesen, &WederAnNochAus, fehler);
  return OptionGelesen::fremd;
}

bool SchaltungsOptionenPruefen(const SchaltungsOptionen& o, bool netzliste, std::string& fehler) {
  if (!o.fs) {
    const char* ohne = netzliste        ? "--netlist"
                       : o.reihe        ? "--series"
                       : o.reihe_r      ? "--series-r"
                       : o.reihe_c      ? "--series-c"
                       : o.topologie    ? "--topology"
                       : o.entwurf      ? "--design"
                       : o.gbw          ? "--gbw"
                       : o.opamp_ideal  ? "--opamp"
                       : o.r_pegel      ? "--r0"
                       : o.ziel_db      ? "--target-db"
                       : o.vorverzerren ? "--predistort"
                                        : nullptr;
    if (!ohne) return true;
    fehler = std::string(ohne) + " ohne --fs (erlaubt: " + ohne + " nur zusammen mit --fs HZ)";
    return false;
  }
  // An ideal op-amp has no GBW, and only a GBW given can be predistorted for.
  if (o.gbw && o.opamp_ideal.value_or(false)) {
    fehler = "--gbw mit --opamp ideal (erlaubt: --gbw HZ nur mit dem Ein-Pol-Modell, --opamp single-pole)";
    return false;
  }
  if (o.vorverzerren && !o.gbw) {
    fehler = "--predistort ohne --gbw (erlaubt: --predistort on|off nur zusammen mit --gbw HZ)";
    return false;
  }
  return true;
}

SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o, Entwurfsquelle* quelle) {
  return AufgabeGewaehlt(o.Eingaben(), o.entwurf.value_or(Entwurfswahl::fenster), quelle);
}

void NetzlisteSchreiben(const SchaltungsOptionen& o, const std::string& pfad) {
  const SchaltungsAufgabe A = AufgabeDerOptionen(o);
  const Schaltung s = SchaltungBerechnen(A);
  if (!s.realisiert)
    throw std::runtime_error("keine Schaltung für diesen Entwurf: " +
                             (s.hinweise.empty() ? "" : HinweisText(s.hinweise.front())));
  WriteWholeFile(pfad, NetzlisteText(A, s, HeutigesDatum()));
}

nlohmann::ordered_json EntwurfMitSchaltung(const SchaltungsOptionen& o) {
  nlohmann::ordered_json j = EntwurfJson();
  if (o.fs) {
    Entwurfsquelle quelle = Entwurfsquelle::fenster;
    const SchaltungsAufgabe A = AufgabeDerOptionen(o, &quelle);
    j["circuit"] = SchaltungJson(A, SchaltungBerechnen(A), quelle);
  }
  return j;
}

void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const std::string& pfad) {
  WriteWholeFile(pfad, JsonText(EntwurfMitSchaltung(o)));
}

}  // namespace holdeq

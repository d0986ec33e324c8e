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

}  // namespace

SchaltungsEingaben SchaltungsOptionen::Eingaben() const {
  SchaltungsEingaben e;
  if (fs) e.fs = *fs;
  if (reihe) e.reihe = *reihe;
  if (topologie) e.topologie = *topologie;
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
  if (a == "--topology")
    return WertOption(arg, i, "--topology sk|mfb", o.topologie, &TopologieLesen, &UnbekannteTopologie, fehler);
  if (a == "--design")
    return WertOption(arg, i, "--design window|optimum", o.entwurf, &EntwurfswahlLesen, &UnbekannterEntwurf, fehler);
  return OptionGelesen::fremd;
}

bool SchaltungsOptionenPruefen(const SchaltungsOptionen& o, bool netzliste, std::string& fehler) {
  if (o.fs) return true;
  const char* ohne = netzliste     ? "--netlist"
                     : o.reihe     ? "--series"
                     : o.topologie ? "--topology"
                     : o.entwurf   ? "--design"
                                   : nullptr;
  if (!ohne) return true;
  fehler = std::string(ohne) + " ohne --fs (erlaubt: " + ohne + " nur zusammen mit --fs HZ)";
  return false;
}

SchaltungsAufgabe AufgabeDerOptionen(const SchaltungsOptionen& o) {
  return AufgabeGewaehlt(o.Eingaben(), o.entwurf.value_or(Entwurfswahl::fenster));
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
    const SchaltungsAufgabe A = AufgabeDerOptionen(o);
    j["circuit"] = SchaltungJson(A, SchaltungBerechnen(A));
  }
  return j;
}

void EntwurfMitSchaltungSchreiben(const SchaltungsOptionen& o, const std::string& pfad) {
  WriteWholeFile(pfad, JsonText(EntwurfMitSchaltung(o)));
}

}  // namespace holdeq

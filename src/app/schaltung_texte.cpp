#include "app/schaltung_texte.h"

#include <cmath>

#include "app/schaltung_daten.h"
#include "circuit/netzliste.h"
#include "circuit/werttext.h"

namespace holdeq {

namespace {

std::string Reihen(Reihe r, Reihe c) { return r == c ? ReiheName(r) : "R " + ReiheName(r) + ", C " + ReiheName(c); }

}  // namespace

std::string HinweisText(const Hinweis& h) {
  switch (h.art) {
    case Hinweisart::k_nicht_positiv:
      return "K ≤ 0: keine Schaltung angeboten";
    case Hinweisart::hebt_nicht_an:
      return "|a| ≤ |b|: der Entzerrer hebt nicht an, die Vorhalt-Stufe (Verstärkung ≥ 1) kann ihn nicht "
             "nachbilden; keine Schaltung angeboten";
    case Hinweisart::nenner_erster_ordnung:
      return "b = 0: der Nenner ist nur erster Ordnung; keine Schaltung zweiter Ordnung angeboten";
    case Hinweisart::guete_unendlich:
      return "a = 0: Güte unendlich (Pol auf der imaginären Achse); keine Schaltung angeboten";
    case Hinweisart::a_negativ_lead:
      return "a < 0: realisiert wird 1 + |a|·s (gleicher Betrag, minimalphasig)";
    case Hinweisart::b_negativ_lead:
      return "b < 0: realisiert wird 1 + |b|·s (gleicher Betrag, stabil)";
    case Hinweisart::b_negativ:
      return "b < 0: realisiert wird 1 + α·s + |b|·s² mit α = √(a² + 4·|b|) = " + Zahl(h.wert, 6) +
             " (gleicher Betrag, stabil)";
    case Hinweisart::a_negativ:
      return "a < 0: realisiert wird 1 + |a|·s + b·s² (gleicher Betrag, stabil)";
    case Hinweisart::b_angehoben:
      return (std::isinf(h.wert) ? std::string("b = 0") : "|a|/|b| = " + Zahl(h.wert, 3) + " über 10") +
             ": realisiert wird |b| = |a|/10, so steigt die Verstärkung oberhalb des Bandes höchstens auf 10 (20 dB)";
    case Hinweisart::invertierend:
      return "invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1";
    case Hinweisart::teiler:
      return "K < 1: Spannungsteiler Ra/Rb am Eingang, K = Rb/(Ra + Rb)";
    case Hinweisart::verstaerker:
      return "K > 1: nicht invertierende Verstärkerstufe U2 am Ausgang, K = 1 + R4/R3";
    case Hinweisart::teiler_entbehrlich:
    case Hinweisart::verstaerker_entbehrlich:
      return "K weicht nur um " + Zahl(h.wert, 3) + " dB von 1 ab: mit Entwurf „ohne Verstärkerstufe“ (K = 1) " +
             (h.art == Hinweisart::teiler_entbehrlich ? "entfällt der Teiler" : "entfällt die Verstärkerstufe U2");
    case Hinweisart::r_pegel_auto:
      return "R-Niveau automatisch: " + WertText(h.wert, 'R') + ", das größte mit allen Kondensatoren ≥ 100 pF";
    case Hinweisart::r_pegel_auto_klein:
      return "R-Niveau automatisch: " + WertText(h.wert, 'R') +
             ", das kleinste; Kondensatoren ≥ 100 pF gibt keines von 1 kΩ bis 100 kΩ";
    case Hinweisart::normwerte:
      return "Normwerte " + Reihen(h.reihe_r, h.reihe_c) +
             ": aus den Nachbarwerten jedes Bauteils (Kondensatoren je zwei darunter und darüber, beide Lösungen "
             "für die Widerstände) die Kombination mit dem kleinsten Fehler im Nutzband";
    case Hinweisart::vorverzerrt:
      return "für GBW = " + FrequenzText(h.wert) +
             " vorverzerrt: die Bauteile geben mit diesem Operationsverstärker den kleinsten Fehler im Nutzband";
    case Hinweisart::vorverzerrung_verworfen:
      return "Vorverzerrung für GBW = " + FrequenzText(h.wert) +
             " verworfen: mit Normwerten war die Schaltung ohne sie besser";
  }
  return "";
}

std::string WarnungText(const Warnung& w) {
  switch (w.art) {
    case Warnungsart::kondensator_unter_100pF:
      return "Achtung: " + w.teil + " = " + WertText(w.wert, 'C') +
             " unter 100 pF: Streukapazitäten und Toleranzen verschieben die Antwort";
    case Warnungsart::widerstand_unter_100ohm:
      return "Achtung: " + w.teil + " = " + WertText(w.wert, 'R') +
             " unter 100 Ω: Leitungs- und Kontaktwiderstände verschieben die Antwort";
    case Warnungsart::gbw_ueber_1GHz:
      return "Achtung: das nötige GBW, " + Zahl(w.wert / 1e9L, 5) + " GHz, liegt über 1 GHz";
    case Warnungsart::phasenrand_unter_45:
      return "Achtung: Phasenrand von " + w.teil + " nur " + Zahl(w.wert, 3) +
             "° (unter 45°): Überschwingen, Schwingneigung";
  }
  return "";
}

std::vector<std::string> HinweisTexte(const Schaltung& s) {
  std::vector<std::string> t;
  for (const Hinweis& h : s.hinweise) t.push_back(HinweisText(h));
  for (const Warnung& w : s.warnungen) t.push_back(WarnungText(w));
  return t;
}

std::string GbwRegelText(GbwRegel r) {
  switch (r) {
    case GbwRegel::modell_001db:
      return "das kleinste GBW, mit dem der Operationsverstärker (Ein-Pol-Modell, A0 = 1e5) die Antwort im "
             "Nutzband um höchstens 0.01 dB ändert";
  }
  return "";
}

std::string SchaltungsFehlerText(const SchaltungsFehler& e) {
  switch (e.fehler) {
    case Aufgabenfehler::ordnung:
      return "Schaltung: Ordnung muss 1 oder 2 sein";
    case Aufgabenfehler::nicht_endlich:
      return "Schaltung: K, a und b müssen endlich sein";
    case Aufgabenfehler::fmax:
      return "Schaltung: f_max/f_s muss zwischen 0.1 und 0.5 liegen";
    case Aufgabenfehler::fs:
      return "Schaltung: f_s muss zwischen 1 Hz und 10 GHz liegen";
    case Aufgabenfehler::topologie:
      return "Schaltung: Ordnung 2 braucht sk oder mfb";
    case Aufgabenfehler::r_pegel:
      return "Schaltung: Widerstandsniveau muss zwischen 100 Ω und 1 MΩ liegen";
    case Aufgabenfehler::toleranz:
      return "Schaltung: Toleranzen müssen zwischen 0 und 50 % liegen";
    case Aufgabenfehler::laeufe:
      return "Schaltung: Monte-Carlo-Läufe müssen zwischen 1 und 100000 liegen";
    case Aufgabenfehler::gbw:
      return "Schaltung: GBW muss zwischen 1 Hz und 10 THz liegen";
    case Aufgabenfehler::ziel:
      return "Schaltung: das Ziel der Toleranzen muss zwischen 0.001 und 10 dB liegen";
    case Aufgabenfehler::bauteilwert:
      return "Bauteilwert muss positiv und endlich sein";
    case Aufgabenfehler::keine_normwerte:
      return "Schaltung: keine Normwerte gefunden";
    case Aufgabenfehler::keine_schaltung:
      return "Netzliste: keine Schaltung";
    case Aufgabenfehler::bauteil_fehlt:
      return "Netzliste: Bauteil fehlt: " + e.teil;
  }
  return e.what();
}

std::string ZahlLesefehlerText(const std::string& name, const std::string& bereich, Lesefehler f) {
  switch (f) {
    case Lesefehler::keiner:
      return "";
    case Lesefehler::fehlt:
      return name + " fehlt";
    case Lesefehler::keine_zahl:
      return name + " ist keine Zahl";
    case Lesefehler::komma:
      return name + ": Dezimalpunkt \".\" statt Komma verwenden";
    case Lesefehler::zeichen:
      return name + ": unerwartetes Zeichen nach der Zahl";
    case Lesefehler::nicht_positiv:
      return name + " muss größer als 0 sein";
    case Lesefehler::bereich:
      return name + " muss " + bereich + " liegen";
    case Lesefehler::unbekannt:
      break;
  }
  return name + " unbekannt";
}

std::string FsLesefehlerText(Lesefehler f) { return ZahlLesefehlerText("f_s", "zwischen 1 Hz und 10 GHz", f); }
std::string GbwLesefehlerText(Lesefehler f) { return ZahlLesefehlerText("GBW", "zwischen 1 Hz und 10 THz", f); }
std::string PegelLesefehlerText(Lesefehler f) { return ZahlLesefehlerText("R0", "zwischen 100 Ω und 1 MΩ", f); }
std::string ZielLesefehlerText(Lesefehler f) { return ZahlLesefehlerText("Ziel", "zwischen 0.001 und 10 dB", f); }

std::string SchaltungsTitel(Topologie t) {
  switch (t) {
    case Topologie::lead:
      return "Entzerrer 1. Ordnung, Vorhalt-Stufe (nicht invertierend)";
    case Topologie::sk:
      return "Entzerrer 2. Ordnung, Sallen-Key-Tiefpass (Verstärkung 1, nicht invertierend)";
    case Topologie::mfb:
      return "Entzerrer 2. Ordnung, Mehrfach-Gegenkopplung (invertierend)";
  }
  return "";
}

std::vector<std::string> NetzlistenKommentar(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum) {
  std::vector<std::string> k{"holdeq: " + SchaltungsTitel(s.topologie),
                             "Entwurf: Ordnung " + std::to_string(A.ordnung) + ", K = " + Zahl(A.K) +
                                 ", a = " + Zahl(A.a) + ", b = " + Zahl(A.b) + ", f_max/f_s = " + Zahl(A.fmax) +
                                 ", f_s = " + Zahl(A.fs) + " Hz, Reihe " + Reihen(A.reihe_r, A.reihe_c) +
                                 ", R-Niveau " + WertText(s.r_pegel, 'R') + ", Datum " + datum};
  for (const std::string& h : HinweisTexte(s)) k.push_back(h);
  if (s.opamp_ideal || !std::isfinite(s.gbw_modell_hz))
    k.push_back("Operationsverstärker: ideal, spannungsgesteuerte Spannungsquelle mit Verstärkung 1e6");
  else
    k.push_back(
        "Operationsverstärker: Teilschaltung opamp1p, Ein-Pol-Modell A(s) = A0/(1 + s·A0/(2π·gbw)) mit "
        "A0 = 1e5 und gbw aus .param (benötigt: " +
        FrequenzText(s.gbw_hz) + ")");
  return k;
}

Schaltung SchaltungBerechnen(const SchaltungsAufgabe& A) {
  try {
    return SchaltungEntwerfen(A);
  } catch (const SchaltungsFehler& e) {
    throw std::invalid_argument(SchaltungsFehlerText(e));
  }
}

std::string NetzlisteText(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum) {
  try {
    return Netzliste(s, NetzlistenKommentar(A, s, datum));
  } catch (const SchaltungsFehler& e) {
    throw std::invalid_argument(SchaltungsFehlerText(e));
  }
}

}  // namespace holdeq

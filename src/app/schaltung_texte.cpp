#include "app/schaltung_texte.h"

#include <cmath>

#include "circuit/netzliste.h"
#include "circuit/werttext.h"

namespace holdeq {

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
    case Hinweisart::invertierend:
      return "invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1";
    case Hinweisart::teiler:
      return "K < 1: Spannungsteiler Ra/Rb am Eingang, K = Rb/(Ra + Rb)";
    case Hinweisart::verstaerker:
      return "K > 1: nicht invertierende Verstärkerstufe U2 am Ausgang, K = 1 + R4/R3";
    case Hinweisart::teiler_entbehrlich:
    case Hinweisart::verstaerker_entbehrlich:
      return "K weicht nur um " + Zahl(h.wert, 3) +
             " dB von 1 ab: " + (h.art == Hinweisart::teiler_entbehrlich ? "der Teiler" : "die Verstärkerstufe") +
             " kann entfallen, wenn dieser Fehler hinnehmbar ist";
    case Hinweisart::r1_entfaellt:
      return "R1 entfällt (ideal " + WertText(h.wert, 'R') +
             " < 1 Ω): C1 liegt direkt an Masse, der Pol bei f_s/|b| entfällt; "
             "die Verstärkung steigt oberhalb des Bandes ohne Grenze, "
             "Stabilität des Operationsverstärkers prüfen";
    case Hinweisart::verstaerkung_oberhalb:
      return "Verstärkung oberhalb des Bandes bis 1 + R2/R1 = " + Zahl(h.wert, 3) + " (" +
             Zahl(20.0L * std::log10(h.wert), 3) + " dB): Stabilität des Operationsverstärkers prüfen";
    case Hinweisart::normwerte:
      return "Normwerte " + ReiheName(h.reihe) +
             ": Kondensatoren unter den Nachbarwerten mit dem kleinsten Fehler gewählt, "
             "Widerstände dazu berechnet und gerundet";
  }
  return "";
}

std::vector<std::string> HinweisTexte(const Schaltung& s) {
  std::vector<std::string> t;
  for (const Hinweis& h : s.hinweise) t.push_back(HinweisText(h));
  return t;
}

std::string GbwRegelText(GbwRegel r) {
  switch (r) {
    case GbwRegel::abstand_40db:
      return "GBW ≥ 100 · f · max(|1/β(f)|, |H(f)|) für 0 < f ≤ f_max·f_s und jeden Operationsverstärker: "
             "Leerlaufverstärkung GBW/f mindestens 40 dB über Rauschverstärkung 1/β und Verstärkung H der Stufe";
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
                                 ", f_s = " + Zahl(A.fs) + " Hz, Reihe " + ReiheName(A.reihe) + ", Datum " + datum};
  for (const std::string& h : HinweisTexte(s)) k.push_back(h);
  k.push_back("Operationsverstärker: spannungsgesteuerte Spannungsquelle mit Verstärkung 1e6");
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

/*
 * Turns the circuit library's codes into German sentences and wraps its two main calls so that a
 * refusal arrives as std::invalid_argument with its sentence. Each switch picks a template by
 * code, passes it through _() and lets Einsetzen put in the number or part name carried beside the
 * code. HinweisTexte gathers the sentences of one circuit, NetzlistenKommentar places them between
 * the design line and the op-amp line, and NetzlisteText hands the result to Netzliste. The
 * functions share no state, so the only order to keep is that a circuit is computed before its
 * texts are asked for.
 */
#include "app/schaltung_texte.h"

#include <cmath>

#include "app/schaltung_daten.h"
#include "circuit/netzliste.h"
#include "circuit/werttext.h"
#include "text/text.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// Equal series are named once; different ones each get their letter, resistors first, as "R
// <name>, C <name>".
std::string Reihen(Reihe r, Reihe c) { return r == c ? ReiheName(r) : "R " + ReiheName(r) + ", C " + ReiheName(c); }

}  // namespace

// The meaning of h.wert changes with h.art: a coefficient, a ratio, decibels, ohms or hertz. A
// case must therefore format it in the unit its note was filled with; the note on standard values
// reads reihe_r and reihe_c instead.
std::string HinweisText(const Hinweis& h) {
  switch (h.art) {
    case Hinweisart::k_nicht_positiv:
      return _("K ≤ 0: keine Schaltung angeboten");
    case Hinweisart::hebt_nicht_an:
      return _("|a| ≤ |b|: der Entzerrer hebt nicht an, die Vorhalt-Stufe (Verstärkung ≥ 1) kann ihn nicht "
               "nachbilden; keine Schaltung angeboten");
    case Hinweisart::nenner_erster_ordnung:
      return _("b = 0: der Nenner ist nur erster Ordnung; keine Schaltung zweiter Ordnung angeboten");
    case Hinweisart::guete_unendlich:
      return _("a = 0: Güte unendlich (Pol auf der imaginären Achse); keine Schaltung angeboten");
    // On the frequency axis |1 + a·jω|² = 1 + a²ω², so turning the sign of a leaves the magnitude
    // alone and changes only the phase. The same holds for b in the next case.
    case Hinweisart::a_negativ_lead:
      return _("a < 0: realisiert wird 1 + |a|·s (gleicher Betrag, minimalphasig)");
    case Hinweisart::b_negativ_lead:
      return _("b < 0: realisiert wird 1 + |b|·s (gleicher Betrag, stabil)");
    // h.wert is α here. For a = 3 and b = -4, α = √(9 + 16) = 5, so 1 + 5s + 4s² is built. Both
    // polynomials have the squared magnitude 1 + 17ω² + 16ω⁴, since 9 + 8 = 25 - 8 = 17.
    case Hinweisart::b_negativ:
      return Einsetzen(_("b < 0: realisiert wird 1 + α·s + |b|·s² mit α = √(a² + 4·|b|) = {0} (gleicher Betrag, stabil)"),
                       {Zahl(h.wert, 6)});
    case Hinweisart::a_negativ:
      return _("a < 0: realisiert wird 1 + |a|·s + b·s² (gleicher Betrag, stabil)");
    case Hinweisart::b_angehoben:
      // An infinite ratio stands for b = 0 and gets its own sentence, because there is no number
      // to print. A finite case: a = 0.5 and b = 0.02 give the ratio 25, so |b| = 0.05 is built
      // and the gain rises towards 0.5/0.05 = 10.
      if (isinf(h.wert))
        return _("b = 0: realisiert wird |b| = |a|/10, so steigt die Verstärkung oberhalb des Bandes höchstens auf "
                 "10 (20 dB)");
      return Einsetzen(_("|a|/|b| = {0} über 10: realisiert wird |b| = |a|/10, so steigt die Verstärkung oberhalb "
                         "des Bandes höchstens auf 10 (20 dB)"),
                       {Zahl(h.wert, 3)});
    case Hinweisart::invertierend:
      return _("invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1");
    // For K = 0.8, Ra = 1 kΩ and Rb = 4 kΩ would do: 4/(1 + 4) = 0.8.
    case Hinweisart::teiler:
      return _("K < 1: Spannungsteiler Ra/Rb am Eingang, K = Rb/(Ra + Rb)");
    // A divider cannot raise the level, hence the extra stage; K = 1.25 needs R4/R3 = 0.25.
    case Hinweisart::verstaerker:
      return _("K > 1: nicht invertierende Verstärkerstufe U2 am Ausgang, K = 1 + R4/R3");
    // h.wert is the deviation of K from 1 in decibels, here and in the next case; the two differ
    // only in the part that could be dropped.
    case Hinweisart::teiler_entbehrlich:
      return Einsetzen(_("K weicht nur um {0} dB von 1 ab: mit Entwurf „ohne Verstärkerstufe“ (K = 1) entfällt der "
                         "Teiler"),
                       {Zahl(h.wert, 3)});
    case Hinweisart::verstaerker_entbehrlich:
      return Einsetzen(_("K weicht nur um {0} dB von 1 ab: mit Entwurf „ohne Verstärkerstufe“ (K = 1) entfällt die "
                         "Verstärkerstufe U2"),
                       {Zahl(h.wert, 3)});
    case Hinweisart::r_pegel_auto:
      return Einsetzen(_("R-Niveau automatisch: {0}, das größte mit allen Kondensatoren ≥ 100 pF"),
                       {WertText(h.wert, 'R')});
    case Hinweisart::r_pegel_auto_klein:
      return Einsetzen(_("R-Niveau automatisch: {0}, das kleinste; Kondensatoren ≥ 100 pF gibt keines von 1 kΩ bis "
                         "100 kΩ"),
                       {WertText(h.wert, 'R')});
    case Hinweisart::normwerte:
      return Einsetzen(_("Normwerte {0}: aus den Nachbarwerten jedes Bauteils (Kondensatoren je zwei darunter und "
                         "darüber, beide Lösungen für die Widerstände) die Kombination mit dem kleinsten Fehler im "
                         "Nutzband"),
                       {Reihen(h.reihe_r, h.reihe_c)});
    case Hinweisart::vorverzerrt:
      return Einsetzen(_("für GBW = {0} vorverzerrt: die Bauteile geben mit diesem Operationsverstärker den kleinsten "
                         "Fehler im Nutzband"),
                       {FrequenzText(h.wert)});
    case Hinweisart::vorverzerrung_verworfen:
      return Einsetzen(_("Vorverzerrung für GBW = {0} verworfen: mit Normwerten war die Schaltung ohne sie besser"),
                       {FrequenzText(h.wert)});
  }
  // Reached only by a value outside the listed cases. Without a default label, a compiler that
  // checks switches over enums can report a newly added code that has no sentence.
  return "";
}

// w.teil names the part or op-amp concerned, and w.wert is in farads, ohms, hertz or degrees
// according to w.art. The limits are fixed words of the sentences, so changing a threshold where
// the warnings are raised means changing the text here too.
std::string WarnungText(const Warnung& w) {
  switch (w.art) {
    case Warnungsart::kondensator_unter_100pF:
      return Einsetzen(_("Achtung: {0} = {1} unter 100 pF: Streukapazitäten und Toleranzen verschieben die Antwort"),
                       {w.teil, WertText(w.wert, 'C')});
    case Warnungsart::widerstand_unter_100ohm:
      return Einsetzen(_("Achtung: {0} = {1} unter 100 Ω: Leitungs- und Kontaktwiderstände verschieben die Antwort"),
                       {w.teil, WertText(w.wert, 'R')});
    case Warnungsart::gbw_ueber_1GHz:
      // The unit is part of the template, so the hertz are scaled first: 2.5e9 is shown as 2.5
      // GHz.
      return Einsetzen(_("Achtung: das nötige GBW, {0} GHz, liegt über 1 GHz"), {Zahl(w.wert / 1e9L, 5)});
    case Warnungsart::phasenrand_unter_45:
      return Einsetzen(_("Achtung: Phasenrand von {0} nur {1}° (unter 45°): Überschwingen, Schwingneigung"),
                       {w.teil, Zahl(w.wert, 3)});
  }
  return "";
}

std::vector<std::string> HinweisTexte(const Schaltung& s) {
  std::vector<std::string> t;
  for (const Hinweis& h : s.hinweise) t.push_back(HinweisText(h));
  for (const Warnung& w : s.warnungen) t.push_back(WarnungText(w));
  return t;
}

// A0 and the 0.01 dB are written out in the sentence and not read from the model, so they have to
// be kept in step with the rule by hand.
std::string GbwRegelText(GbwRegel r) {
  switch (r) {
    case GbwRegel::modell_001db:
      return _("das kleinste GBW, mit dem der Operationsverstärker (Ein-Pol-Modell, A0 = 1e5) die Antwort im "
               "Nutzband um höchstens 0.01 dB ändert");
  }
  return "";
}

// The permitted ranges are plain text here, apart from the checks that raise the codes; both must
// change together. Only the missing-part case uses e.teil.
std::string SchaltungsFehlerText(const SchaltungsFehler& e) {
  switch (e.fehler) {
    case Aufgabenfehler::ordnung:
      return _("Schaltung: Ordnung muss 1 oder 2 sein");
    case Aufgabenfehler::nicht_endlich:
      return _("Schaltung: K, a und b müssen endlich sein");
    case Aufgabenfehler::fmax:
      return _("Schaltung: f_max/f_s muss zwischen 0.1 und 0.5 liegen");
    case Aufgabenfehler::fs:
      return _("Schaltung: f_s muss zwischen 1 Hz und 10 GHz liegen");
    case Aufgabenfehler::topologie:
      return _("Schaltung: Ordnung 2 braucht sk oder mfb");
    case Aufgabenfehler::r_pegel:
      return _("Schaltung: Widerstandsniveau muss zwischen 100 Ω und 1 MΩ liegen");
    case Aufgabenfehler::toleranz:
      return _("Schaltung: Toleranzen müssen zwischen 0 und 50 % liegen");
    case Aufgabenfehler::laeufe:
      return _("Schaltung: Monte-Carlo-Läufe müssen zwischen 1 und 100000 liegen");
    case Aufgabenfehler::gbw:
      return _("Schaltung: GBW muss zwischen 1 Hz und 10 THz liegen");
    case Aufgabenfehler::ziel:
      return _("Schaltung: das Ziel der Toleranzen muss zwischen 0.001 und 10 dB liegen");
    case Aufgabenfehler::bauteilwert:
      return _("Bauteilwert muss positiv und endlich sein");
    case Aufgabenfehler::keine_normwerte:
      return _("Schaltung: keine Normwerte gefunden");
    case Aufgabenfehler::keine_schaltung:
      return _("Netzliste: keine Schaltung");
    case Aufgabenfehler::bauteil_fehlt:
      return Einsetzen(_("Netzliste: Bauteil fehlt: {0}"), {e.teil});
  }
  // A code without a sentence still gives the exception's own text instead of an empty message.
  return e.what();
}

// `bereich` fills the gap in "{0} muss {1} liegen" and is used by that case alone.
// Lesefehler::keiner gives an empty string, so an empty result means that the number was read.
std::string ZahlLesefehlerText(const std::string& name, const std::string& bereich, Lesefehler f) {
  switch (f) {
    case Lesefehler::keiner:
      return "";
    case Lesefehler::fehlt:
      return Einsetzen(_("{0} fehlt"), {name});
    case Lesefehler::keine_zahl:
      return Einsetzen(_("{0} ist keine Zahl"), {name});
    case Lesefehler::komma:
      return Einsetzen(_("{0}: Dezimalpunkt \".\" statt Komma verwenden"), {name});
    case Lesefehler::zeichen:
      return Einsetzen(_("{0}: unerwartetes Zeichen nach der Zahl"), {name});
    case Lesefehler::nicht_positiv:
      return Einsetzen(_("{0} muss größer als 0 sein"), {name});
    case Lesefehler::bereich:
      return Einsetzen(_("{0} muss {1} liegen"), {name, bereich});
    // Leaves the switch to share the closing sentence with any value not listed.
    case Lesefehler::unbekannt:
      break;
  }
  return Einsetzen(_("{0} unbekannt"), {name});
}

std::string FsLesefehlerText(Lesefehler f) { return ZahlLesefehlerText("f_s", _("zwischen 1 Hz und 10 GHz"), f); }
std::string GbwLesefehlerText(Lesefehler f) { return ZahlLesefehlerText("GBW", _("zwischen 1 Hz und 10 THz"), f); }
std::string NutzbandLesefehlerText(Lesefehler f) {
  return ZahlLesefehlerText("f_pass", _("größer als 0 und höchstens 5 GHz"), f);
}
std::string PegelLesefehlerText(Lesefehler f) {
  return ZahlLesefehlerText("R0", _("zwischen 100 Ω und 1 MΩ"), f);
}
std::string ZielLesefehlerText(Lesefehler f) { return ZahlLesefehlerText(_("Ziel"), _("zwischen 0.001 und 10 dB"), f); }

std::string SchaltungsTitel(Topologie t) {
  switch (t) {
    case Topologie::lead:
      return _("Entzerrer 1. Ordnung, Vorhalt-Stufe (nicht invertierend)");
    case Topologie::sk:
      return _("Entzerrer 2. Ordnung, Sallen-Key-Tiefpass (Verstärkung 1, nicht invertierend)");
    case Topologie::mfb:
      return _("Entzerrer 2. Ordnung, Mehrfach-Gegenkopplung (invertierend)");
  }
  return "";
}

// K, a and b are those of the task, before any sign change or limit the notes report, so the
// design line and the notes have to be read together. The resistor level comes from s instead,
// which holds the level the circuit was built with.
std::vector<std::string> NetzlistenKommentar(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum) {
  std::vector<std::string> k{
      "holdeq: " + SchaltungsTitel(s.topologie),
      Einsetzen(_("Entwurf: Ordnung {0}, K = {1}, a = {2}, b = {3}, f_max/f_s = {4}, f_s = {5} Hz, Reihe {6}, "
                  "R-Niveau {7}, Datum {8}"),
                {std::to_string(A.ordnung), Zahl(A.k.K), Zahl(A.k.a), Zahl(A.k.b), Zahl(A.fmax), Zahl(A.fs),
                 Reihen(A.reihe_r, A.reihe_c), WertText(s.r_pegel, 'R'), datum})};
  for (const std::string& h : HinweisTexte(s)) k.push_back(h);
  // A model GBW that is not finite counts as ideal too, so the subcircuit is described only when
  // there is a finite figure behind it. The number in that sentence is the GBW needed, gbw_hz,
  // which can differ from the one modelled, gbw_modell_hz.
  if (s.opamp_ideal || !isfinite(s.gbw_modell_hz))
    k.push_back(_("Operationsverstärker: ideal, spannungsgesteuerte Spannungsquelle mit Verstärkung 1e6"));
  else
    k.push_back(Einsetzen(_("Operationsverstärker: Teilschaltung opamp1p, Ein-Pol-Modell A(s) = A0/(1 + s·A0/(2π·gbw)) "
                            "mit A0 = 1e5 und gbw aus .param (benötigt: {0})"),
                          {FrequenzText(s.gbw_hz)}));
  return k;
}

// Only SchaltungsFehler is translated; other exceptions pass through unchanged, so callers still
// have to expect them.
Schaltung SchaltungBerechnen(const SchaltungsAufgabe& A, Umfang umfang) {
  try {
    return SchaltungEntwerfen(A, umfang);
  } catch (const SchaltungsFehler& e) {
    throw std::invalid_argument(SchaltungsFehlerText(e));
  }
}

// The comment lines are built inside the try block, so a SchaltungsFehler raised while a value is
// being formatted is translated like one from Netzliste itself.
std::string NetzlisteText(const SchaltungsAufgabe& A, const Schaltung& s, const std::string& datum) {
  try {
    return Netzliste(s, NetzlistenKommentar(A, s, datum));
  } catch (const SchaltungsFehler& e) {
    throw std::invalid_argument(SchaltungsFehlerText(e));
  }
}

}  // namespace holdeq

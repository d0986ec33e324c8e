// The sentences made from the circuit library's codes: every note, the GBW rule, the refusals of a
// task and of f_s, and the netlist's comment lines, word for word as the window, the bill of
// materials, the design file and the refusals show them.
#include "app/schaltung_texte.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/schaltung_daten.h"
#include "circuit/netzliste.h"

namespace holdeq {
namespace {

// Holds the German sentences against the codes they are made from. The first two tests mostly
// build notes, warnings and errors directly and compare each text with a literal, so rounding,
// units and case distinctions are fixed without having to design a circuit that provokes them. The
// last test goes the other way: it designs a circuit, collects its note sentences and checks that
// they stand in the right place among the netlist's comment lines. A change of wording has to be
// made here as well.
TEST(SchaltungTexte, EveryNoteInItsWords) {
  using H = Hinweisart;
  // A note is a code, optionally a number and the series for R and C. What the number means
  // depends on the code: a ratio, a deviation in dB, a resistance or a frequency. Digits depend on
  // it too: 1.2649110640673517 is shown as 1.26491, 381.1875 as 381 and 0.0016962 as 0.0017. An
  // infinite ratio stands for b = 0 and gets a sentence of its own instead of a number. Two equal
  // series are named once, different ones as R and C.
  const struct {
    Hinweis hinweis;
    const char* text;
  } faelle[] = {
      {{H::k_nicht_positiv}, "K ≤ 0: keine Schaltung angeboten"},
      {{H::hebt_nicht_an},
       "|a| ≤ |b|: der Entzerrer hebt nicht an, die Vorhalt-Stufe (Verstärkung ≥ 1) kann ihn nicht nachbilden; "
       "keine Schaltung angeboten"},
      {{H::nenner_erster_ordnung},
       "b = 0: der Nenner ist nur erster Ordnung; keine Schaltung zweiter Ordnung angeboten"},
      {{H::guete_unendlich}, "a = 0: Güte unendlich (Pol auf der imaginären Achse); keine Schaltung angeboten"},
      {{H::a_negativ_lead}, "a < 0: realisiert wird 1 + |a|·s (gleicher Betrag, minimalphasig)"},
      {{H::b_negativ_lead}, "b < 0: realisiert wird 1 + |b|·s (gleicher Betrag, stabil)"},
      {{H::b_negativ, 1.2649110640673517L},
       "b < 0: realisiert wird 1 + α·s + |b|·s² mit α = √(a² + 4·|b|) = 1.26491 (gleicher Betrag, stabil)"},
      {{H::a_negativ}, "a < 0: realisiert wird 1 + |a|·s + b·s² (gleicher Betrag, stabil)"},
      {{H::b_angehoben, 381.1875L},
       "|a|/|b| = 381 über 10: realisiert wird |b| = |a|/10, so steigt die Verstärkung oberhalb des Bandes höchstens "
       "auf 10 (20 dB)"},
      {{H::b_angehoben, std::numeric_limits<extended>::infinity()},
       "b = 0: realisiert wird |b| = |a|/10, so steigt die Verstärkung oberhalb des Bandes höchstens auf 10 (20 dB)"},
      {{H::invertierend}, "invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1"},
      {{H::teiler}, "K < 1: Spannungsteiler Ra/Rb am Eingang, K = Rb/(Ra + Rb)"},
      {{H::verstaerker}, "K > 1: nicht invertierende Verstärkerstufe U2 am Ausgang, K = 1 + R4/R3"},
      {{H::teiler_entbehrlich, -0.0069524L},
       "K weicht nur um -0.00695 dB von 1 ab: mit Entwurf „ohne Verstärkerstufe“ (K = 1) entfällt der Teiler"},
      {{H::verstaerker_entbehrlich, 0.0016962L},
       "K weicht nur um 0.0017 dB von 1 ab: mit Entwurf „ohne Verstärkerstufe“ (K = 1) entfällt die "
       "Verstärkerstufe U2"},
      {{H::r_pegel_auto, 10000.0L}, "R-Niveau automatisch: 10 kΩ, das größte mit allen Kondensatoren ≥ 100 pF"},
      {{H::r_pegel_auto_klein, 1000.0L},
       "R-Niveau automatisch: 1 kΩ, das kleinste; Kondensatoren ≥ 100 pF gibt keines von 1 kΩ bis 100 kΩ"},
      {{H::normwerte, 0.0L, Reihe::E96, Reihe::E96},
       "Normwerte E96: aus den Nachbarwerten jedes Bauteils (Kondensatoren je zwei darunter und darüber, beide "
       "Lösungen für die Widerstände) die Kombination mit dem kleinsten Fehler im Nutzband"},
      {{H::normwerte, 0.0L, Reihe::E96, Reihe::E12},
       "Normwerte R E96, C E12: aus den Nachbarwerten jedes Bauteils (Kondensatoren je zwei darunter und darüber, "
       "beide Lösungen für die Widerstände) die Kombination mit dem kleinsten Fehler im Nutzband"},
      {{H::vorverzerrt, 20e6L},
       "für GBW = 20 MHz vorverzerrt: die Bauteile geben mit diesem Operationsverstärker den kleinsten Fehler im "
       "Nutzband"},
      {{H::vorverzerrung_verworfen, 2.5e9L},
       "Vorverzerrung für GBW = 2.5 GHz verworfen: mit Normwerten war die Schaltung ohne sie besser"},
  };
  for (const auto& f : faelle) EXPECT_EQ(HinweisText(f.hinweis), f.text);
  using W = Warnungsart;
  // The value of a warning is in the base unit of its kind, farad, ohm, hertz or degrees, and the
  // text picks the prefix: 47e-15 becomes 47 fF and 0.47e-3 becomes 470 µΩ. The part's name is
  // empty where the warning concerns no single part.
  const struct {
    // The value 1.000338876e9 is printed as 1.0003 GHz; cut to three digits it would read "1 GHz
    // liegt über 1 GHz" and contradict itself.
    Warnung warnung;
    const char* text;
  } warnungen[] = {
      {{W::kondensator_unter_100pF, 47e-15L, "C2"},
       "Achtung: C2 = 47 fF unter 100 pF: Streukapazitäten und Toleranzen verschieben die Antwort"},
      {{W::widerstand_unter_100ohm, 0.47e-3L, "Ra"},
       "Achtung: Ra = 470 µΩ unter 100 Ω: Leitungs- und Kontaktwiderstände verschieben die Antwort"},
      {{W::gbw_ueber_1GHz, 44.5e9L, ""}, "Achtung: das nötige GBW, 44.5 GHz, liegt über 1 GHz"},
      {{W::gbw_ueber_1GHz, 1.000338876e9L, ""}, "Achtung: das nötige GBW, 1.0003 GHz, liegt über 1 GHz"},
      {{W::phasenrand_unter_45, 27.04L, "U1"},
       "Achtung: Phasenrand von U1 nur 27° (unter 45°): Überschwingen, Schwingneigung"},
  };
  for (const auto& w : warnungen) EXPECT_EQ(WarnungText(w.warnung), w.text);
  // The rule is a code without a number, so the 0.01 dB and the A0 in the sentence are fixed text.
  EXPECT_EQ(GbwRegelText(GbwRegel::modell_001db),
            "das kleinste GBW, mit dem der Operationsverstärker (Ein-Pol-Modell, A0 = 1e5) die Antwort im Nutzband um "
            "höchstens 0.01 dB ändert");
}

// A refused task reaches the program as std::invalid_argument with its sentence.
TEST(SchaltungTexte, RefusalsInTheirWords) {
  SchaltungsAufgabe A;
  // An ordinary order-1 task, |a|/|b| = 2/0.3 or about 6.7 and so below the bound of 10, to keep
  // the coefficients from being the reason for the refusal.
  A.ordnung = 1, A.topologie = Topologie::lead, A.k.K = 1.0L, A.k.a = 2.0L, A.k.b = 0.3L;
  // Half the lowest permitted frequency of 1 Hz.
  A.fs = 0.5L;
  try {
    SchaltungBerechnen(A);
    // Reached only if nothing was thrown; without it a task wrongly accepted would pass unnoticed.
    // An exception of another type is not caught below and fails the test too.
    ADD_FAILURE() << "f_s = 0.5 Hz taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Schaltung: f_s muss zwischen 1 Hz und 10 GHz liegen");
  }
  // These errors are constructed, not provoked. The code decides whether the sentence begins with
  // "Netzliste" or "Schaltung", and the name of the part is appended where one is given.
  EXPECT_EQ(SchaltungsFehlerText(SchaltungsFehler(Aufgabenfehler::bauteil_fehlt, "R4")),
            "Netzliste: Bauteil fehlt: R4");
  EXPECT_EQ(SchaltungsFehlerText(SchaltungsFehler(Aufgabenfehler::r_pegel)),
            "Schaltung: Widerstandsniveau muss zwischen 100 Ω und 1 MΩ liegen");
  using L = Lesefehler;
  // The reading errors are codes that do not say which input was read; the function under test
  // supplies f_s and its limits.
  const std::pair<Lesefehler, const char*> lesen[] = {
      {L::fehlt, "f_s fehlt"},
      {L::keine_zahl, "f_s ist keine Zahl"},
      {L::komma, "f_s: Dezimalpunkt \".\" statt Komma verwenden"},
      {L::zeichen, "f_s: unerwartetes Zeichen nach der Zahl"},
      {L::nicht_positiv, "f_s muss größer als 0 sein"},
      {L::bereich, "f_s muss zwischen 1 Hz und 10 GHz liegen"},
  };
  for (const auto& [fehler, text] : lesen) EXPECT_EQ(FsLesefehlerText(fehler), text);
}

TEST(SchaltungTexte, NetlistCommentsNameTheCircuitTheDesignTheNotesAndTheOpamp) {
  SchaltungsAufgabe A;
  // f_s and the band edge are not set, so the 48000 Hz and 0.5 expected below are the task's
  // defaults. The coefficients have many digits because the design line must print them
  // unshortened.
  A.ordnung = 2, A.topologie = Topologie::mfb, A.k.K = 1.0001953125L, A.k.a = 0.6705078125L, A.k.b = 1.83017578125L;
  A.reihe_r = Reihe::E96, A.reihe_c = Reihe::E24;
  // Only the operational amplifier changes between the two passes, so the first two comment lines
  // must be the same in both.
  for (bool ideal : {false, true}) {
    A.opamp_ideal = ideal;
    const Schaltung s = SchaltungEntwerfen(A);
    // The date is an argument, so a fixed one can be expected and the day of the run plays no
    // part.
    const std::vector<std::string> k = NetzlistenKommentar(A, s, "2030-01-02");
    std::vector<std::string> soll{
        "holdeq: Entzerrer 2. Ordnung, Mehrfach-Gegenkopplung (invertierend)",
        "Entwurf: Ordnung 2, K = 1.0001953125, a = 0.6705078125, b = 1.83017578125, "
        "f_max/f_s = 0.5, f_s = 48000 Hz, Reihe R E96, C E24, R-Niveau 10 kΩ, Datum 2030-01-02"};
    // The notes follow the two heading lines in the circuit's own order. Their wording is covered
    // by the first test, so here only their place matters.
    for (const std::string& h : HinweisTexte(s)) soll.push_back(h);
    // The amplifier's line closes the comments. The single-pole model names the gain-bandwidth
    // product this circuit needs, which is why it is taken from the result and not written out.
    soll.push_back(ideal ? "Operationsverstärker: ideal, spannungsgesteuerte Spannungsquelle mit Verstärkung 1e6"
                         : "Operationsverstärker: Teilschaltung opamp1p, Ein-Pol-Modell A(s) = A0/(1 + s·A0/(2π·gbw)) "
                           "mit A0 = 1e5 und gbw aus .param (benötigt: " +
                               FrequenzText(s.gbw_hz) + ")");
    EXPECT_EQ(k, soll);
    // Ties the two ways together: the complete text is the library's netlist with exactly these
    // comment lines.
    EXPECT_EQ(NetzlisteText(A, s, "2030-01-02"), Netzliste(s, soll));
    // The inverting circuit must announce its phase reversal before any other note.
    EXPECT_EQ(HinweisTexte(s).front(),
              "invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1");
  }
}

}  // namespace
}  // namespace holdeq

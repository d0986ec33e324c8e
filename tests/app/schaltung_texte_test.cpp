// The sentences made from the circuit library's codes: every note, the GBW rule, the refusals of a
// task and of f_s, and the netlist's comment lines, word for word as the window, the bill of
// materials, the design file and the refusals show them.
#include "app/schaltung_texte.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "circuit/netzliste.h"

namespace holdeq {
namespace {

TEST(SchaltungTexte, EveryNoteInItsWords) {
  using H = Hinweisart;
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
      {{H::invertierend}, "invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1"},
      {{H::teiler}, "K < 1: Spannungsteiler Ra/Rb am Eingang, K = Rb/(Ra + Rb)"},
      {{H::verstaerker}, "K > 1: nicht invertierende Verstärkerstufe U2 am Ausgang, K = 1 + R4/R3"},
      {{H::teiler_entbehrlich, -0.0069524L},
       "K weicht nur um -0.00695 dB von 1 ab: der Teiler kann entfallen, wenn dieser Fehler hinnehmbar ist"},
      {{H::verstaerker_entbehrlich, 0.0016962L},
       "K weicht nur um 0.0017 dB von 1 ab: die Verstärkerstufe kann entfallen, wenn dieser Fehler hinnehmbar ist"},
      {{H::r1_entfaellt, 0.026234L},
       "R1 entfällt (ideal 26.2 mΩ < 1 Ω): C1 liegt direkt an Masse, der Pol bei f_s/|b| entfällt; die Verstärkung "
       "steigt oberhalb des Bandes ohne Grenze, Stabilität des Operationsverstärkers prüfen"},
      {{H::verstaerkung_oberhalb, 381.1875L},
       "Verstärkung oberhalb des Bandes bis 1 + R2/R1 = 381 (51.6 dB): Stabilität des Operationsverstärkers prüfen"},
      {{H::normwerte, 0.0L, Reihe::E96},
       "Normwerte E96: Kondensatoren unter den Nachbarwerten mit dem kleinsten Fehler gewählt, Widerstände dazu "
       "berechnet und gerundet"},
  };
  for (const auto& f : faelle) EXPECT_EQ(HinweisText(f.hinweis), f.text);
  EXPECT_EQ(GbwRegelText(GbwRegel::abstand_40db),
            "GBW ≥ 100 · f · max(|1/β(f)|, |H(f)|) für 0 < f ≤ f_max·f_s und jeden Operationsverstärker: "
            "Leerlaufverstärkung GBW/f mindestens 40 dB über Rauschverstärkung 1/β und Verstärkung H der Stufe");
}

// A refused task reaches the program as std::invalid_argument with its sentence.
TEST(SchaltungTexte, RefusalsInTheirWords) {
  SchaltungsAufgabe A;
  A.ordnung = 1, A.topologie = Topologie::lead, A.K = 1.0L, A.a = 2.0L, A.b = 0.3L;
  A.fs = 0.5L;
  try {
    SchaltungBerechnen(A);
    ADD_FAILURE() << "f_s = 0.5 Hz taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Schaltung: f_s muss zwischen 1 Hz und 10 GHz liegen");
  }
  EXPECT_EQ(SchaltungsFehlerText(SchaltungsFehler(Aufgabenfehler::bauteil_fehlt, "R4")),
            "Netzliste: Bauteil fehlt: R4");
  EXPECT_EQ(SchaltungsFehlerText(SchaltungsFehler(Aufgabenfehler::r_pegel)),
            "Schaltung: Widerstandsniveau muss zwischen 100 Ω und 1 MΩ liegen");
  using L = Lesefehler;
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

TEST(SchaltungTexte, NetlistCommentsNameTheCircuitTheDesignAndTheNotes) {
  SchaltungsAufgabe A;
  A.ordnung = 2, A.topologie = Topologie::mfb, A.K = 1.0001953125L, A.a = 0.6705078125L, A.b = 1.83017578125L;
  A.reihe = Reihe::E96;
  const Schaltung s = SchaltungEntwerfen(A);
  const std::vector<std::string> k = NetzlistenKommentar(A, s, "2030-01-02");
  std::vector<std::string> soll{"holdeq: Entzerrer 2. Ordnung, Mehrfach-Gegenkopplung (invertierend)",
                                "Entwurf: Ordnung 2, K = 1.0001953125, a = 0.6705078125, b = 1.83017578125, "
                                "f_max/f_s = 0.5, f_s = 48000 Hz, Reihe E96, Datum 2030-01-02"};
  for (const std::string& h : HinweisTexte(s)) soll.push_back(h);
  soll.push_back("Operationsverstärker: spannungsgesteuerte Spannungsquelle mit Verstärkung 1e6");
  EXPECT_EQ(k, soll);
  EXPECT_EQ(NetzlisteText(A, s, "2030-01-02"), Netzliste(s, soll));
  EXPECT_EQ(HinweisTexte(s).front(), "invertierend: der Ausgang ist gegenphasig, |H| ist die des Entwurfs; K = R2/R1");
}

}  // namespace
}  // namespace holdeq

// The schematic of each kind of circuit, as golden images, and the notes in place of a circuit.
#include "chart/schaltplan.h"

#include <gtest/gtest.h>

#include <string>

#include "circuit/werttext.h"
#include "support/golden.h"

namespace holdeq {
namespace {

constexpr int kBreite = 640, kHoehe = 300;

// Sets only what tells the circuits apart; the remaining fields keep their defaults.
SchaltungsAufgabe Aufgabe(int ordnung, Topologie t, long double K, long double a, long double b) {
  SchaltungsAufgabe A;
  A.ordnung = ordnung, A.topologie = t, A.k.K = K, A.k.a = a, A.k.b = b;
  return A;  // E24, 48 kHz, 10 kΩ
}

TEST(Schaltplan, EachKindOfCircuitAsGoldenImage) {
  struct Bild {
    const char* name;
    SchaltungsAufgabe aufgabe;
    TColor linie, hintergrund;
  };
  // The lead and Sallen-Key circuits each appear with K below 1 and above 1, since the gain
  // correction changes the parts drawn. One case swaps the colours, so a fixed black or white
  // would show.
  const Bild bilder[] = {
      {"schaltplan_lead_teiler", Aufgabe(1, Topologie::lead, 0.9734375L, 2.382421875L, -0.00625L), 0x000000, 0xFFFFFF},
      {"schaltplan_lead_verstaerker", Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.0L), 0x000000, 0xFFFFFF},
      {"schaltplan_sk_verstaerker", Aufgabe(2, Topologie::sk, 1.0001953125L, 0.6705078125L, 1.83017578125L), 0xFFFFFF,
       0x000000},
      {"schaltplan_sk_teiler", Aufgabe(2, Topologie::sk, 0.98L, 0.9L, 2.05L), 0x000000, 0xFFFFFF},
      {"schaltplan_mfb", Aufgabe(2, Topologie::mfb, 1.0001953125L, 0.6705078125L, 1.83017578125L), 0x000000, 0xFFFFFF},
  };
  for (const Bild& b : bilder) {
    TCanvas c(kBreite, kHoehe);
    c.Fill(0x808080);  // outside the rectangle stays grey
    // The rectangle covers x from 10 to 630 and y from 10 to 290, so both pixels probed below lie
    // 5 pixels outside it.
    Schaltplan(c, SchaltungEntwerfen(b.aufgabe), {}, 10, 10, kBreite - 20, kHoehe - 20, b.linie, b.hintergrund);
    EXPECT_EQ(c.Pixel(5, 5), 0x808080u);
    EXPECT_EQ(c.Pixel(kBreite - 5, kHoehe - 5), 0x808080u);
    EXPECT_TRUE(test::MatchesGolden(HOLDEQ_GOLDEN_DIR, b.name, kBreite, kHoehe, c.Pixels())) << b.name;
  }
}

TEST(Schaltplan, PartsAreLabelledWithNameAndStandardValue) {
  const Schaltung s = SchaltungEntwerfen(Aufgabe(2, Topologie::mfb, 1.0L, 0.9L, 2.05L));
  TCanvas c(kBreite, kHoehe);
  TTrace trace;
  c.SetTrace(&trace);
  Schaltplan(c, s, {}, 0, 0, kBreite, kHoehe, 0x000000, 0xFFFFFF);
  // All texts are joined into one string, so the checks do not depend on the order in which the
  // parts are drawn.
  std::string texte;
  for (const auto& z : trace.Lines())
    if (z.rfind("TEXT ", 0) == 0) texte += z + "\n";
  // The opening quote ties each name to the start of a text. A space after it means that the value
  // follows in the same text; a closing quote means that the name stands alone.
  for (const char* erwartet :
       {"\"R1 ", "\"R2 ", "\"R3 ", "\"C1\"", "\"C2 ", "\"U1\"", "\"in\"", "\"out\"", "\"−\"", "\"+\""})
    EXPECT_NE(texte.find(erwartet), std::string::npos) << erwartet << "\n" << texte;
  const Bauteil* c1 = BauteilNamens(s, "C1");
  std::string wert = WertText(c1->wert, 'C');  // its own text line, below the name
  // With both quotes the value has to be a whole text, not part of a longer one.
  wert.insert(0, 1, '"'), wert.push_back('"');
  EXPECT_NE(texte.find(wert), std::string::npos) << texte;
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_EQ(c.Brush.Style, TBrushStyle::bsClear);
}

TEST(Schaltplan, WithoutACircuitTheNotesAreWritten) {
  // |a| = 0.2 is below |b| = 0.5, which the lead stage cannot realise.
  const Schaltung s = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 0.2L, 0.5L));
  ASSERT_FALSE(s.realisiert);
  TCanvas c(300, 200);
  TTrace trace;
  c.SetTrace(&trace);
  const std::string hinweis =
      "|a| ≤ |b|: der Entzerrer hebt nicht an, die Vorhalt-Stufe (Verstärkung ≥ 1) kann ihn nicht nachbilden";
  Schaltplan(c, s, {hinweis, "zweiter Hinweis"}, 0, 0, 300, 200, 0x000000, 0xFFFFFF);
  std::string texte;
  // Takes what lies between the first and the last quote and adds the space at which a line was
  // broken, so the joined lines give the notes again.
  for (const auto& z : trace.Lines())
    if (z.rfind("TEXT ", 0) == 0) texte += z.substr(z.find('"') + 1, z.rfind('"') - z.find('"') - 1) + " ";
  EXPECT_EQ(texte, hinweis + " zweiter Hinweis ");  // wrapped into lines, every word kept
  EXPECT_GT(trace.Lines().size(), 3u);
}

}  // namespace
}  // namespace holdeq

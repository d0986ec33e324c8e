/*
 * Checks the written netlist as text, without simulating it: four circuits, each with single-pole
 * and with ideal op-amps, are designed, written out and split into lines. The fixed head is
 * compared by position; from the source line on, op-amps and parts are recognised by how their
 * lines begin and compared with the Schaltung behind the text.
 */
#include "circuit/netzliste.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "circuit/werttext.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
  return z;
}

TEST(Netzliste, HasTheFormNgspiceAndTheUserExpect) {
  const SchaltungsAufgabe faelle[] = {test::Referenz1(), test::Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.3L),
                                      test::Referenz2(Topologie::sk), test::Referenz2(Topologie::mfb)};
  for (const SchaltungsAufgabe& aufgabe : faelle) {
    for (bool ideal : {false, true}) {
      SchaltungsAufgabe A = aufgabe;
      A.opamp_ideal = ideal;
      const Schaltung s = SchaltungEntwerfen(A);
      const std::string text = Netzliste(s, {"holdeq: Titel", "zweite Zeile"});
      SCOPED_TRACE(text);
      const auto z = Zeilen(text);
      ASSERT_GE(z.size(), 4u);
      // The comment lines first, the title also reading as a comment; then the op-amp model.
      EXPECT_EQ(z[0], "* holdeq: Titel");
      EXPECT_EQ(z[1], "* zweite Zeile");
      // G1 drives 1 A per volt into C1, so |V(x)| is about gbw/f and falls to 1 at gbw; R1 limits
      // the gain at DC to 100000. E1 buffers x.
      const std::vector<std::string> modell = {
          ".param gbw = " + SpiceZahl(s.gbw_modell_hz), ".subckt opamp1p p m o", "G1 0 x p m 1", "R1 x 0 100k",
          "C1 x 0 {1/(6.28318530717959*gbw)}",          "E1 o 0 x 0 1",          ".ends opamp1p"};
      // The model has seven lines, so the source stands at index 9 with it and at index 2 without.
      const std::size_t quelle = ideal ? 2 : 2 + modell.size();
      if (!ideal) {
        EXPECT_EQ(std::vector<std::string>(z.begin() + 2, z.begin() + 2 + static_cast<long>(modell.size())), modell);
      }
      EXPECT_EQ(z[quelle], "VIN in 0 AC 1");
      EXPECT_EQ(z.back(), ".end");
      EXPECT_EQ(text.back(), '\n');
      int opamps = 0;
      // Starting at the source keeps the model's own E1 from being counted as an op-amp.
      for (std::size_t i = quelle; i < z.size(); ++i) {
        EXPECT_NE(z[i].rfind(".control", 0), 0u);
        if (z[i][0] == 'E' || z[i][0] == 'X') {
          ++opamps;
          if (ideal) {
            EXPECT_EQ(z[i].substr(z[i].size() - 4), " 1e6");
          } else {
            EXPECT_EQ(z[i].substr(z[i].size() - 8), " opamp1p");
          }
        }
      }
      EXPECT_EQ(opamps, s.verstaerker ? 2 : 1);
      EXPECT_NE(text.find(" out "), std::string::npos);
      // Every part once, with its standard value.
      for (const Bauteil& b : s.bauteile) {
        int gefunden = 0;
        // Starts at the source again, since the model has an R1 and a C1 too. The space after the
        // name keeps R1 from matching R10.
        for (std::size_t i = quelle; i < z.size(); ++i)
          if (z[i].rfind(b.name + " ", 0) == 0) {
            ++gefunden;
            EXPECT_EQ(z[i].substr(z[i].rfind(' ') + 1), SpiceZahl(b.wert)) << z[i];
          }
        EXPECT_EQ(gefunden, 1) << b.name;
      }
    }
  }
}

}  // namespace
}  // namespace holdeq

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
  for (const SchaltungsAufgabe& A : faelle) {
    const Schaltung s = SchaltungEntwerfen(A);
    const std::string text = Netzliste(s, {"holdeq: Titel", "zweite Zeile"});
    SCOPED_TRACE(text);
    const auto z = Zeilen(text);
    ASSERT_GE(z.size(), 4u);
    // The comment lines first, the title also reading as a comment.
    EXPECT_EQ(z[0], "* holdeq: Titel");
    EXPECT_EQ(z[1], "* zweite Zeile");
    EXPECT_EQ(z[2], "VIN in 0 AC 1");
    EXPECT_EQ(z.back(), ".end");
    EXPECT_EQ(text.back(), '\n');
    int opamps = 0;
    for (const std::string& zeile : z) {
      EXPECT_NE(zeile.rfind(".control", 0), 0u);
      if (zeile[0] == 'E') {
        ++opamps;
        EXPECT_EQ(zeile.substr(zeile.size() - 4), " 1e6");
      }
    }
    EXPECT_EQ(opamps, s.verstaerker ? 2 : 1);
    EXPECT_NE(text.find(" out "), std::string::npos);
    // Every part once, with its standard value.
    for (const Bauteil& b : s.bauteile) {
      int gefunden = 0;
      for (const std::string& zeile : z)
        if (zeile.rfind(b.name + " ", 0) == 0) {
          ++gefunden;
          EXPECT_EQ(zeile.substr(zeile.rfind(' ') + 1), SpiceZahl(b.wert)) << zeile;
        }
      EXPECT_EQ(gefunden, 1) << b.name;
    }
  }
}

}  // namespace
}  // namespace holdeq

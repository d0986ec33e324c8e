// Helpers of the tests of the window "Schaltung": opening it by F2, and what it must show.
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/entwurfsstand.h"
#include "app/entwurfswahl.h"
#include "app/form1.h"
#include "app/schaltung_fenster.h"
#include "programm_lauf.h"

namespace holdeq::test {

// F2 in the main window; the window it opens.
inline TFormSchaltung& Oeffnen() {
  EXPECT_TRUE(Form1->UserShortCut("F2"));
  if (!FormSchaltung) throw std::logic_error("kein Fenster Schaltung");
  return *FormSchaltung;
}

// The window shows the circuit of the current design with its inputs (an order-1 design above the
// bound on |a|/|b| as the optimum within it).
inline void FolgtDemEntwurf(const TFormSchaltung& w) {
  const SchaltungsAufgabe& A = w.Aufgabe();
  EXPECT_EQ(A.ordnung, Z().ordnung);
  Entwurfsquelle quelle;
  const SchaltungsAufgabe gewaehlt = AufgabeGewaehlt(w.Eingaben(), Entwurfswahl::fenster, StandVon(Z()), &quelle);
  EXPECT_EQ(w.Quelle(), quelle);
  if (quelle == Entwurfsquelle::fenster) {
    EXPECT_EQ(A.k.K, Z().koeff[1]);
    EXPECT_EQ(A.k.a, Z().koeff[2]);
    EXPECT_EQ(A.k.b, Z().koeff[3]);
  }
  EXPECT_EQ(A.k.K, gewaehlt.k.K);
  EXPECT_EQ(A.k.a, gewaehlt.k.a);
  EXPECT_EQ(A.k.b, gewaehlt.k.b);
  EXPECT_EQ(A.fmax, Z().fmax);
  const Schaltung soll = SchaltungEntwerfen(gewaehlt);
  ASSERT_EQ(w.Ergebnis().bauteile.size(), soll.bauteile.size());
  for (std::size_t i = 0; i < soll.bauteile.size(); ++i)
    EXPECT_EQ(w.Ergebnis().bauteile[i].wert, soll.bauteile[i].wert) << soll.bauteile[i].name;
  EXPECT_EQ(w.Ergebnis().db_norm, soll.db_norm);
  EXPECT_EQ(w.Ergebnis().topologie, soll.topologie);
}

}  // namespace holdeq::test

// The column of figures of the window "Schaltung": what the circuit does with ideal op-amps and
// with the op-amp of the analysis, its tolerances, and its parts.
#include <algorithm>
#include <sstream>

#include "app/schaltung_blatt.h"
#include "app/schaltung_daten.h"
#include "circuit/werttext.h"
#include "text/text.h"

namespace holdeq {

namespace {

std::string Db(extended v) { return Zahl(v, 3) + " dB"; }
// Takes a fraction, not a percentage: 0.01 gives "1 %".
std::string Prozent(extended anteil) { return Zahl(anteil * 100.0L, 3) + " %"; }
std::string Grad(extended v) { return Zahl(v, 3) + "°"; }

// The fields are named after the first table's columns. The parts table reuses the type with the
// standard value in `ideal` and the ideal value in `norm`.
struct Tabellenzeile {
  std::string name, ideal, norm;
};

// The column offsets count from x. Returns the y of the line after the last row, where the next
// block starts.
int Tabelle(TCanvas& c, int x, int y, const std::vector<Tabellenzeile>& zeilen, int spalte2, int spalte3) {
  for (const Tabellenzeile& z : zeilen) {
    c.TextOut(x, y, z.name);
    c.TextOut(x + spalte2, y, z.ideal);
    c.TextOut(x + spalte3, y, z.norm);
    y += kBlattZeile;
  }
  return y;
}

// "C1 70 %, C2 26 %, R2 2.1 %, übrige 0.3 %": the largest share first, those under 0.5 % together.
std::string Anteile(const Schaltung& s) {
  std::vector<Anteil> a = s.anteile;
  // Sorts a copy, as s is const; being stable, it leaves parts with equal shares in their given
  // order.
  std::stable_sort(a.begin(), a.end(), [](const Anteil& x, const Anteil& y) { return x.anteil > y.anteil; });
  std::string t;
  extended rest = 0.0L;
  for (const Anteil& x : a) {
    // Shares are fractions, so 0.005 is 0.5 %. Two parts with 0.004 and 0.002 are not named but
    // add up to "übrige 0.6 %".
    if (x.anteil < 0.005L) {
      rest += x.anteil;
      continue;
    }
    t += (t.empty() ? "" : ", ") + x.name + " " + Zahl(x.anteil * 100.0L, 2) + " %";
  }
  // A remainder below 0.1 % is given as a bound, since its digits would say nothing; with no
  // remainder the phrase is left out.
  if (rest > 0.0L)
    t += Einsetzen(_(", übrige {0} %"), {rest < 0.001L ? std::string("< 0.1") : Zahl(rest * 100.0L, 1)});
  return t;
}

}  // namespace

// Splits at white space, so runs of blanks and line breaks in the text collapse to one blank.
// Empty text gives no lines. Widths are measured with the canvas's current font, which must be set
// before the call.
std::vector<std::string> Umbrechen(const TCanvas& c, const std::string& text, int breite) {
  std::vector<std::string> zeilen;
  std::istringstream woerter(text);
  std::string zeile, wort;
  while (woerter >> wort) {
    // The test for an empty line keeps a word wider than `breite` from pushing a blank line ahead
    // of itself; such a word stands unbroken on its own line and runs over.
    if (!zeile.empty() && c.TextWidth(zeile + " " + wort) > breite) {
      zeilen.push_back(zeile);
      zeile.clear();
    }
    zeile += (zeile.empty() ? "" : " ") + wort;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

int Absatz(TCanvas& c, int x, int y, const std::string& text, int breite) {
  for (const std::string& z : Umbrechen(c, text, breite)) {
    c.TextOut(x, y, z);
    y += kBlattZeile;
  }
  return y;
}

// Draws from top to bottom, each block starting at the y the one before returned, so blocks may
// appear or vanish without fixed positions. The return value is the y below the parts table.
int Zahlenspalte(TCanvas& c, int x, int y, int breite, const SchaltungsAufgabe& A, const Schaltung& s, TColor rot) {
  const std::string op =
      s.opamp_ideal ? std::string(_("OP ideal")) : Einsetzen(_("OP {0}"), {FrequenzText(s.gbw_modell_hz)});
  std::vector<Tabellenzeile> zeilen{{"", _("ideal"), _("Normwerte")}};
  if (A.ordnung == 2) {
    zeilen.push_back({"f0", FrequenzText(s.f0), FrequenzText(s.f0_norm)});
    zeilen.push_back({"Q", Zahl(s.q, 4), Zahl(s.q_norm, 4)});
  } else {
    zeilen.push_back({_("Nullstelle"), FrequenzText(s.f_null), FrequenzText(s.f_null_norm)});
    zeilen.push_back({_("Pol"), FrequenzText(s.f_pol), FrequenzText(s.f_pol_norm)});
  }
  zeilen.push_back({_("Fehler, OP ideal"), Db(s.db_ideal), Db(s.db_norm)});
  // With an ideal op-amp this row is omitted, as the one above already gives the error for that
  // case.
  if (!s.opamp_ideal) zeilen.push_back({Einsetzen(_("Fehler, {0}"), {op}), Db(s.db_op_ideal), Db(s.db_op_norm)});
  if (s.vorverzerrt) zeilen.push_back({_("  ohne Vorverzerrung"), "", Db(s.db_op_unverzerrt)});
  // The tolerance run varies the standard values: its figures stand in that column.
  zeilen.push_back({_("Monte-Carlo, Median"), "", Db(s.mc_median_db)});
  zeilen.push_back({_("Monte-Carlo, 95 %"), "", Db(s.mc_p95_db)});
  // Without a resistor that sets K there is nothing to trim, so words replace the figure.
  zeilen.push_back(
      {_("95 %, K bei DC abgeglichen"), "", s.trimmbar ? Db(s.mc_p95_getrimmt_db) : std::string(_("kein K-Widerstand"))});
  y = Tabelle(c, x, y, zeilen, 170, 280);

  y = Absatz(c, x, y,
             Einsetzen(_("Monte-Carlo: {0} Schaltungen, R ±{1}, C ±{2}, gleichverteilt, {3}"),
                       {std::to_string(A.laeufe), Prozent(A.tol_r), Prozent(A.tol_c), op}),
             breite);
  y = Absatz(c, x, y, Einsetzen(_("GBW nötig: {0}, ändert die Antwort im Band um ≤ 0.01 dB"), {FrequenzText(s.gbw_hz)}),
             breite);
  if (!s.phasenrand_grad.empty()) {
    std::string raender;
    bool knapp = false;
    for (std::size_t i = 0; i < s.phasenrand_grad.size(); ++i) {
      raender += (i ? ", U" : "U") + std::to_string(i + 1) + " " + Grad(s.phasenrand_grad[i]);
      // One margin below 45° marks the whole paragraph: 62° and 41° give "U1 62°, U2 41°" in red
      // with the warning.
      knapp |= s.phasenrand_grad[i] < 45.0L;
    }
    const TColor vorher = c.Font.Color;
    if (knapp) c.Font.Color = rot;
    y = Absatz(c, x, y,
               Einsetzen(knapp ? _("Phasenrand, {0}: {1} – unter 45°!") : _("Phasenrand, {0}: {1}"), {op, raender}),
               breite);
    // The canvas is shared with the paragraphs below, which would otherwise be drawn in red too.
    c.Font.Color = vorher;
  }
  y = Absatz(c, x, y, Einsetzen(_("Streuung trägt: {0}"), {Anteile(s)}), breite);
  // An empty `noetig` means no tolerance pair reached the target, so the sentence says so instead
  // of reading it.
  y = Absatz(c, x, y,
             s.noetig ? Einsetzen(_("Toleranzen für 95 % ≤ {0}: R ±{1}, C ±{2}"),
                                  {Db(A.ziel_db), Prozent(s.noetig->r), Prozent(s.noetig->c)})
                      : Einsetzen(_("Toleranzen für 95 % ≤ {0}: mit ±0.1 % nicht erreichbar"), {Db(A.ziel_db)}),
             breite);

  y += 8;
  std::vector<Tabellenzeile> teile{{_("Bauteil"), _("Normwert"), _("Idealwert")}};
  for (const Bauteil& b : s.bauteile)
    teile.push_back({b.name, WertText(b.wert, b.art, 4), WertText(b.ideal, b.art, 4)});
  return Tabelle(c, x, y, teile, 60, 160);
}

}  // namespace holdeq

// The column of figures of the window "Schaltung": what the circuit does with ideal op-amps and
// with the op-amp of the analysis, its tolerances, and its parts.
#include <algorithm>
#include <sstream>

#include "app/schaltung_blatt.h"
#include "app/schaltung_daten.h"
#include "circuit/werttext.h"

namespace holdeq {

namespace {

std::string Db(extended v) { return Zahl(v, 3) + " dB"; }
std::string Prozent(extended anteil) { return Zahl(anteil * 100.0L, 3) + " %"; }
std::string Grad(extended v) { return Zahl(v, 3) + "°"; }

struct Tabellenzeile {
  std::string name, ideal, norm;
};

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
  std::stable_sort(a.begin(), a.end(), [](const Anteil& x, const Anteil& y) { return x.anteil > y.anteil; });
  std::string t;
  extended rest = 0.0L;
  for (const Anteil& x : a) {
    if (x.anteil < 0.005L) {
      rest += x.anteil;
      continue;
    }
    t += (t.empty() ? "" : ", ") + x.name + " " + Zahl(x.anteil * 100.0L, 2) + " %";
  }
  if (rest > 0.0L) t += ", übrige " + (rest < 0.001L ? std::string("< 0.1") : Zahl(rest * 100.0L, 1)) + " %";
  return t;
}

}  // namespace

std::vector<std::string> Umbrechen(const TCanvas& c, const std::string& text, int breite) {
  std::vector<std::string> zeilen;
  std::istringstream woerter(text);
  std::string zeile, wort;
  while (woerter >> wort) {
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

int Zahlenspalte(TCanvas& c, int x, int y, int breite, const SchaltungsAufgabe& A, const Schaltung& s, TColor rot) {
  const std::string op = s.opamp_ideal ? "OP ideal" : "OP " + FrequenzText(s.gbw_modell_hz);
  std::vector<Tabellenzeile> zeilen{{"", "ideal", "Normwerte"}};
  if (A.ordnung == 2) {
    zeilen.push_back({"f0", FrequenzText(s.f0), FrequenzText(s.f0_norm)});
    zeilen.push_back({"Q", Zahl(s.q, 4), Zahl(s.q_norm, 4)});
  } else {
    zeilen.push_back({"Nullstelle", FrequenzText(s.f_null), FrequenzText(s.f_null_norm)});
    zeilen.push_back({"Pol", FrequenzText(s.f_pol), FrequenzText(s.f_pol_norm)});
  }
  zeilen.push_back({"Fehler, OP ideal", Db(s.db_ideal), Db(s.db_norm)});
  if (!s.opamp_ideal) zeilen.push_back({"Fehler, " + op, Db(s.db_op_ideal), Db(s.db_op_norm)});
  if (s.vorverzerrt) zeilen.push_back({"  ohne Vorverzerrung", "", Db(s.db_op_unverzerrt)});
  // The tolerance run varies the standard values: its figures stand in that column.
  zeilen.push_back({"Monte-Carlo, Median", "", Db(s.mc_median_db)});
  zeilen.push_back({"Monte-Carlo, 95 %", "", Db(s.mc_p95_db)});
  zeilen.push_back({"95 %, K bei DC abgeglichen", "", s.trimmbar ? Db(s.mc_p95_getrimmt_db) : "kein K-Widerstand"});
  y = Tabelle(c, x, y, zeilen, 170, 280);

  y = Absatz(c, x, y,
             "Monte-Carlo: " + std::to_string(A.laeufe) + " Schaltungen, R ±" + Prozent(A.tol_r) + ", C ±" +
                 Prozent(A.tol_c) + ", gleichverteilt, " + op,
             breite);
  y = Absatz(c, x, y, "GBW nötig: " + FrequenzText(s.gbw_hz) + ", ändert die Antwort im Band um ≤ 0.01 dB", breite);
  if (!s.phasenrand_grad.empty()) {
    std::string raender;
    bool knapp = false;
    for (std::size_t i = 0; i < s.phasenrand_grad.size(); ++i) {
      raender += (i ? ", U" : "U") + std::to_string(i + 1) + " " + Grad(s.phasenrand_grad[i]);
      knapp |= s.phasenrand_grad[i] < 45.0L;
    }
    const TColor vorher = c.Font.Color;
    if (knapp) c.Font.Color = rot;
    y = Absatz(c, x, y, "Phasenrand, " + op + ": " + raender + (knapp ? " – unter 45°!" : ""), breite);
    c.Font.Color = vorher;
  }
  y = Absatz(c, x, y, "Streuung trägt: " + Anteile(s), breite);
  y = Absatz(c, x, y,
             "Toleranzen für 95 % ≤ " + Db(A.ziel_db) + ": " +
                 (s.noetig ? "R ±" + Prozent(s.noetig->r) + ", C ±" + Prozent(s.noetig->c)
                           : std::string("mit ±0.1 % nicht erreichbar")),
             breite);

  y += 8;
  std::vector<Tabellenzeile> teile{{"Bauteil", "Normwert", "Idealwert"}};
  for (const Bauteil& b : s.bauteile)
    teile.push_back({b.name, WertText(b.wert, b.art, 4), WertText(b.ideal, b.art, 4)});
  return Tabelle(c, x, y, teile, 60, 160);
}

}  // namespace holdeq

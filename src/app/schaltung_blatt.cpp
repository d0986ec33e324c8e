// The canvas of the window "Schaltung": labels of the inputs, the reason for a refused f_s, the
// design, the comparison with the minimax optimum, the schematic, the parts with standard and
// ideal values, the figures and the notes.
// Colours follow the main window's scheme.
#include <algorithm>
#include <sstream>
#include <vector>

#include "app/farben.h"
#include "app/schaltung_fenster.h"
#include "app/schaltung_texte.h"
#include "chart/schaltplan.h"
#include "circuit/werttext.h"

namespace holdeq {

namespace {

constexpr int kRand = 10, kZeile = 16;
constexpr int kPlanOben = 140, kPlanHoehe = 270;
constexpr int kUnten = kPlanOben + kPlanHoehe + 10;  // top of the tables below the schematic
constexpr int kWerte = 300;                           // left edge of the figures

// `text` broken into lines no wider than `breite` pixels, at blanks.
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

// Writes `text` from (x, y) on, wrapped to `breite`; returns the y below it.
int Absatz(TCanvas& c, int x, int y, const std::string& text, int breite) {
  for (const std::string& z : Umbrechen(c, text, breite)) {
    c.TextOut(x, y, z);
    y += kZeile;
  }
  return y;
}

std::string Db(extended v) { return Zahl(v, 3) + " dB"; }
std::string Prozent(extended anteil) { return Zahl(anteil * 100.0L, 3) + " %"; }

// The label left of a control, centred on its height.
void Beschriften(TCanvas& c, const TControl& ctl, const std::string& text) {
  c.TextOut(ctl.Left - c.TextWidth(text) - 5, ctl.Top + (ctl.Height - c.TextHeight(text)) / 2, text);
}

// Parts with standard and ideal value; returns the y below the table.
int Teiletabelle(TCanvas& c, const Schaltung& s) {
  int y = kUnten;
  c.TextOut(kRand, y, "Bauteil");
  c.TextOut(kRand + 60, y, "Normwert");
  c.TextOut(kRand + 160, y, "Idealwert");
  for (const Bauteil& b : s.bauteile) {
    y += kZeile;
    c.TextOut(kRand, y, b.name);
    c.TextOut(kRand + 60, y, WertText(b.wert, b.art, 4));
    c.TextOut(kRand + 160, y, WertText(b.ideal, b.art, 4));
  }
  return y + kZeile;
}

// f0 and Q or zero and pole, ideal and standard; the in-band errors, the tolerance run and the
// op-amp. Returns the y below.
int Kenngroessen(TCanvas& c, const SchaltungsAufgabe& A, const Schaltung& s) {
  struct Tabellenzeile {
    std::string name, ideal, norm;
  };
  std::vector<Tabellenzeile> zeilen{{"", "ideal", "Normwerte"}};
  if (A.ordnung == 2) {
    zeilen.push_back({"f0", FrequenzText(s.f0), FrequenzText(s.f0_norm)});
    zeilen.push_back({"Q", Zahl(s.q, 4), Zahl(s.q_norm, 4)});
  } else {
    zeilen.push_back({"Nullstelle", FrequenzText(s.f_null), FrequenzText(s.f_null_norm)});
    zeilen.push_back({"Pol", FrequenzText(s.f_pol), FrequenzText(s.f_pol_norm)});
  }
  zeilen.push_back({"Fehler im Nutzband", Db(s.db_ideal), Db(s.db_norm)});
  // The tolerance run varies the standard values: its figures stand in that column.
  zeilen.push_back({"Monte-Carlo, Median", "", Db(s.mc_median_db)});
  zeilen.push_back({"Monte-Carlo, 95 %", "", Db(s.mc_p95_db)});
  int y = kUnten;
  for (const Tabellenzeile& z : zeilen) {
    c.TextOut(kWerte, y, z.name);
    c.TextOut(kWerte + 130, y, z.ideal);
    c.TextOut(kWerte + 240, y, z.norm);
    y += kZeile;
  }
  const int breite = TFormSchaltung::kBreite - kRand - kWerte;
  y = Absatz(c, kWerte, y,
             "Monte-Carlo: " + std::to_string(A.laeufe) + " Schaltungen, R ±" + Prozent(A.tol_r) + ", C ±" +
                 Prozent(A.tol_c) + ", gleichverteilt",
             breite);
  return Absatz(c, kWerte, y,
                "Operationsverstärker: GBW ≥ " + FrequenzText(s.gbw_hz) + " (" + GbwRegelText(s.gbw_regel) + ")",
                breite);
}

}  // namespace

void TFormSchaltung::Zeichnen() {
  const Farbschema& schema = invertiert ? kSchemaHell : kSchemaDunkel;
  const TColor text = schema.rollen.text, rot = invertiert ? 0x0000C0 : 0x4040FF;
  Color = schema.fenster;
  for (TControl* ctl : Controls()) {
    ctl->Color = Color;
    ctl->Font.Color = text;
  }
  // A refused f_s marks its field.
  if (!fs_fehler_.empty()) E_fs->Color = invertiert ? 0xC0C0FF : 0x000080;
  Repaint();

  TCanvas& c = *Canvas;
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = text;
  Beschriften(c, *E_fs, "f_s");
  Beschriften(c, *CB_reihe, "Reihe");
  Beschriften(c, *CB_tol_r, "Toleranz R ±");
  Beschriften(c, *CB_tol_c, "Toleranz C ±");
  Beschriften(c, *CB_pegel, "R-Niveau");
  Beschriften(c, *CB_entwurf, "Entwurf");
  const int breite = kBreite - 2 * kRand;
  if (!fs_fehler_.empty()) {
    c.Font.Color = rot;
    c.TextOut(kRand, 86, fs_fehler_ + " – gezeigt wird weiter die Schaltung für f_s = " + FrequenzText(aufgabe_.fs));
    c.Font.Color = text;
  }
  const SchaltungsAufgabe& A = aufgabe_;
  // Without the optimum there are no coefficients of the chosen design to show.
  const bool koeffizienten = wahl_ == Entwurfswahl::fenster || optimum_;
  c.TextOut(kRand, 104,
            "Entwurf: Ordnung " + std::to_string(A.ordnung) + ", " +
                (koeffizienten ? "K = " + Zahl(A.K, 6) + ", a = " + Zahl(A.a, 6) + ", b = " + Zahl(A.b, 6) + ", "
                               : std::string()) +
                "f_max/f_s = " + Zahl(A.fmax, 3) + "; f_s = " + FrequenzText(A.fs) + ", Reihe " +
                ReiheName(A.reihe) + ", R-Niveau " + WertText(A.r_pegel, 'R'));
  c.TextOut(kRand, 122, vergleich_);

  Schaltplan(c, schaltung_, HinweisTexte(schaltung_), kRand, kPlanOben, breite, kPlanHoehe, text, Color);
  if (!fehler_.empty()) {
    c.Font.Color = rot;
    Absatz(c, kRand + 8, kPlanOben + 8, "Keine Schaltung: " + fehler_, breite - 16);
    c.Font.Color = text;
  }
  if (!schaltung_.realisiert) return;

  int y = std::max(Teiletabelle(c, schaltung_), Kenngroessen(c, A, schaltung_)) + 8;
  c.TextOut(kRand, y, "Hinweise:");
  y += kZeile;
  for (const std::string& h : HinweisTexte(schaltung_)) y = Absatz(c, kRand, y, "– " + h, breite);
}

}  // namespace holdeq

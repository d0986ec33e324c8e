// The canvas of the window "Schaltung": labels of the inputs, the reasons for a refused f_s or
// GBW, the design, the comparison with the minimax optimum, the schematic and the notes on the
// left, the figures and the parts on the right (schaltung_zahlen.cpp).
// Colours follow the main window's scheme.
#include <algorithm>
#include <vector>

#include "app/farben.h"
#include "app/schaltung_blatt.h"
#include "app/schaltung_fenster.h"
#include "app/schaltung_texte.h"
#include "chart/schaltplan.h"
#include "circuit/werttext.h"
#include "text/text.h"

namespace holdeq {

namespace {

constexpr int kRand = 10;
constexpr int kPlanOben = 168, kPlanHoehe = 270, kPlanBreite = 600;
constexpr int kRechts = kRand + kPlanBreite + 20;  // left edge of the figures

// The label left of a control, centred on its height.
void Beschriften(TCanvas& c, const TControl& ctl, const std::string& text) {
  c.TextOut(ctl.Left - c.TextWidth(text) - 5, ctl.Top + (ctl.Height - c.TextHeight(text)) / 2, text);
}

std::string QuellenText(Entwurfsquelle q) {
  switch (q) {
    case Entwurfsquelle::fenster:
      return _("Hauptfenster");
    case Entwurfsquelle::optimum:
      return _("Minimax-Optimum");
    case Entwurfsquelle::begrenzt:
      return _("Minimax-Optimum mit |a|/|b| ≤ 10");
    case Entwurfsquelle::k1:
      return _("Minimax-Optimum mit K = 1");
    case Entwurfsquelle::muster:
      return _("Mustersuche des Hauptfensters für das Nutzband");
  }
  return "";
}

}  // namespace

void TFormSchaltung::Zeichnen() {
  const bool invertiert = stand_.invertiert;
  const Farbschema& schema = SchemaVon(invertiert);
  const TColor text = schema.rollen.text, rot = invertiert ? 0x0000C0 : 0x4040FF;
  Color = schema.fenster;
  for (TControl* ctl : Controls()) {
    ctl->Color = Color;
    ctl->Font.Color = text;
  }
  RG_topologie->Enabled = aufgabe_.ordnung == 2;  // order 1 has its one stage: nothing to choose
  // A refused f_s or GBW marks its field.
  const TColor markiert = invertiert ? 0xC0C0FF : 0x000080;
  if (!fs_fehler_.empty()) E_fs->Color = markiert;
  if (!gbw_fehler_.empty()) E_gbw->Color = markiert;
  if (!nutzband_fehler_.empty()) E_nutzband->Color = markiert;
  Repaint();

  TCanvas& c = *Canvas;
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = text;
  Beschriften(c, *E_fs, "f_s");
  Beschriften(c, *CB_reihe_r, _("Reihe R"));
  Beschriften(c, *CB_reihe_c, _("Reihe C"));
  Beschriften(c, *CB_tol_r, _("Toleranz R ±"));
  Beschriften(c, *CB_tol_c, _("Toleranz C ±"));
  Beschriften(c, *CB_pegel, _("R-Niveau"));
  Beschriften(c, *E_nutzband, _("Nutzband bis"));
  Beschriften(c, *E_gbw, "GBW");
  Beschriften(c, *CB_ziel, _("Ziel 95 % ≤"));
  Beschriften(c, *CB_entwurf, _("Entwurf"));
  const SchaltungsAufgabe& A = aufgabe_;
  std::string grund;
  if (!fs_fehler_.empty())
    grund = Einsetzen(_("{0} – gezeigt wird weiter die Schaltung für f_s = {1}"), {fs_fehler_, FrequenzText(A.fs)});
  if (!gbw_fehler_.empty())
    grund += (grund.empty() ? "" : "; ") +
             Einsetzen(_("{0} – gezeigt wird weiter die Schaltung für GBW {1}"),
                       {gbw_fehler_, A.gbw_hz ? FrequenzText(*A.gbw_hz) : std::string(_("wie nötig"))});
  if (!nutzband_fehler_.empty())
    grund += (grund.empty() ? "" : "; ") +
             Einsetzen(_("{0} – gezeigt wird weiter die Schaltung für f_max/f_s = {1}"),
                       {nutzband_fehler_, Zahl(A.fmax, 4)});
  if (!grund.empty()) {
    c.Font.Color = rot;
    c.TextOut(kRand, 114, grund);
    c.Font.Color = text;
  }
  // Without the optimum there are no coefficients of the chosen design to show.
  const bool koeffizienten = schaltung_.realisiert || wahl_ == Entwurfswahl::fenster;
  // {0} the design's source (or nothing), {1} the order, {2} the coefficients (or nothing), {3}
  // f_max/f_s, {4} f_s, {5} and {6} the series, {7} the impedance level, {8} " (automatisch)" or nothing.
  const std::string quelle = koeffizienten ? QuellenText(quelle_) + ", " : std::string();
  const std::string k = koeffizienten
                            ? "K = " + Zahl(A.k.K, 6) + ", a = " + Zahl(A.k.a, 6) + ", b = " + Zahl(A.k.b, 6) + ", "
                            : std::string();
  c.TextOut(
      kRand, 132,
      Einsetzen(_("Entwurf: {0}Ordnung {1}, {2}f_max/f_s = {3}; f_s = {4}, Reihe R {5}, C {6}, R-Niveau {7}{8}"),
                {quelle, std::to_string(A.ordnung), k, Zahl(A.fmax, 3), FrequenzText(A.fs), ReiheName(A.reihe_r),
                 ReiheName(A.reihe_c), schaltung_.realisiert ? WertText(schaltung_.r_pegel, 'R') : std::string("–"),
                 A.r_pegel ? "" : _(" (automatisch)")}));
  c.TextOut(kRand, 150, vergleich_);

  const std::vector<std::string> hinweise = HinweisTexte(schaltung_);
  Schaltplan(c, schaltung_, hinweise, kRand, kPlanOben, kPlanBreite, kPlanHoehe, text, Color);
  if (!fehler_.empty()) {
    c.Font.Color = rot;
    Absatz(c, kRand + 8, kPlanOben + 8, Einsetzen(_("Keine Schaltung: {0}"), {fehler_}), kPlanBreite - 16);
    c.Font.Color = text;
  }
  if (!schaltung_.realisiert) return;

  Zahlenspalte(c, kRechts, kPlanOben, kBreite - kRechts - kRand, A, schaltung_, rot);
  int y = kPlanOben + kPlanHoehe + 10;
  c.TextOut(kRand, y, _("Hinweise:"));
  y += kBlattZeile;
  for (const std::string& h : hinweise) y = Absatz(c, kRand, y, "– " + h, kPlanBreite);
}

}  // namespace holdeq

/*
 * Lays out four plots in a grid of two by two and draws them below a line of text.
 * FrequenzgangPlots first fills the fields the plots share, then gives each its title, range,
 * curves and, for three of them, a figure; circuit curves join only when the response holds
 * circuit values. The plots point into the response's vectors, so it must outlive them unchanged.
 */
#include "app/frequenzgang_blatt.h"

#include <algorithm>
#include <cmath>

#include "app/farben.h"
#include "text/text.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

constexpr int kRand = 10, kOben = 40;
// A cell is (1100 − 20) / 2 = 540 wide and (800 − 40 − 10) / 2 = 375 high.
constexpr int kZelleB = (kFgBreite - 2 * kRand) / 2, kZelleH = (kFgHoehe - kOben - kRand) / 2;

// The colours beyond the main window's roles: the circuit, the Monte-Carlo band, the image band.
struct Zusatzfarben {
  TColor schaltung, streu, spiegel;
};
constexpr Zusatzfarben kZusatzDunkel{0xFF80FF, 0x603060, 0x000050}, kZusatzHell{0x800080, 0xF0C8F0, 0xD8D8FF};

// Largest finite value at frequencies from `ab` on, or minus infinity if there is none. Both
// vectors are read at the same index, so f must be at least as long as y.
double Groesstes(const std::vector<double>& y, const std::vector<double>& f, double ab) {
  double m = -INFINITY;
  for (std::size_t i = 0; i < y.size(); ++i)
    if (f[i] >= ab && isfinite(y[i])) m = std::max(m, y[i]);
  return m;
}

// Largest less smallest of the first n values, with n cut to the length of y. The iterators are
// dereferenced, so y must hold a value whenever n is above 0.
double Spanne(const std::vector<double>& y, std::size_t n) {
  if (n == 0) return 0.0;
  const auto [lo, hi] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(std::min(n, y.size())));
  return *hi - *lo;
}

}  // namespace

std::array<Plot, 4> FrequenzgangPlots(const FrequenzgangSicht& s) {
  const Frequenzgang& g = *s.g;
  const Farbschema& schema = SchemaVon(s.invertiert);
  const Farbrollen& r = schema.rollen;
  const Zusatzfarben& z = s.invertiert ? kZusatzHell : kZusatzDunkel;
  const double fs = g.fs_hz, fp = g.fmax * g.fs_hz;
  const double f_erst = g.f_hz.size() > 1 ? g.f_hz[1] : fs / 1000.0;  // the log axis starts at the first step
  const bool schaltung = !g.schaltung_db.empty();
  std::array<Plot, 4> p;
  for (int i = 0; i < 4; ++i) {
    Plot& q = p[static_cast<std::size_t>(i)];
    // Column i % 2, row i / 2: plot 2 starts at x = 10, y = 40 + 375 = 415. Taking 8 off the width
    // and 6 off the height keeps neighbours apart.
    q.x = kRand + (i % 2) * kZelleB, q.y = kOben + (i / 2) * kZelleH, q.w = kZelleB - 8, q.h = kZelleH - 6;
    // A logarithmic axis cannot show 0, where the linear one starts.
    q.f = &g.f_hz, q.log = s.log, q.f_von = s.log ? f_erst : 0.0;
    q.durchlass_bis = fp, q.durchlass_name = _("Nutzband");
    q.farben = {r.text, r.gitter, r.band, z.spiegel};
    if (s.zeiger && s.zeiger->first == i) q.zeiger = s.zeiger->second;
  }
  const std::string produkt = _("Halteglied · H");
  // Counts the samples up to the band edge. This needs ascending frequencies, since Spanne takes
  // the count as a leading part of the curve.
  std::size_t im_band = 0;
  while (im_band < g.f_hz.size() && g.f_hz[im_band] <= fp) ++im_band;

  Plot& welligkeit = p[0];
  welligkeit.titel = _("Welligkeit im Nutzband, 20·log10(|G_SH|·|H|)");
  welligkeit.y_name = "dB", welligkeit.y_einheit = " dB";
  welligkeit.f_bis = fp;
  if (schaltung) welligkeit.flaechen.push_back({_("Monte-Carlo 5 … 95 %"), &g.streu_p5_db, &g.streu_p95_db, z.streu});
  welligkeit.kurven.push_back({_("Entwurf"), &g.gesamt_db, r.ges, false});
  if (schaltung) welligkeit.kurven.push_back({_("Schaltung"), &g.schaltung_db, z.schaltung, false});
  welligkeit.zusatz = Einsetzen(_("Spanne: {0} dB"), {PlotZahl(Spanne(g.gesamt_db, im_band))});

  Plot& betrag = p[1];
  betrag.titel = _("Betrag bis 2·f_s");
  betrag.y_name = "dB", betrag.y_einheit = " dB";
  betrag.f_bis = 2.0 * fs;
  betrag.y_boden = -60.0;  // the hold's zeros at multiples of f_s
  betrag.markiert_ab = 0.5 * fs, betrag.markiert_name = _("Spiegelbereich über f_s/2");
  betrag.kurven = {{"|G_SH|", &g.sh_db, r.sh, false}, {"|H|", &g.h_db, r.entz, false}, {produkt, &g.gesamt_db, r.ges, false}};
  if (schaltung) betrag.kurven.push_back({_("Schaltung"), &g.schaltung_db, z.schaltung, true});
  betrag.zusatz = Einsetzen(_("H hebt die Spiegel um bis zu {0} dB"), {PlotZahl(Groesstes(g.h_db, g.f_hz, 0.5 * fs))});

  Plot& phase = p[2];
  phase.titel = _("Phase, ohne die Verzögerung des Halteglieds um T/2");
  phase.y_name = "°", phase.y_einheit = "°";
  phase.f_bis = 0.5 * fs;
  phase.y_mindestspanne = 1.0;
  phase.kurven = {{"H", &g.h_phase_grad, r.entz, false}, {produkt + _(" (ohne T/2)"), &g.gesamt_phase_grad, r.ges, false}};
  if (schaltung) phase.kurven.push_back({_("Schaltung (ohne T/2)"), &g.schaltung_phase_grad, z.schaltung, true});

  Plot& laufzeit = p[3];
  laufzeit.titel = _("Gruppenlaufzeit");
  laufzeit.y_name = _("Abtastwerte (1/f_s)"), laufzeit.y_einheit = "";
  laufzeit.f_bis = 0.5 * fs;
  laufzeit.y_mindestspanne = 0.01;
  // One sample lasts 1e6 / fs µs: at 48000 Hz a delay of 1 on the left reads about 20.8 on the
  // right.
  laufzeit.rechts_faktor = 1e6 / fs, laufzeit.rechts_name = "µs";
  laufzeit.kurven = {{"H", &g.h_laufzeit, r.entz, false}, {produkt, &g.gesamt_laufzeit, r.ges, false}};
  laufzeit.zusatz = Einsetzen(_("Schwankung im Nutzband: {0} Abtastwerte = {1} µs"),
                              {PlotZahl(g.laufzeit_schwankung), PlotZahl(g.laufzeit_schwankung / fs * 1e6)});
  return p;
}

void FrequenzgangBlatt(TCanvas& c, const FrequenzgangSicht& s, int x_achse, int y_achse, int h_achse) {
  const Farbschema& schema = SchemaVon(s.invertiert);
  // Red is the low byte of a TColor: a dark red on the light window, a brighter one on the dark.
  const TColor text = schema.rollen.text, rot = s.invertiert ? 0x0000C0 : 0x4040FF;
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = text;
  const std::string achse = _("Frequenzachse");
  c.TextOut(x_achse - 5 - c.TextWidth(achse), y_achse + (h_achse - c.TextHeight(achse)) / 2, achse);
  // x runs along the line: the error follows 12 units after the heading, or takes its place when
  // that is empty.
  int x = x_achse + 150;
  if (!s.kopf.empty()) {
    c.TextOut(x, y_achse + 3, s.kopf);
    x += c.TextWidth(s.kopf) + 12;
  }
  if (!s.fehler.empty()) {
    c.Font.Color = rot;
    c.TextOut(x, y_achse + 3, s.fehler);
    c.Font.Color = text;
  }
  // The text above is drawn even without curves, so an error still shows. FrequenzgangPlots
  // dereferences s.g unchecked and relies on this test.
  if (!s.g || s.g->f_hz.empty()) return;
  for (const Plot& p : FrequenzgangPlots(s)) PlotZeichnen(c, p);
}

}  // namespace holdeq

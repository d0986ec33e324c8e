/*
 * Offers the scale steps as a submenu and applies a chosen one to the whole application. The menu
 * entries and a resized window both end in MassstabWechseln, which sets the scale and then tells
 * MassstabGewechselt; the check marks follow separately, through GroessenMenueMarkieren.
 */
#include "app/groesse.h"

#include <algorithm>

#include "app/massstab.h"
#include "text/text.h"

namespace holdeq {

double StartMassstab = 1.0;
std::function<void(double)> MassstabGewechselt;

namespace {

constexpr std::size_t kErsteStufe = 3;  // the steps follow Größer, Kleiner and Startgröße

// Adding 0.5 rounds to the nearest whole percent: 1.25 gives "125 %".
std::string Prozent(double s) { return std::to_string(static_cast<int>(s * 100.0 + 0.5)) + " %"; }

// Recognises the submenu by caption and entry count, so both must stay as GroessenMenue builds
// them.
TMenuItem* Untermenue(TForm& f) {
  for (TMenuItem& item : f.PopupMenu.Items)
    if (item.Items.size() == kErsteStufe + kMassstaebe.size() && item.Caption == _("Größe")) return &item;
  return nullptr;
}

}  // namespace

void GroessenMenueMarkieren(TForm& f) {
  TMenuItem* menue = Untermenue(f);
  if (!menue) return;
  for (std::size_t i = 0; i < kMassstaebe.size(); ++i)
    menue->Items[kErsteStufe + i].Checked = kMassstaebe[i] == f.Massstab();
}

void MassstabWechseln(double s) {
  // An unchanged scale ends here, without a redraw or a notification.
  if (s == Application->Massstab()) return;
  Application->MassstabSetzen(s);  // each window marks its submenu in its OnMassstab
  if (MassstabGewechselt) MassstabGewechselt(s);
}

void GroesseAnpassen(const TForm& f, int breite, int hoehe) {
  // The tighter direction decides: 1300 × 900 pixels for 800 × 600 units give 1.625 and 1.5, so
  // 1.5. The max avoids division by zero.
  const double passt = std::min(static_cast<double>(breite) / std::max(f.EinheitenBreite(), 1),
                                static_cast<double>(hoehe) / std::max(f.EinheitenHoehe(), 1));
  MassstabWechseln(GroessterMassstabBis(passt));
}

TMenuItem GroessenMenue() {
  TMenuItem menue{_("Größe"), "", nullptr};
  menue.Items = {
      {_("Größer"), "Ctrl+Plus", [](TObject*) { MassstabWechseln(MassstabSchritt(Application->Massstab(), +1)); }},
      {_("Kleiner"), "Ctrl+Minus", [](TObject*) { MassstabWechseln(MassstabSchritt(Application->Massstab(), -1)); }},
      {_("Startgröße"), "Ctrl+0", [](TObject*) { MassstabWechseln(StartMassstab); }},
  };
  for (double s : kMassstaebe) {
    TMenuItem stufe{Prozent(s), "", [s](TObject*) { MassstabWechseln(s); }};
    stufe.Checked = s == Application->Massstab();
    menue.Items.push_back(stufe);
  }
  return menue;
}

}  // namespace holdeq

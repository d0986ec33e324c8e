#include "app/form1.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "app/farben.h"
#include "app/fehlertext.h"
#include "app/frequenzgang_fenster.h"
#include "app/groesse.h"
#include "app/kontextmenue.h"
#include "app/neuzeichnen.h"
#include "app/parameter.h"
#include "app/schaltung_fenster.h"
#include "app/steuerelemente.h"
#include "app/version.h"
#include "chart/anzeigen.h"
#include "platform/format.h"
#include "text/text.h"

namespace holdeq {

TForm1* Form1 = nullptr;
TTrace* AufzeichnungBeimStart = nullptr;

namespace {

constexpr int kAbstandZumText = 4;  // pixels between a label drawn on the canvas and its control

// Checked int arithmetic of the centring: an overflow raises instead of wrapping.
int Differenz(int a, int b) {
  int r;
  if (__builtin_sub_overflow(a, b, &r)) throw std::overflow_error(_("Integer-Überlauf"));
  return r;
}

// The designed fields of each kind of control.
void Einrichten(TComboBox& c, const Steuerelement& s) {
  c.Style = s.stil;
  c.DropDownCount = s.zeilen;
  c.Items = s.liste->eintraege;
  // A list shows its start item; the edit field shows the start item's text, nothing selected.
  if (s.stil == TComboBoxStyle::csDropDownList)
    c.SetItemIndex(s.liste->start);
  else
    c.SetText(s.liste->eintraege[static_cast<std::size_t>(s.liste->start)]);
  // The combo boxes take the window colour in the design, their text the window-text colour.
  c.Color = c.Owner()->Color;
  c.Font.Color = 0x000000;
}

void Einrichten(TRadioGroup& c, const Steuerelement& s) {
  c.Caption = _(s.beschriftung);
  c.Columns = s.zeilen;
  c.Items = s.liste->eintraege;
  c.SetItemIndex(s.liste->start);
  c.Font.Color = 0x000000;
}

// The buttons keep the platform's colours.
void Einrichten(TButton& c, const Steuerelement& s) { c.Caption = _(s.knopf->beschriftung); }

int Index(const TControl& c) {
  if (const auto* box = dynamic_cast<const TComboBox*>(&c)) return box->ItemIndex();
  if (const auto* gruppe = dynamic_cast<const TRadioGroup*>(&c)) return gruppe->ItemIndex();
  return 0;
}

}  // namespace

std::string Titel() {
  const std::string datum = kAusgabedatumIso;  // YYYY-MM-DD
  // TRANSLATORS: the date of issue in the window's caption: {0} the year, {1} the month, {2} the day.
  const std::string ausgabe = Einsetzen(_("{2}.{1}.{0}"), {datum.substr(0, 4), datum.substr(5, 2), datum.substr(8, 2)});
  return Einsetzen(_("Entzerrung der Sample-and-Hold-Verzerrung          holdeq {0}          {1}"), {kVersion, ausgabe});
}

TForm1::TForm1() : TForm(kClientWidth, kClientHeight) {
  if (AufzeichnungBeimStart) Canvas->SetTrace(AufzeichnungBeimStart);
  Application->Fehlertext = &Fehlertext;  // the message box says what went wrong in the user's words
  Caption = "Form1";
  Color = 0xFFFFFF;
  for (const Steuerelement& s : kSteuerelemente) {
    std::visit(
        [&](auto feld) {
          using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*feld)>>;
          T* c = new T(this);
          this->*feld = c;
          c->Name = s.Name();
          c->Left = s.left, c->Top = s.top, c->Width = s.width, c->Height = s.height;
          c->TabOrder = s.tab;
          Einrichten(*c, s);
          c->OnClick = [this, &s, c](TObject*) { Gewaehlt(s, *c); };
        },
        s.feld);
  }
  // The band-edge list stands right of its label, which a translation may make longer; measured
  // anew at each scale, since the hinted text's width in units differs slightly between scales.
  const int fmaxEntworfen = CB_fmax->Left;
  auto fmaxPlatzieren = [this, fmaxEntworfen] {
    CB_fmax->Left = std::max(fmaxEntworfen, NutzbandTextEnde(*Canvas) + kAbstandZumText);
  };
  fmaxPlatzieren();
  ActiveControl = CB_fmax;
  OnCreate = [this](TObject* s) { FormCreate(s); };
  KontextmenueEinrichten(*this);
  PopupMenu.Items.push_back(SchaltungMenuepunkt(zustand));
  PopupMenu.Items.push_back(FrequenzgangMenuepunkt([this] { return StandVon(zustand); }));
  PopupMenu.Items.push_back(GroessenMenue());
  OnGroesse = [this](int breite, int hoehe) { GroesseAnpassen(*this, breite, hoehe); };
  OnMassstab = [this, fmaxPlatzieren](TObject*) {
    GroessenMenueMarkieren(*this);
    fmaxPlatzieren();  // where a start at this scale puts it
    // Grown or shrunk about its top left corner, kept on the screen.
    Left = std::clamp(Left, 0, std::max(0, Screen->Width - Width));
    Top = std::clamp(Top, 0, std::max(0, Screen->Height - Height));
    Neuzeichnen(zustand, *this, nullptr);  // drawn anew, designed as before
  };
}

void TForm1::FormCreate(TObject*) {
  Width = Canvas->Width() + kFrameWidth;  // 1023 × 740 at scale 1
  Height = Canvas->Height() + kFrameHeight;
  Top = Differenz(Differenz(Screen->Height, 28), Height) / 2;
  Left = Differenz(Screen->Width, Width) / 2;
  Caption = Titel();
  FarbenSetzen(zustand, *this);
  zustand.x0 = 70;
  zustand.xb = 880;
  zustand.xt = zustand.x0 + zustand.xb + 50;
  zustand.y0 = 40;
  zustand.yh = 570;
  zustand.yu = zustand.y0 + zustand.yh;
  cb_min->Top = zustand.yu - 12;
  cb_min->Left = zustand.x0 - 63;
  cb_max->Top = zustand.y0 - 10;
  cb_max->Left = zustand.x0 - 63;
  cb_min->SetItemIndex(kUntereGrenze.start);
  cb_max->SetItemIndex(kObereGrenze.start);
  CB_fo->SetItemIndex(kFrequenzende.start);
  DecimalSeparator = '.';
  Show();
  RG_Ordnung->SetItemIndex(kOrdnungen.start);
  zustand.ordnung = static_cast<byte>(kOrdnungen.Wert(kOrdnungen.start, 0.0L));
  CB_fmax->SetItemIndex(kBandkante.start);
  zustand.fmax = kBandkante.Wert(kBandkante.start, 0.0L);
  Neuzeichnen(zustand, *this);
}

void TForm1::Gewaehlt(const Steuerelement& s, TControl& Sender) {
  if (!s.setzen) {
    Close();
    return;
  }
  s.setzen(zustand, s.liste, Index(Sender));
  Neuzeichnen(zustand, *this);
}

}  // namespace holdeq

#include "app/form1.h"

#include <stdexcept>

#include "app/farben.h"
#include "app/kontextmenue.h"
#include "app/neuzeichnen.h"
#include "app/parameter.h"
#include "app/schaltung_fenster.h"
#include "app/state.h"
#include "platform/format.h"

namespace holdeq {

TForm1* Form1 = nullptr;
TTrace* AufzeichnungBeimStart = nullptr;

namespace {

// Checked int arithmetic of the centring: an overflow raises instead of wrapping.
int Differenz(int a, int b) {
  int r;
  if (__builtin_sub_overflow(a, b, &r)) throw std::overflow_error("Integer-Überlauf");
  return r;
}

}  // namespace

TForm1::TForm1() : TForm(kClientWidth, kClientHeight) {
  if (AufzeichnungBeimStart) Canvas->SetTrace(AufzeichnungBeimStart);
  Caption = "Form1";
  Color = 0xFFFFFF;

  CB_fmax = new TComboBox(this);
  CB_fmax->Name = kBandkante.name;
  CB_fmax->Left = 220, CB_fmax->Top = 683, CB_fmax->Width = 57, CB_fmax->Height = 21;
  CB_fmax->Style = TComboBoxStyle::csDropDownList;
  CB_fmax->DropDownCount = 10;
  CB_fmax->Items = kBandkante.eintraege;
  CB_fmax->SetItemIndex(kBandkante.start);
  CB_fmax->TabOrder = 0;

  Button1 = new TButton(this);
  Button1->Name = kBeenden.name;
  Button1->Left = 920, Button1->Top = 675, Button1->Width = 75, Button1->Height = 25;
  Button1->Caption = kBeenden.beschriftung;
  Button1->TabOrder = 1;

  RG_Ordnung = new TRadioGroup(this);
  RG_Ordnung->Name = kOrdnungen.name;
  RG_Ordnung->Left = 680, RG_Ordnung->Top = 664, RG_Ordnung->Width = 121, RG_Ordnung->Height = 41;
  RG_Ordnung->Caption = "   Entzerrer-Ordnung   ";
  RG_Ordnung->Columns = 2;
  RG_Ordnung->Items = kOrdnungen.eintraege;
  RG_Ordnung->SetItemIndex(kOrdnungen.start);
  RG_Ordnung->TabOrder = 2;

  B_invertieren = new TButton(this);
  B_invertieren->Name = kInvertieren.name;
  B_invertieren->Left = 824, B_invertieren->Top = 675, B_invertieren->Width = 75, B_invertieren->Height = 25;
  B_invertieren->Caption = kInvertieren.beschriftung;
  B_invertieren->TabOrder = 3;

  cb_max = new TComboBox(this);
  cb_max->Name = kObereGrenze.name;
  cb_max->Left = 5, cb_max->Top = 96, cb_max->Width = 57, cb_max->Height = 21;
  cb_max->Style = TComboBoxStyle::csDropDownList;
  cb_max->DropDownCount = 8;
  cb_max->Items = kObereGrenze.eintraege;
  cb_max->SetItemIndex(kObereGrenze.start);
  cb_max->TabOrder = 4;

  cb_min = new TComboBox(this);
  cb_min->Name = kUntereGrenze.name;
  cb_min->Left = 5, cb_min->Top = 504, cb_min->Width = 57, cb_min->Height = 21;
  cb_min->Style = TComboBoxStyle::csDropDownList;
  cb_min->DropDownCount = 10;
  cb_min->Items = kUntereGrenze.eintraege;
  cb_min->SetItemIndex(kUntereGrenze.start);
  cb_min->TabOrder = 5;

  CB_fo = new TComboBox(this);
  CB_fo->Name = kFrequenzende.name;
  CB_fo->Left = 918, CB_fo->Top = 616, CB_fo->Width = 50, CB_fo->Height = 21;
  CB_fo->Style = TComboBoxStyle::csDropDown;
  CB_fo->DropDownCount = 8;
  CB_fo->Items = kFrequenzende.eintraege;
  CB_fo->SetText(" 0.500");
  CB_fo->TabOrder = 6;

  // The combo boxes take the window colour in the design, their text the window-text colour;
  // the buttons keep the platform's colours.
  for (TComboBox* box : {CB_fmax, cb_max, cb_min, CB_fo}) {
    box->Color = Color;
    box->Font.Color = 0x000000;
  }
  RG_Ordnung->Font.Color = 0x000000;
  ActiveControl = CB_fmax;

  OnCreate = [this](TObject* s) { FormCreate(s); };
  CB_fmax->OnClick = [this](TObject* s) { CB_fmaxClick(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  RG_Ordnung->OnClick = [this](TObject* s) { RG_OrdnungClick(s); };
  B_invertieren->OnClick = [this](TObject* s) { B_invertierenClick(s); };
  cb_max->OnClick = [this](TObject* s) { cb_maxClick(s); };
  cb_min->OnClick = [this](TObject* s) { cb_minClick(s); };
  CB_fo->OnClick = [this](TObject* s) { CB_foClick(s); };
  KontextmenueEinrichten(*this);
  PopupMenu.Items.push_back(SchaltungMenuepunkt());
}

void TForm1::FormCreate(TObject*) {
  Width = 1023;
  Height = 740;
  Top = Differenz(Differenz(Screen->Height, 28), Height) / 2;
  Left = Differenz(Screen->Width, Width) / 2;
  Caption = kTitel;
  FarbenSetzen();
  x0 = 70;
  xb = 880;
  xt = x0 + xb + 50;
  y0 = 40;
  yh = 570;
  yu = y0 + yh;
  cb_min->Top = yu - 12;
  cb_min->Left = x0 - 63;
  cb_max->Top = y0 - 10;
  cb_max->Left = x0 - 63;
  cb_min->SetItemIndex(kUntereGrenze.start);
  cb_max->SetItemIndex(kObereGrenze.start);
  CB_fo->SetItemIndex(kFrequenzende.start);
  DecimalSeparator = '.';
  Show();
  RG_Ordnung->SetItemIndex(kOrdnungen.start);
  ordnung = static_cast<byte>(kOrdnungen.Wert(kOrdnungen.start, 0.0L));
  CB_fmax->SetItemIndex(kBandkante.start);
  fmax = kBandkante.Wert(kBandkante.start, 0.0L);
  Neuzeichnen();
}

void TForm1::CB_fmaxClick(TObject*) {
  fmax = kBandkante.Wert(CB_fmax->ItemIndex(), fmax);
  Neuzeichnen();
}

void TForm1::Button1Click(TObject*) { Close(); }

void TForm1::RG_OrdnungClick(TObject*) {
  ordnung = static_cast<byte>(kOrdnungen.Wert(RG_Ordnung->ItemIndex(), ordnung));
  Neuzeichnen();
}

void TForm1::B_invertierenClick(TObject*) {
  invertiert = !invertiert;
  Neuzeichnen();
}

void TForm1::cb_maxClick(TObject*) {
  gmax = kObereGrenze.Wert(cb_max->ItemIndex(), gmax);
  Neuzeichnen();
}

void TForm1::cb_minClick(TObject*) {
  gmin = kUntereGrenze.Wert(cb_min->ItemIndex(), gmin);
  Neuzeichnen();
}

void TForm1::CB_foClick(TObject*) {
  fo = kFrequenzende.Wert(CB_fo->ItemIndex(), fo);
  Neuzeichnen();
}

}  // namespace holdeq

#include "app/form1.h"

#include <stdexcept>

#include "app/farben.h"
#include "app/state.h"
#include "chart/neuzeichnen.h"
#include "platform/format.h"

namespace holdeq {

TForm1* Form1 = nullptr;
TTrace* AufzeichnungBeimStart = nullptr;

namespace {

template <std::size_t N>
std::vector<std::string> Liste(const std::array<std::string, N>& a) {
  return {a.begin(), a.end()};
}

// Checked int arithmetic of the centring: an overflow raises instead of wrapping.
int Differenz(int a, int b) {
  int r;
  if (__builtin_sub_overflow(a, b, &r)) throw std::overflow_error("Integer-Überlauf");
  return r;
}

// A value from a handler's table, or the old value for an index outside it.
template <std::size_t N>
extended Tabellenwert(const extended (&tabelle)[N], int index, extended bisher) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? tabelle[index] : bisher;
}

constexpr extended kWerteMax[] = {2.5L, 2.0L, 1.8L, 1.6L, 1.4L, 1.2L, 1.1L, 1.05L, 1.01L};
constexpr extended kWerteMin[] = {0.99L, 0.95L, 0.9L, 0.8L, 0.6L, 0.4L, 0.2L, 0.0L};
constexpr extended kWerteFo[] = {1.0L, 0.5L, 0.25L};

}  // namespace

TForm1::TForm1() {
  if (AufzeichnungBeimStart) Canvas->SetTrace(AufzeichnungBeimStart);
  Caption = "Form1";
  Color = 0xFFFFFF;

  CB_fmax = new TComboBox(this);
  CB_fmax->Name = "CB_fmax";
  CB_fmax->Left = 220, CB_fmax->Top = 683, CB_fmax->Width = 57, CB_fmax->Height = 21;
  CB_fmax->Style = TComboBoxStyle::csDropDownList;
  CB_fmax->DropDownCount = 10;
  CB_fmax->Items = Liste(kItemsFmax);
  CB_fmax->SetItemIndex(0);
  CB_fmax->TabOrder = 0;

  Button1 = new TButton(this);
  Button1->Name = "Button1";
  Button1->Left = 920, Button1->Top = 675, Button1->Width = 75, Button1->Height = 25;
  Button1->Caption = "Beenden";
  Button1->TabOrder = 1;

  RG_Ordnung = new TRadioGroup(this);
  RG_Ordnung->Name = "RG_Ordnung";
  RG_Ordnung->Left = 680, RG_Ordnung->Top = 664, RG_Ordnung->Width = 121, RG_Ordnung->Height = 41;
  RG_Ordnung->Caption = "   Entzerrer-Ordnung   ";
  RG_Ordnung->Columns = 2;
  RG_Ordnung->Items = Liste(kItemsOrdnung);
  RG_Ordnung->SetItemIndex(0);
  RG_Ordnung->TabOrder = 2;

  B_invertieren = new TButton(this);
  B_invertieren->Name = "B_invertieren";
  B_invertieren->Left = 824, B_invertieren->Top = 675, B_invertieren->Width = 75, B_invertieren->Height = 25;
  B_invertieren->Caption = "Invertieren";
  B_invertieren->TabOrder = 3;

  cb_max = new TComboBox(this);
  cb_max->Name = "cb_max";
  cb_max->Left = 5, cb_max->Top = 96, cb_max->Width = 57, cb_max->Height = 21;
  cb_max->Style = TComboBoxStyle::csDropDownList;
  cb_max->DropDownCount = 8;
  cb_max->Items = Liste(kItemsMax);
  cb_max->SetItemIndex(1);
  cb_max->TabOrder = 4;

  cb_min = new TComboBox(this);
  cb_min->Name = "cb_min";
  cb_min->Left = 5, cb_min->Top = 504, cb_min->Width = 57, cb_min->Height = 21;
  cb_min->Style = TComboBoxStyle::csDropDownList;
  cb_min->DropDownCount = 10;
  cb_min->Items = Liste(kItemsMin);
  cb_min->SetItemIndex(7);
  cb_min->TabOrder = 5;

  CB_fo = new TComboBox(this);
  CB_fo->Name = "CB_fo";
  CB_fo->Left = 918, CB_fo->Top = 616, CB_fo->Width = 50, CB_fo->Height = 21;
  CB_fo->Style = TComboBoxStyle::csDropDown;
  CB_fo->DropDownCount = 8;
  CB_fo->Items = Liste(kItemsFo);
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
  cb_min->SetItemIndex(7);
  cb_max->SetItemIndex(1);
  CB_fo->SetItemIndex(1);
  DecimalSeparator = '.';
  Show();
  RG_Ordnung->SetItemIndex(0);
  ordnung = 1;
  CB_fmax->SetItemIndex(0);
  fmax = 0.5L;
  Neuzeichnen();
}

void TForm1::CB_fmaxClick(TObject*) {
  // The index converted exactly, times the extended nearest 0.05, taken from 0.5: each step rounded.
  const extended schritt = static_cast<extended>(CB_fmax->ItemIndex()) * 0.05L;
  fmax = 0.5L - schritt;
  Neuzeichnen();
}

void TForm1::Button1Click(TObject*) { Close(); }

void TForm1::RG_OrdnungClick(TObject*) {
  if (RG_Ordnung->ItemIndex() == 0) ordnung = 1;
  if (RG_Ordnung->ItemIndex() == 1) ordnung = 2;
  Neuzeichnen();
}

void TForm1::B_invertierenClick(TObject*) {
  invertiert = !invertiert;
  Neuzeichnen();
}

void TForm1::cb_maxClick(TObject*) {
  gmax = Tabellenwert(kWerteMax, cb_max->ItemIndex(), gmax);
  Neuzeichnen();
}

void TForm1::cb_minClick(TObject*) {
  gmin = Tabellenwert(kWerteMin, cb_min->ItemIndex(), gmin);
  Neuzeichnen();
}

void TForm1::CB_foClick(TObject*) {
  fo = Tabellenwert(kWerteFo, CB_fo->ItemIndex(), fo);
  Neuzeichnen();
}

}  // namespace holdeq

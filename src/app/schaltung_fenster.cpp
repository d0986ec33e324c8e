#include "text/text.h"
#include "app/schaltung_fenster.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/form1.h"
#include "circuit/netzliste.h"
#include "platform/datei.h"

namespace holdeq {

TFormSchaltung* FormSchaltung = nullptr;

namespace {

struct Wahl {
  const char* text;
  extended wert;
};
constexpr std::array<Reihe, 5> kReihen{Reihe::E12, Reihe::E24, Reihe::E48, Reihe::E96, Reihe::exakt};
constexpr std::array<Wahl, 5> kTolR{
    {{"0.1 %", 0.001L}, {"0.5 %", 0.005L}, {"1 %", 0.01L}, {"2 %", 0.02L}, {"5 %", 0.05L}}};
constexpr std::array<Wahl, 5> kTolC{{{"1 %", 0.01L}, {"2 %", 0.02L}, {"5 %", 0.05L}, {"10 %", 0.1L}, {"20 %", 0.2L}}};
constexpr std::array<Wahl, 7> kPegel{{{"1 kΩ", 1e3L}, {"2.2 kΩ", 2.2e3L}, {"4.7 kΩ", 4.7e3L}, {"10 kΩ", 1e4L},
                                      {"22 kΩ", 2.2e4L}, {"47 kΩ", 4.7e4L}, {"100 kΩ", 1e5L}}};
constexpr std::array<Topologie, 2> kTopologien{Topologie::sk, Topologie::mfb};

template <std::size_t N>
std::vector<std::string> Texte(const std::array<Wahl, N>& liste) {
  std::vector<std::string> t;
  for (const Wahl& w : liste) t.push_back(w.text);
  return t;
}

TComboBox* Liste(TForm* f, const char* name, int left, int width, std::vector<std::string> items, int start, int tab) {
  auto* cb = new TComboBox(f);
  cb->Name = name;
  cb->Left = left, cb->Top = 10, cb->Width = width, cb->Height = 21;
  cb->Style = TComboBoxStyle::csDropDownList;
  cb->Items = std::move(items);
  cb->DropDownCount = static_cast<int>(cb->Items.size());
  cb->SetItemIndex(start);
  cb->TabOrder = tab;
  return cb;
}

TButton* Knopf(TForm* f, const char* name, const char* caption, int left, int tab) {
  auto* b = new TButton(f);
  b->Name = name;
  b->Caption = caption;
  b->Left = left, b->Top = 46, b->Width = 140, b->Height = 25;
  b->TabOrder = tab;
  return b;
}

}  // namespace

TFormSchaltung::TFormSchaltung() : TForm(kBreite, kHoehe) {
  Caption = "Schaltung";
  E_fs = new TEdit(this);
  E_fs->Name = "E_fs";
  E_fs->Left = 32, E_fs->Top = 10, E_fs->Width = 80, E_fs->Height = 21;
  E_fs->SetText("48");
  E_fs->TabOrder = 0;
  CB_einheit = Liste(this, "CB_einheit", 116, 52, {"Hz", "kHz", "MHz"}, 1, 1);  // as FsLesen knows them
  std::vector<std::string> reihen;
  for (Reihe r : kReihen) reihen.push_back(ReiheName(r));
  CB_reihe = Liste(this, "CB_reihe", 222, 62, reihen, 1, 2);
  CB_tol_r = Liste(this, "CB_tol_r", 372, 62, Texte(kTolR), 2, 3);
  CB_tol_c = Liste(this, "CB_tol_c", 506, 62, Texte(kTolC), 2, 4);
  CB_pegel = Liste(this, "CB_pegel", 630, 70, Texte(kPegel), 3, 5);
  RG_topologie = new TRadioGroup(this);
  RG_topologie->Name = "RG_topologie";
  RG_topologie->Left = 10, RG_topologie->Top = 38, RG_topologie->Width = 300, RG_topologie->Height = 41;
  RG_topologie->Caption = " Topologie (Ordnung 2) ";
  RG_topologie->Columns = 2;
  RG_topologie->Items = {"Sallen-Key", "MFB (invertierend)"};
  RG_topologie->SetItemIndex(0);
  RG_topologie->TabOrder = 6;
  CB_entwurf = Liste(this, "CB_entwurf", 370, 140, {"Hauptfenster", "Minimax-Optimum"}, 0, 7);
  CB_entwurf->Top = 48;  // level with the buttons
  B_netzliste = Knopf(this, "B_netzliste", "Netzliste speichern …", 520, 8);
  B_stueckliste = Knopf(this, "B_stueckliste", "Stückliste kopieren", 670, 9);

  OnCreate = [this](TObject*) { FormCreate(); };
  E_fs->OnChange = [this](TObject*) { FsGeaendert(); };
  CB_einheit->OnClick = [this](TObject*) { FsGeaendert(); };
  for (TControl* c : std::initializer_list<TControl*>{CB_reihe, CB_tol_r, CB_tol_c, CB_pegel, RG_topologie, CB_entwurf})
    c->OnClick = [this](TObject*) { EingabenGeaendert(); };
  B_netzliste->OnClick = [this](TObject*) { NetzlisteSpeichern(); };
  B_stueckliste->OnClick = [this](TObject*) { StuecklisteKopieren(); };
}

TFormSchaltung::~TFormSchaltung() {
  if (FormSchaltung == this) FormSchaltung = nullptr;
}

void TFormSchaltung::FormCreate() {
  // Beside the main window where the screen has room, else against the screen's right edge.
  const int rechts = Form1->Left + Form1->Width;
  Left = rechts + Width <= Screen->Width ? rechts : std::max(0, Screen->Width - Width);
  Top = std::clamp(Form1->Top, 0, std::max(0, Screen->Height - Height));
  Show();
}

void TFormSchaltung::Folgen(const Entwurfsstand& stand) {
  stand_ = stand;
  Neu();
}

void TFormSchaltung::FsGeaendert() {
  const Gelesen<extended> fs = FsLesen(E_fs->Text(), CB_einheit->Text());
  fs_fehler_ = fs.grund;
  if (!fs.ok) {
    Zeichnen();  // the field marked and the reason shown; the circuit stays
    return;
  }
  eingaben_.fs = fs.wert;
  Neu();
}

void TFormSchaltung::EingabenGeaendert() {
  eingaben_.reihe = kReihen[static_cast<std::size_t>(CB_reihe->ItemIndex())];
  eingaben_.tol_r = kTolR[static_cast<std::size_t>(CB_tol_r->ItemIndex())].wert;
  eingaben_.tol_c = kTolC[static_cast<std::size_t>(CB_tol_c->ItemIndex())].wert;
  eingaben_.r_pegel = kPegel[static_cast<std::size_t>(CB_pegel->ItemIndex())].wert;
  eingaben_.topologie = kTopologien[static_cast<std::size_t>(RG_topologie->ItemIndex())];
  wahl_ = CB_entwurf->ItemIndex() == 1 ? Entwurfswahl::optimum : Entwurfswahl::fenster;
  Neu();
}

const Schaltung& TFormSchaltung::Vorhanden() const {
  if (!fs_fehler_.empty()) throw std::runtime_error(fs_fehler_);
  if (!fehler_.empty()) throw std::runtime_error("keine Schaltung: " + fehler_);
  if (!schaltung_.realisiert)
    throw std::runtime_error("keine Schaltung: " + (schaltung_.hinweise.empty() ? "" : schaltung_.hinweise.front()));
  return schaltung_;
}

void TFormSchaltung::NetzlisteSpeichern() {
  const Schaltung& s = Vorhanden();
  TSaveDialog dialog;
  dialog.Title = "Netzliste speichern";
  dialog.Filter = {{"SPICE-Netzliste", "*.cir"}};
  dialog.FileName = "holdeq-n" + std::to_string(aufgabe_.ordnung) + "-" + TopologieName(s.topologie) + "-" +
                    ReiheName(aufgabe_.reihe) + ".cir";
  if (!dialog.Execute()) return;
  WriteWholeFile(dialog.FileName, Netzliste(aufgabe_, s, HeutigesDatum()));
  dialog.Saved();
}

void TFormSchaltung::StuecklisteKopieren() { Clipboard->SetAsText(Stueckliste(Vorhanden())); }

void SchaltungOeffnen(const Entwurfsstand& stand) {
  if (!FormSchaltung)
    Application->CreateForm(FormSchaltung);
  else
    FormSchaltung->Show();
  FormSchaltung->Folgen(stand);
}

namespace {

// Runs `folgen` on the open window; what it raises goes to the error message box.
void Gefangen(const std::function<void(TFormSchaltung&)>& folgen) {
  if (!FormSchaltung) return;
  try {
    folgen(*FormSchaltung);
  } catch (const std::exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(std::runtime_error(_("Unbekannter Fehler")));
  }
}

}  // namespace

void SchaltungFolgen(const Entwurfsstand& stand) {
  Gefangen([&stand](TFormSchaltung& w) { w.Folgen(stand); });
}

void TFormSchaltung::OptimumFertig() {
  Gefangen([](TFormSchaltung& w) {
    if (!w.fragt_) w.Neu();
  });
}

void SchaltungInEntwurf(nlohmann::ordered_json& entwurf) {
  if (!FormSchaltung || !FormSchaltung->Visible()) return;
  // The design file's optimum was computed now where it was not yet known: the window takes it.
  if (FormSchaltung->Wahl() == Entwurfswahl::optimum && !FormSchaltung->Fehler().empty()) FormSchaltung->Neu();
  if (!FormSchaltung->FsFehler().empty() || !FormSchaltung->Fehler().empty()) return;
  entwurf["circuit"] = SchaltungJson(FormSchaltung->Aufgabe(), FormSchaltung->Ergebnis());
}

TMenuItem SchaltungMenuepunkt(const Zustand& zustand) {
  return {"Schaltung …", "F2", [&zustand](TObject*) { SchaltungOeffnen(StandVon(zustand)); }};
}

}  // namespace holdeq

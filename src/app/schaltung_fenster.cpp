/*
 * Builds the controls of the circuit window, turns their settings into the inputs of a circuit and
 * hands the result out as netlist, bill of materials or JSON. Lists and radio buttons are taken at
 * once by EingabenGeaendert, typed fields through Getippt and its pause timers; valid settings end
 * in Neu. The circuit is computed by rechnung_ off the event loop and comes back through Zeigen,
 * so whatever hands it out calls Nachholen first. The free functions at the end reach the window
 * through the global FormSchaltung and must cope with it being null.
 */
#include "text/text.h"
#include "app/schaltung_fenster.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/form1.h"
#include "app/frequenzgang_fenster.h"
#include "app/groesse.h"
#include "app/meldung.h"
#include "app/platzierung.h"
#include "app/schaltung_texte.h"
#include "platform/backend.h"
#include "platform/datei.h"

namespace holdeq {

TFormSchaltung* FormSchaltung = nullptr;

namespace {

// One entry of a list: the text shown and the number it stands for. The position in the array is
// also the item index, so entries may be reordered only together with the start index given in the
// constructor.
struct Wahl {
  const char* text;
  extended wert;
};
// Indexed by the item index of both series lists; start index 1 is E24, the default of
// SchaltungsEingaben.
constexpr std::array<Reihe, 5> kReihen{Reihe::E12, Reihe::E24, Reihe::E48, Reihe::E96, Reihe::exakt};
constexpr std::array<Wahl, 5> kTolR{
    {{"0.1 %", 0.001L}, {"0.5 %", 0.005L}, {"1 %", 0.01L}, {"2 %", 0.02L}, {"5 %", 0.05L}}};
constexpr std::array<Wahl, 5> kTolC{{{"1 %", 0.01L}, {"2 %", 0.02L}, {"5 %", 0.05L}, {"10 %", 0.1L}, {"20 %", 0.2L}}};
// 0: automatic, the level following f_s.
constexpr std::array<Wahl, 8> kPegel{{{N_("automatisch"), 0.0L},
                                      {"1 kΩ", 1e3L},
                                      {"2.2 kΩ", 2.2e3L},
                                      {"4.7 kΩ", 4.7e3L},
                                      {"10 kΩ", 1e4L},
                                      {"22 kΩ", 2.2e4L},
                                      {"47 kΩ", 4.7e4L},
                                      {"100 kΩ", 1e5L}}};
constexpr std::array<Wahl, 6> kZiel{
    {{"0.01 dB", 0.01L}, {"0.02 dB", 0.02L}, {"0.05 dB", 0.05L}, {"0.1 dB", 0.1L}, {"0.2 dB", 0.2L}, {"0.5 dB", 0.5L}}};
// Same order as the items of RG_topologie: 0 is Sallen-Key, 1 is MFB.
constexpr std::array<Topologie, 2> kTopologien{Topologie::sk, Topologie::mfb};
// Same order as the items of CB_entwurf, which are written out separately in the constructor; a
// design added here needs its text there at the same place.
constexpr std::array<Entwurfswahl, 3> kEntwuerfe{Entwurfswahl::fenster, Entwurfswahl::optimum, Entwurfswahl::k1};

// Gives the texts untranslated, which suits numbers with units; a word among them has to be
// translated by the caller, as for kPegel.
template <std::size_t N>
std::vector<std::string> Texte(const std::array<Wahl, N>& liste) {
  std::vector<std::string> t;
  for (const Wahl& w : liste) t.push_back(w.text);
  return t;
}

// `start` must be a valid index into `items`, because EingabenGeaendert uses the selection
// unchecked as an index into the tables above.
TComboBox* Liste(TForm* f, const char* name, int left, int top, int width, std::vector<std::string> items, int start,
                 int tab) {
  auto* cb = new TComboBox(f);
  cb->Name = name;
  cb->Left = left, cb->Top = top, cb->Width = width, cb->Height = 21;
  cb->Style = TComboBoxStyle::csDropDownList;
  cb->Items = std::move(items);
  // Room for every item, so that the list opens without scrolling.
  cb->DropDownCount = static_cast<int>(cb->Items.size());
  cb->SetItemIndex(start);
  cb->TabOrder = tab;
  return cb;
}

TEdit* Eingabefeld(TForm* f, const char* name, int left, int top, const char* text, int tab) {
  auto* e = new TEdit(f);
  e->Name = name;
  e->Left = left, e->Top = top, e->Width = 70, e->Height = 21;
  e->SetText(text);
  e->TabOrder = tab;
  return e;
}

// Both buttons share the row at 76 and differ in `left`: at 810 and 960 with a width of 140 they
// leave a gap of 10 and end at 1100, inside kBreite = 1110.
TButton* Knopf(TForm* f, const char* name, const char* caption, int left, int tab) {
  auto* b = new TButton(f);
  b->Name = name;
  b->Caption = caption;
  b->Left = left, b->Top = 76, b->Width = 140, b->Height = 25;
  b->TabOrder = tab;
  return b;
}

}  // namespace

// The start values set here must agree with the defaults of SchaltungsEingaben, since the
// constructor does not read the controls back: "48" with unit index 1 (kHz) is fs = 48000, index 2
// of kTolR is 0.01, index 2 of kTolC and of kZiel is 0.05. A default changed on one side alone
// would show one value and compute with another until an input changes. The handlers are attached
// last, so filling the controls cannot set them off.
TFormSchaltung::TFormSchaltung()
    : TForm(kBreite, kHoehe), rechnung_(&Rechnen, [this](Ansicht&& a) { Zeigen(std::move(a)); }) {
  Caption = _("Schaltung");
  // First row: f_s and the parts; second: the op-amp, the target, the design; third: the topology.
  E_fs = Eingabefeld(this, "E_fs", 32, 10, "48", 0);
  E_fs->Width = 80;
  CB_einheit = Liste(this, "CB_einheit", 116, 10, 52, {"Hz", "kHz", "MHz"}, 1, 1);  // as FsLesen knows them
  std::vector<std::string> reihen;
  for (Reihe r : kReihen) reihen.push_back(ReiheName(r));
  CB_reihe_r = Liste(this, "CB_reihe_r", 236, 10, 62, reihen, 1, 2);
  CB_reihe_c = Liste(this, "CB_reihe_c", 356, 10, 62, reihen, 1, 3);
  CB_tol_r = Liste(this, "CB_tol_r", 506, 10, 62, Texte(kTolR), 2, 4);
  CB_tol_c = Liste(this, "CB_tol_c", 656, 10, 62, Texte(kTolC), 2, 5);
  std::vector<std::string> pegel = Texte(kPegel);
  pegel[0] = _(kPegel[0].text);  // "automatisch"; the levels are numbers
  CB_pegel = Liste(this, "CB_pegel", 780, 10, 100, pegel, 0, 6);
  // Drawn in the first row, but with tab orders 15 and 16 it is reached after the two buttons.
  E_nutzband = Eingabefeld(this, "E_nutzband", 974, 10, "", 15);
  CB_nutzband_einheit = Liste(this, "CB_nutzband_einheit", 1048, 10, 52, {"Hz", "kHz", "MHz"}, 1, 16);
  E_gbw = Eingabefeld(this, "E_gbw", 42, 40, "", 7);
  CB_gbw_einheit = Liste(this, "CB_gbw_einheit", 116, 40, 52, {"kHz", "MHz", "GHz"}, 1, 8);  // as GbwFeldLesen
  CB_vorverzerrung = Liste(this, "CB_vorverzerrung", 176, 40, 150, {_("für GBW vorverzerrt"), _("nicht vorverzerrt")}, 0, 9);
  CB_ziel = Liste(this, "CB_ziel", 420, 40, 80, Texte(kZiel), 2, 10);
  CB_entwurf = Liste(this, "CB_entwurf", 560, 40, 200,
                     {_("Hauptfenster"), _("Minimax-Optimum"), _("ohne Verstärkerstufe (K = 1)")}, 0, 11);
  RG_topologie = new TRadioGroup(this);
  RG_topologie->Name = "RG_topologie";
  RG_topologie->Left = 10, RG_topologie->Top = 68, RG_topologie->Width = 300, RG_topologie->Height = 41;
  RG_topologie->Caption = _(" Topologie (Ordnung 2) ");
  RG_topologie->Columns = 2;
  RG_topologie->Items = {"Sallen-Key", _("MFB (invertierend)")};
  RG_topologie->SetItemIndex(0);
  RG_topologie->TabOrder = 12;
  B_netzliste = Knopf(this, "B_netzliste", _("Netzliste speichern …"), 810, 13);
  B_stueckliste = Knopf(this, "B_stueckliste", _("Stückliste kopieren"), 960, 14);

  OnCreate = [this](TObject*) { FormCreate(); };
  // The window "Frequenzgang" followed this one's circuit; now it follows the main window again.
  OnClose = [this](TObject*) { FrequenzgangFolgen(stand_); };
  // Passed as a function rather than a value, so that the menu item can ask for the design
  // followed at that moment.
  PopupMenu.Items.push_back(FrequenzgangMenuepunkt([this] { return stand_; }));
  PopupMenu.Items.push_back(GroessenMenue());
  OnGroesse = [this](int breite, int hoehe) { GroesseAnpassen(*this, breite, hoehe); };
  OnMassstab = [this](TObject*) {
    GroessenMenueMarkieren(*this);
    Platzieren();
    Zeichnen();
  };
  // The text is read on each change just to judge it: a refused one is marked at once, a valid one
  // starts the pause, after which FsGeaendert reads the field again.
  E_fs->OnChange = [this](TObject*) {
    Getippt(fs_uhr_, fs_fehler_, FsLesen(E_fs->Text(), CB_einheit->Text()), &TFormSchaltung::FsGeaendert);
  };
  E_gbw->OnChange = [this](TObject*) {
    Getippt(gbw_uhr_, gbw_fehler_, GbwFeldLesen(E_gbw->Text(), CB_gbw_einheit->Text()),
            &TFormSchaltung::GbwGeaendert);
  };
  E_nutzband->OnChange = [this](TObject*) {
    Getippt(nutzband_uhr_, nutzband_fehler_, NutzbandFeldLesen(E_nutzband->Text(), CB_nutzband_einheit->Text()),
            &TFormSchaltung::NutzbandGeaendert);
  };
  // Enter or a choice of unit skips the pause; the handlers called drop a timer still running, so
  // the text is not taken twice.
  E_nutzband->OnReturn = [this](TObject*) { NutzbandGeaendert(); };
  CB_nutzband_einheit->OnClick = [this](TObject*) { NutzbandGeaendert(); };
  E_fs->OnReturn = [this](TObject*) { FsGeaendert(); };
  E_gbw->OnReturn = [this](TObject*) { GbwGeaendert(); };
  CB_einheit->OnClick = [this](TObject*) { FsGeaendert(); };
  CB_gbw_einheit->OnClick = [this](TObject*) { GbwGeaendert(); };
  // These controls offer fixed choices, so nothing can be refused and one handler serves them all.
  for (TControl* c : std::initializer_list<TControl*>{CB_reihe_r, CB_reihe_c, CB_tol_r, CB_tol_c, CB_pegel,
                                                      CB_vorverzerrung, CB_ziel, RG_topologie, CB_entwurf})
    c->OnClick = [this](TObject*) { EingabenGeaendert(); };
  B_netzliste->OnClick = [this](TObject*) { NetzlisteSpeichern(); };
  B_stueckliste->OnClick = [this](TObject*) { StuecklisteKopieren(); };
}

TFormSchaltung::~TFormSchaltung() {
  // The timers' callbacks hold `this` and a reference to the timer's member; one that fired after
  // the destruction would write into freed memory.
  for (int uhr : {fs_uhr_, gbw_uhr_, nutzband_uhr_})
    if (uhr) Application->Backend().TimerAbbrechen(uhr);
  if (FormSchaltung == this) FormSchaltung = nullptr;
}

// Placed before it is shown, so that the window does not appear elsewhere first and then jump.
void TFormSchaltung::FormCreate() {
  Platzieren();
  Show();
}

void TFormSchaltung::Platzieren() {
  Rechteck flaeche{0, 0, Screen->Width, Screen->Height};
  Application->Backend().Arbeitsflaeche(flaeche.x, flaeche.y, flaeche.w, flaeche.h);
  // The main window's controls on the screen: its client area starts inside the assumed frame.
  const TCanvas& c = *Form1->Canvas;
  std::vector<Rechteck> steuer;
  for (const TControl* s : Form1->Controls()) {
    const int x = Form1->Left + kFrameLeft + static_cast<int>(c.Scaled(s->Left));
    const int y = Form1->Top + kFrameTop + static_cast<int>(c.Scaled(s->Top));
    steuer.push_back({x, y, static_cast<int>(c.Scaled(s->Left + s->Width) - c.Scaled(s->Left)),
                      static_cast<int>(c.Scaled(s->Top + s->Height) - c.Scaled(s->Top))});
  }
  // The placement gets the main window, its controls in screen coordinates, this window's size and
  // the usable area, and answers with a position for both windows.
  const Platzierung p =
      SchaltungPlatzieren({Form1->Left, Form1->Top, Form1->Width, Form1->Height}, steuer, Width, Height, flaeche);
  // Of the main window only the horizontal position is taken over, and the backend is told only
  // when it really changed.
  if (p.haupt.x != Form1->Left) {
    Form1->Left = p.haupt.x;
    Application->Backend().Update(*Form1);
  }
  Left = p.schaltung.x;
  Top = p.schaltung.y;
}

// The design is kept in stand_, so that a later change of an input can compute again without the
// main window.
void TFormSchaltung::Folgen(const Entwurfsstand& stand) {
  stand_ = stand;
  Neu();
}

// Reads all the lists again, whichever was changed. f_s, GBW and band edge are left alone: their
// last valid values stay in eingaben_ even while a field holds a refused text.
void TFormSchaltung::EingabenGeaendert() {
  auto index = [](const TComboBox* cb) { return static_cast<std::size_t>(cb->ItemIndex()); };
  eingaben_.reihe_r = kReihen[index(CB_reihe_r)];
  eingaben_.reihe_c = kReihen[index(CB_reihe_c)];
  eingaben_.tol_r = kTolR[index(CB_tol_r)].wert;
  eingaben_.tol_c = kTolC[index(CB_tol_c)].wert;
  // Entry 0 carries 0.0 as the mark for "automatic" and becomes an empty optional; "2.2 kΩ"
  // becomes 2200 ohm.
  const extended pegel = kPegel[index(CB_pegel)].wert;
  eingaben_.r_pegel = pegel > 0.0L ? std::optional<extended>(pegel) : std::nullopt;
  eingaben_.vorverzerren = CB_vorverzerrung->ItemIndex() == 0;
  eingaben_.ziel_db = kZiel[index(CB_ziel)].wert;
  eingaben_.topologie = kTopologien[static_cast<std::size_t>(RG_topologie->ItemIndex())];
  wahl_ = kEntwuerfe[index(CB_entwurf)];
  Neu();
}

// Refused fields come first: schaltung_ still holds the circuit of the last valid inputs then, and
// handing it out would not match what the fields say. The reference returned is to the member, so
// it shows whatever circuit is stored there later.
const Schaltung& TFormSchaltung::Vorhanden() const {
  if (!fs_fehler_.empty()) throw std::runtime_error(fs_fehler_);
  if (!gbw_fehler_.empty()) throw std::runtime_error(gbw_fehler_);
  if (!nutzband_fehler_.empty()) throw std::runtime_error(nutzband_fehler_);
  if (!fehler_.empty()) throw std::runtime_error(Einsetzen(_("keine Schaltung: {0}"), {fehler_}));
  // A circuit that was computed but cannot be realised gives its first note as the reason, or an
  // empty one without notes.
  if (!schaltung_.realisiert)
    throw std::runtime_error(Einsetzen(
        _("keine Schaltung: {0}"), {schaltung_.hinweise.empty() ? "" : HinweisText(schaltung_.hinweise.front())}));
  return schaltung_;
}

void TFormSchaltung::NetzlisteSpeichern() {
  // Without this the file could hold the circuit of an earlier design while the latest is still
  // being computed.
  Nachholen();
  const Schaltung& s = Vorhanden();
  TSaveDialog dialog;
  dialog.Title = _("Netzliste speichern");
  dialog.Filter = {{_("SPICE-Netzliste"), "*.cir"}};
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "-" + a temporary string.
  std::string name = "holdeq-n";
  name += std::to_string(aufgabe_.ordnung);
  std::vector<std::string> teile = {TopologieName(s.topologie), ReiheName(aufgabe_.reihe_r)};
  // The capacitors' series is named only where it differs: E24 for both gives one part in the
  // name, E24 with E96 gives two, the resistors' first.
  if (aufgabe_.reihe_c != aufgabe_.reihe_r) teile.push_back(ReiheName(aufgabe_.reihe_c));
  for (const std::string& teil : teile) {
    name += '-';
    name += teil;
  }
  dialog.FileName = name + ".cir";
  if (!dialog.Execute()) return;
  WriteWholeFile(dialog.FileName, NetzlisteText(aufgabe_, s, HeutigesDatum()));
  dialog.Saved();
}

void TFormSchaltung::StuecklisteKopieren() {
  Nachholen();
  // Vorhanden throws before the clipboard is touched, so its old content survives when there is no
  // circuit.
  Clipboard->SetAsText(Stueckliste(Vorhanden()));
  // Below the button, where the window draws nothing while there is a circuit to copy.
  StatusZeigen(_("Stückliste kopiert"), B_stueckliste->Left, B_stueckliste->Top + B_stueckliste->Height + 3,
               E_fs->Font.Color, kMeldungMs);
}

void SchaltungOeffnen(const Entwurfsstand& stand) {
  if (!FormSchaltung)
    Application->CreateForm(FormSchaltung);
  else
    FormSchaltung->Show();
  // Done on both paths: a window shown again still holds the design it was last handed.
  FormSchaltung->Folgen(stand);
}

namespace {

// Runs `folgen` on the open window; what it raises goes to the error message box.
void Gefangen(const std::function<void(TFormSchaltung&)>& folgen) {
  // Without a window there is nothing to follow, and that is not an error.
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
  // Goes through the global pointer, since the window that asked may be destroyed by the time the
  // optimum is ready. While fragt_ is set, the call comes from inside the request, and following
  // here would start Neu within itself.
  Gefangen([](TFormSchaltung& w) {
    if (!w.fragt_) w.Neu();
  });
}

void SchaltungInEntwurf(nlohmann::ordered_json& entwurf) {
  if (!FormSchaltung || !FormSchaltung->Visible()) return;
  // The design file's optimum was computed now where it was not yet known: the window takes it.
  if (FormSchaltung->Wahl() == Entwurfswahl::optimum && !FormSchaltung->Fehler().empty()) FormSchaltung->Neu();
  // Before the tests below, because the pending computation can still change Fehler. Unlike
  // Vorhanden, they let a circuit that is not realised through; SchaltungJson writes its numbers
  // as null.
  FormSchaltung->Nachholen();
  if (!FormSchaltung->FsFehler().empty() || !FormSchaltung->GbwFehler().empty() || !FormSchaltung->Fehler().empty())
    return;
  entwurf["circuit"] = SchaltungJson(FormSchaltung->Aufgabe(), FormSchaltung->Ergebnis(), FormSchaltung->Quelle());
}

// `zustand` is captured by reference and read when the item is chosen, so the window opens on the
// design of that moment; the state must outlive the menu item.
TMenuItem SchaltungMenuepunkt(const Zustand& zustand) {
  return {_("Schaltung …"), "F2", [&zustand](TObject*) { SchaltungOeffnen(StandVon(zustand)); }};
}

}  // namespace holdeq

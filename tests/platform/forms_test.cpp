// Forms and controls on the headless backend, driven as a user would drive them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "support/golden.h"
#include "support/privater_ordner.h"
#include "support/testfenster.h"
#include "platform/font.h"
#include "platform/forms.h"
#include "platform/headless_backend.h"
#include "platform/png.h"

namespace holdeq {
namespace {

class TProbeForm : public TForm {
 public:
  TProbeForm() : TForm(test::kFensterBreite, test::kFensterHoehe) {
    CB_fo = new TComboBox(this);
    CB_fo->Style = TComboBoxStyle::csDropDown;
    CB_fo->Items = {" 1.000", " 0.500", " 0.250"};
    CB_fo->Left = 918, CB_fo->Top = 616, CB_fo->Width = 50, CB_fo->Height = 21;
    CB_fo->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, CB_fo);
      foClicks.push_back(CB_fo->ItemIndex());
    };
    cb_min = new TComboBox(this);
    cb_min->Items = {" 0.990", " 0.950", " 0.900"};
    cb_min->Left = 7, cb_min->Top = 598, cb_min->Width = 57, cb_min->Height = 21;
    cb_min->OnClick = [this](TObject*) { minClicks.push_back(cb_min->ItemIndex()); };
    RG_Ordnung = new TRadioGroup(this);
    RG_Ordnung->Caption = "   Entzerrer-Ordnung   ";
    RG_Ordnung->Items = {" n = 1", " n = 2"};
    RG_Ordnung->Columns = 2;
    RG_Ordnung->Left = 680, RG_Ordnung->Top = 664, RG_Ordnung->Width = 121, RG_Ordnung->Height = 41;
    RG_Ordnung->OnClick = [this](TObject*) { rgClicks.push_back(RG_Ordnung->ItemIndex()); };
    Button1 = new TButton(this);
    Button1->Caption = "Beenden";
    Button1->Left = 920, Button1->Top = 675, Button1->Width = 75, Button1->Height = 25;
    Button1->OnClick = [this](TObject*) { Close(); };
  }
  TComboBox* CB_fo;
  TComboBox* cb_min;
  TRadioGroup* RG_Ordnung;
  TButton* Button1;
  std::vector<int> foClicks, minClicks, rgClicks;
};

class Formular : public ::testing::Test {
 protected:
  void SetUp() override { Application->Initialize(TBackendKind::Headless); }
  void TearDown() override { Application->Finish(); }
  TProbeForm* Make() {
    TProbeForm* f = nullptr;
    Application->CreateForm(f);
    return f;
  }
};

TEST_F(Formular, AuswahlAusDemCodeLoestNichtsAus) {
  TProbeForm* f = Make();
  f->CB_fo->SetItemIndex(1);
  f->cb_min->SetItemIndex(2);
  f->RG_Ordnung->SetItemIndex(0);
  f->RG_Ordnung->SetItemIndex(0);
  EXPECT_TRUE(f->foClicks.empty());
  EXPECT_TRUE(f->minClicks.empty());
  EXPECT_TRUE(f->rgClicks.empty());
  EXPECT_EQ(f->CB_fo->Text(), " 0.500");
  EXPECT_EQ(f->cb_min->ItemIndex(), 2);
  EXPECT_THROW(f->cb_min->SetItemIndex(3), std::out_of_range);
  EXPECT_THROW(f->RG_Ordnung->SetItemIndex(-2), std::out_of_range);
  f->cb_min->SetItemIndex(-1);
  EXPECT_EQ(f->cb_min->Text(), "");
}

TEST_F(Formular, MausauswahlLoestJedesMalAus) {
  TProbeForm* f = Make();
  f->cb_min->SetItemIndex(0);
  f->cb_min->UserSelect(2);
  f->cb_min->UserSelect(2);  // the item already selected: still a selection
  f->cb_min->UserSelect(3);  // no such item
  f->cb_min->UserSelect(-1);
  EXPECT_EQ(f->minClicks, (std::vector<int>{2, 2}));
  EXPECT_EQ(f->cb_min->Text(), " 0.900");
}

TEST_F(Formular, PfeiltastenSchreitenEinzelnUndHaltenAmEnde) {
  TProbeForm* f = Make();
  f->cb_min->UserStep(1);  // nothing selected: the first step lands on the first item
  EXPECT_EQ(f->minClicks, (std::vector<int>{0}));
  f->cb_min->UserStep(1);
  f->cb_min->UserStep(1);
  f->cb_min->UserStep(1);  // at the end: no event
  EXPECT_EQ(f->minClicks, (std::vector<int>{0, 1, 2}));
  f->cb_min->UserStep(-5);  // one event per step, stopping at the top
  EXPECT_EQ(f->minClicks, (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_EQ(f->cb_min->ItemIndex(), 0);
  // The list emptied after a selection: a step does nothing (no clamp to an empty range).
  f->cb_min->Items.clear();
  f->cb_min->UserStep(1);
  f->cb_min->UserStep(-1);
  EXPECT_EQ(f->minClicks.size(), 5u);
}

TEST_F(Formular, TippenVervollstaendigtZumErstenPassendenEintrag) {
  struct Fall {
    int start;
    const char* typed;
    std::vector<int> clicks;
    int index;
    const char* text;
  };
  const Fall faelle[] = {
      {1, " 0.2", {0, 1, 1, 2}, 2, " 0.250"},
      {1, "0.3", {}, 1, "0.3"},  // begins no item: only the edit field changes
      {1, " 1", {0, 0}, 0, " 1.000"},
      {2, " 0.7", {0, 1, 1}, 1, " 0.7"},  // stops matching after " 0."
      {1, " 0.25x", {0, 1, 1, 2, 2}, 2, " 0.25x"},
      {1, " 0.250", {0, 1, 1, 2, 2, 2}, 2, " 0.250"},
  };
  for (const Fall& fall : faelle) {
    TProbeForm* f = Make();
    f->CB_fo->SetItemIndex(fall.start);
    f->CB_fo->UserType(fall.typed);
    EXPECT_EQ(f->foClicks, fall.clicks) << fall.typed;
    EXPECT_EQ(f->CB_fo->ItemIndex(), fall.index) << fall.typed;
    EXPECT_EQ(f->CB_fo->Text(), fall.text) << fall.typed;
    EXPECT_EQ(f->CB_fo->TypedText(), fall.typed);
    Application->Finish();
  }
}

TEST_F(Formular, TippenZeichenFuerZeichenUndRuecktaste) {
  TProbeForm* f = Make();
  f->CB_fo->SetItemIndex(1);
  for (const char* ch : {" ", "0", ".", "2"}) f->CB_fo->UserType(ch);
  EXPECT_EQ(f->foClicks, (std::vector<int>{0, 1, 1, 2}));
  // The completed tail goes first, then typed characters; neither selects anything.
  f->CB_fo->UserBackspace();
  EXPECT_EQ(f->CB_fo->Text(), " 0.2");
  f->CB_fo->UserBackspace();
  EXPECT_EQ(f->CB_fo->Text(), " 0.");
  EXPECT_EQ(f->foClicks.size(), 4u);
  EXPECT_EQ(f->CB_fo->ItemIndex(), 2);
  f->CB_fo->UserType("5");
  EXPECT_EQ(f->foClicks, (std::vector<int>{0, 1, 1, 2, 1}));
  // A pick from the list starts the typing afresh.
  f->CB_fo->UserSelect(0);
  f->CB_fo->UserType(" 0");
  EXPECT_EQ(f->CB_fo->ItemIndex(), 1);
  // The drop-down list takes no typing.
  f->cb_min->UserType(" 0.9");
  f->cb_min->UserBackspace();
  EXPECT_TRUE(f->minClicks.empty());
  EXPECT_EQ(f->cb_min->Text(), "");
}

TEST_F(Formular, RadiogruppeMeldetNurEinenWechsel) {
  TProbeForm* f = Make();
  f->RG_Ordnung->SetItemIndex(0);
  f->RG_Ordnung->UserSelect(0);
  f->RG_Ordnung->UserSelect(1);
  f->RG_Ordnung->UserSelect(1);
  f->RG_Ordnung->UserSelect(2);
  f->RG_Ordnung->UserSelect(0);
  EXPECT_EQ(f->rgClicks, (std::vector<int>{1, 0}));
}

// A disabled control is deaf to every user action and drawn grey; enabled again, it answers.
TEST_F(Formular, DeaktivierteSteuerelementeSindTaubUndGrau) {
  TProbeForm* f = Make();
  auto* e = new TEdit(f);
  int geaendert = 0;
  e->OnChange = [&](TObject*) { ++geaendert; };
  e->OnReturn = [&](TObject*) { ++geaendert; };
  int beendet = 0;
  f->Button1->OnClick = [&](TObject*) { ++beendet; };
  f->RG_Ordnung->SetItemIndex(0);
  f->cb_min->SetItemIndex(0);
  f->CB_fo->SetItemIndex(0);
  const std::vector<std::pair<TControl*, std::function<void()>>> aktionen = {
      {f->cb_min, [f] { f->cb_min->UserSelect(2); }},
      {f->cb_min, [f] { f->cb_min->UserStep(1); }},
      {f->CB_fo, [f] { f->CB_fo->UserType(" 0.2"); }},
      {f->CB_fo, [f] { f->CB_fo->UserBackspace(); }},
      {f->RG_Ordnung, [f] { f->RG_Ordnung->UserSelect(1); }},
      {f->Button1, [f] { f->Button1->UserClick(); }},
      {e, [e] { e->UserType("4"); }},
      {e, [e] { e->UserSetText("48"); }},
      {e, [e] { e->UserReturn(); }},
  };
  for (TControl* c : f->Controls()) c->Enabled = false;
  for (const auto& [c, aktion] : aktionen) aktion();
  EXPECT_TRUE(f->foClicks.empty());
  EXPECT_TRUE(f->minClicks.empty());
  EXPECT_TRUE(f->rgClicks.empty());
  EXPECT_EQ(beendet, 0);
  EXPECT_EQ(geaendert, 0);
  EXPECT_EQ(f->cb_min->ItemIndex(), 0);
  EXPECT_EQ(f->CB_fo->Text(), " 1.000");
  EXPECT_EQ(f->RG_Ordnung->ItemIndex(), 0);
  EXPECT_EQ(e->Text(), "");

  // Grey: the radio group's caption, rings and labels in the colour halfway to the background,
  // nothing else of the picture changed.
  for (TControl* c : f->Controls()) c->Enabled = true;
  f->RG_Ordnung->Color = 0x000000, f->RG_Ordnung->Font.Color = 0xFFFFFF;
  const std::vector<TColor> aktiv = f->ClientImage();
  f->RG_Ordnung->Enabled = false;
  const std::vector<TColor> grau = f->ClientImage();
  const TRadioGroup& rg = *f->RG_Ordnung;
  EXPECT_EQ(InaktivFarbe(0xFFFFFF, 0x000000), 0x7F7F7Fu);
  EXPECT_EQ(InaktivFarbe(0x000000, 0xFFFFFF), 0x7F7F7Fu);
  EXPECT_EQ(InaktivFarbe(0x0000FF, 0x00FF00), 0x007F7Fu);
  long innen = 0, aussen = 0, weiss = 0, halb = 0;
  for (int y = 0; y < test::kFensterHoehe; ++y)
    for (int x = 0; x < test::kFensterBreite; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * test::kFensterBreite + x;
      const bool drin = x >= rg.Left && x < rg.Left + rg.Width && y >= rg.Top && y < rg.Top + rg.Height;
      (drin ? innen : aussen) += aktiv[i] != grau[i];
      if (drin) weiss += grau[i] == 0xFFFFFF, halb += grau[i] == 0x7F7F7F && aktiv[i] == 0xFFFFFF;
    }
  EXPECT_GT(innen, 0);
  EXPECT_EQ(aussen, 0);
  EXPECT_EQ(weiss, 0);  // no mark left in the text colour
  EXPECT_GT(halb, 40);  // the full-strength marks turned grey

  f->RG_Ordnung->Enabled = true;
  EXPECT_EQ(f->ClientImage(), aktiv);
  for (const auto& [c, aktion] : aktionen) aktion();
  EXPECT_EQ(f->minClicks, (std::vector<int>{2}));
  EXPECT_EQ(f->rgClicks, (std::vector<int>{1}));
  EXPECT_EQ(beendet, 1);
  EXPECT_EQ(e->Text(), "48");
}

// A status message lies over the window's picture, never in the canvas nor in the exported
// pictures, for the time given: the headless clock stands still until advanced; then the window's
// picture is the one before, to the byte.
TEST_F(Formular, StatusmeldungVergehtMitDerUhr) {
  TProbeForm* f = Make();
  auto& uhr = dynamic_cast<THeadlessBackend&>(Application->Backend());
  f->Canvas->Fill(0x202020);
  TTrace spur;
  f->Canvas->SetTrace(&spur);
  const std::vector<TColor> leinwand = f->Canvas->Pixels();
  const std::vector<TColor> vorher = f->ClientImage();
  const std::size_t zeichnungen = f->ClientDrawing().Calls().size();

  f->StatusZeigen("kopiert", 100, 50, 0x00FFFF, 2000);
  EXPECT_EQ(f->Statusmeldung().text, "kopiert");
  const std::vector<TColor> mit = f->WindowImage();
  const int breite = f->Canvas->TextWidth("kopiert"), hoehe = f->Canvas->TextHeight("kopiert");
  long innen = 0, aussen = 0;
  for (int y = 0; y < test::kFensterHoehe; ++y)
    for (int x = 0; x < test::kFensterBreite; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * test::kFensterBreite + x;
      const bool drin = x >= 100 && x < 100 + breite && y >= 50 && y < 50 + hoehe;
      (drin ? innen : aussen) += mit[i] != vorher[i];
    }
  EXPECT_GT(innen, 0);
  EXPECT_EQ(aussen, 0);
  EXPECT_EQ(f->ClientImage(), vorher);  // the PNG and SVG exports do not show it
  EXPECT_EQ(f->ClientDrawing().Calls().size(), zeichnungen);
  EXPECT_EQ(f->Canvas->Pixels(), leinwand);
  EXPECT_TRUE(spur.Lines().empty());

  uhr.Vorruecken(1500);
  f->StatusZeigen("noch einmal", 100, 50, 0x00FFFF, 2000);  // starts its own time
  uhr.Vorruecken(1999);
  EXPECT_EQ(f->Statusmeldung().text, "noch einmal");
  uhr.Vorruecken(1);
  EXPECT_EQ(f->Statusmeldung().text, "");
  EXPECT_EQ(f->WindowImage(), vorher);
  f->Canvas->SetTrace(nullptr);

  // A form that goes while its message shows takes its timer with it.
  struct TZweites : TForm {
    TZweites() : TForm(200, 100) {}
  };
  auto z = std::make_unique<TZweites>();
  z->StatusZeigen("weg", 0, 0, 0, 100);
  z.reset();
  uhr.Vorruecken(100);
}

TEST_F(Formular, FehlerImHandlerWirdGemeldetUndDasProgrammLaeuftWeiter) {
  TProbeForm* f = Make();
  int runs = 0;
  f->cb_min->OnClick = [&](TObject*) {
    ++runs;
    if (runs == 1) throw std::overflow_error("Gleitkommaüberlauf");
    if (runs == 2) throw 42;
  };
  ::testing::internal::CaptureStderr();
  f->cb_min->UserSelect(1);
  f->cb_min->UserSelect(2);
  std::string err = ::testing::internal::GetCapturedStderr();
  f->cb_min->UserSelect(0);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(f->cb_min->ItemIndex(), 0);
  EXPECT_EQ(err, "Fehler: Gleitkommaüberlauf\nFehler: Unbekannter Fehler\n");
  EXPECT_EQ(Application->Errors(), (std::vector<std::string>{"Gleitkommaüberlauf", "Unbekannter Fehler"}));
}

class TCreateProbe : public TForm {
 public:
  static TCreateProbe* seen;
  TCreateProbe() : TForm(test::kFensterBreite, test::kFensterHoehe) {
    OnCreate = [this](TObject*) {
      seen = global;  // the reference is assigned before the creation handler runs
      Caption = "erzeugt";
      Show();
      throw std::runtime_error("Fehler beim Erzeugen");
    };
  }
  static TCreateProbe* global;
};
TCreateProbe* TCreateProbe::seen = nullptr;
TCreateProbe* TCreateProbe::global = nullptr;

TEST_F(Formular, ErzeugungFehlerWirdGemeldetUndDasFensterBleibt) {
  ::testing::internal::CaptureStderr();
  Application->CreateForm(TCreateProbe::global);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(TCreateProbe::seen, TCreateProbe::global);
  EXPECT_EQ(Application->MainForm(), TCreateProbe::global);
  EXPECT_TRUE(TCreateProbe::global->Visible());
  EXPECT_EQ(err, "Fehler: Fehler beim Erzeugen\n");
  Application->Run();  // headless: returns at once
}

TEST_F(Formular, BeendenSchliesstDasHauptfenster) {
  TProbeForm* f = Make();
  TProbeForm* second = Make();
  EXPECT_EQ(Application->MainForm(), f);
  f->Show();
  EXPECT_TRUE(f->Visible());
  f->Button1->UserClick();
  EXPECT_TRUE(f->Closed());
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(second->Closed());
  Application->Run();
}

TEST_F(Formular, NeuzeichnenLoeschtZurFensterfarbeUndSchreibtDieSpur) {
  TProbeForm* f = Make();
  TTrace trace;
  f->Canvas->SetTrace(&trace);
  f->Canvas->Pen.Color = 0x0000FF;
  f->Canvas->MoveTo(0, 0);
  f->Canvas->LineTo(100, 100);
  f->Color = 0x383838;
  f->Repaint();
  for (TColor p : f->Canvas->Pixels()) ASSERT_EQ(p, 0x383838u);
  ASSERT_EQ(trace.Lines().size(), 2u);
  EXPECT_EQ(trace.Lines()[1], "REPAINT $00383838");
}

TEST_F(Formular, BildschirmgroesseBleibtWieGesetzt) {
  Screen->Width = 1366;
  Screen->Height = 768;
  Application->Initialize(TBackendKind::Headless);
  EXPECT_EQ(Screen->Width, 1366);
  EXPECT_EQ(Screen->Height, 768);
  *Screen = TScreen{};
  EXPECT_EQ(Screen->Width, 1920);
}

TEST_F(Formular, AussenmassUndClientbereich) {
  TProbeForm* f = Make();
  f->Width = 1023;
  f->Height = 740;
  EXPECT_EQ(f->ClientWidth(), test::kFensterBreite);
  EXPECT_EQ(f->ClientHeight(), test::kFensterHoehe);
  EXPECT_EQ(f->Canvas->Width(), test::kFensterBreite);
  EXPECT_EQ(f->Canvas->Height(), test::kFensterHoehe);
}

TEST_F(Formular, SteuerelementeGehoerenDemFormular) {
  TProbeForm* f = Make();
  EXPECT_EQ(f->Controls().size(), 4u);
  delete f->cb_min;  // unregisters itself
  f->cb_min = nullptr;
  EXPECT_EQ(f->Controls().size(), 3u);
  EXPECT_EQ(f->Controls()[0], f->CB_fo);
  // The rest is deleted with the form (the sanitizer build checks for leaks and double frees).
}

TEST(FltkOhneAnzeige, InitialisierenScheitertMitFehler) {
  const char* display = std::getenv("DISPLAY");
  std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  EXPECT_THROW(Application->Initialize(TBackendKind::Fltk), std::runtime_error);
  EXPECT_EQ(Application->Kind(), TBackendKind::Headless);
  if (display) setenv("DISPLAY", saved.c_str(), 1);
  Application->Finish();
}

// The headless picture of the client area: canvas plus simple drawings of the controls.
TEST_F(Formular, ClientbildZeigtLeinwandUndSteuerelemente) {
  TProbeForm* f = Make();
  f->Color = 0x000000;
  for (TControl* c : f->Controls())
    if (c != f->Button1) c->Color = 0x000000, c->Font.Color = 0xFFFFFF;
  f->Repaint();
  f->CB_fo->SetItemIndex(1);
  f->cb_min->SetItemIndex(0);
  f->RG_Ordnung->SetItemIndex(1);
  f->Canvas->Pen = TPen{0x00FFFF, TPenStyle::psSolid, 3};
  f->Canvas->MoveTo(0, 704);
  f->Canvas->LineTo(1006, 0);
  std::vector<TColor> image = f->ClientImage();
  ASSERT_EQ(image.size(), f->Canvas->Pixels().size());
  long changedOutside = 0, changedInside = 0;
  for (int y = 0; y < test::kFensterHoehe; ++y)
    for (int x = 0; x < test::kFensterBreite; ++x) {
      bool inside = false;
      for (TControl* c : f->Controls())
        inside = inside || (x >= c->Left && x < c->Left + c->Width && y >= c->Top && y < c->Top + c->Height);
      std::size_t i = static_cast<std::size_t>(y) * test::kFensterBreite + x;
      (inside ? changedInside : changedOutside) += image[i] != f->Canvas->Pixels()[i];
    }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, 0);
  EXPECT_EQ(image[static_cast<std::size_t>(620) * test::kFensterBreite + 918], 0x808080u);  // combo frame

  const std::string path = test::PrivaterOrdner() + "/client.png";
  f->WriteClientPng(path);
  int w = 0, h = 0;
  EXPECT_EQ(ReadPng(path, w, h), image);
  EXPECT_EQ(w, test::kFensterBreite);
  EXPECT_EQ(h, test::kFensterHoehe);
  EXPECT_EQ(f->WindowImage(), image);  // headless: the window is the picture

  if (TWindowFont::Get().Family() != "Liberation Sans") GTEST_SKIP() << "Ersatzschrift";
  // The lower strip with all four kinds of control drawing.
  const int top = 590;
  std::vector<TColor> strip(image.begin() + static_cast<std::ptrdiff_t>(top) * test::kFensterBreite, image.end());
  EXPECT_TRUE(test::MatchesGolden(HOLDEQ_GOLDEN_DIR, "steuerelemente", test::kFensterBreite, test::kFensterHoehe - top, strip));
}

// Typed text wider than the field ends at the arrow, inside the frame, as in the window.
TEST_F(Formular, ClientbildSchneidetGetipptenTextAmFeldAb) {
  TProbeForm* f = Make();
  f->Canvas->Fill(0x00FF00);
  f->CB_fo->SetText("");
  const std::vector<TColor> leer = f->ClientImage();
  f->CB_fo->UserType("0.333333333333333333333333");  // begins no item: stays as typed
  const std::vector<TColor> lang = f->ClientImage();
  const TComboBox& cb = *f->CB_fo;
  long innen = 0, aussen = 0;
  for (int y = 0; y < test::kFensterHoehe; ++y)
    for (int x = 0; x < test::kFensterBreite; ++x) {
      const bool feld = x >= cb.Left + 1 && x < cb.Left + cb.Width - 17 && y >= cb.Top + 1 && y < cb.Top + cb.Height - 1;
      const std::size_t i = static_cast<std::size_t>(y) * test::kFensterBreite + x;
      (feld ? innen : aussen) += lang[i] != leer[i];
    }
  EXPECT_GT(innen, 0);
  EXPECT_EQ(aussen, 0);
}

// The edit field: one event per change by the user, none from code or for an unchanged text.
TEST_F(Formular, EingabefeldMeldetJedeAenderungDesBenutzers) {
  TProbeForm* f = Make();
  auto* e = new TEdit(f);
  std::vector<std::string> gemeldet;
  e->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, e);
    gemeldet.push_back(e->Text());
  };
  e->SetText("48");
  e->UserType("kΩ");
  e->UserBackspace();  // the whole two-byte character
  e->UserSetText("48k");  // unchanged: no event
  e->UserSetText("");
  e->UserBackspace();  // nothing left to remove
  e->OnReturn = [&](TObject* sender) {
    EXPECT_EQ(sender, e);
    gemeldet.push_back("Enter");
  };
  e->UserReturn();  // Enter changes no text: OnReturn only
  EXPECT_EQ(gemeldet, (std::vector<std::string>{"48k", "48kΩ", "48k", "", "Enter"}));

  // A failing handler reports in the error box; the text stays as the user left it.
  e->OnChange = [](TObject*) { throw std::runtime_error("kaputt"); };
  e->UserType("1");
  EXPECT_EQ(e->Text(), "1");
  ASSERT_EQ(Application->Errors().size(), 1u);
  EXPECT_EQ(Application->Errors()[0], "kaputt");
}

// A form of another size: canvas, outer size and pictures follow it; the edit field is drawn as
// the combo boxes are, its text cut at the frame.
TEST_F(Formular, FormularMitEigenerGroesse) {
  TForm* f = nullptr;
  Application->CreateForm(f, test::kFensterBreite, test::kFensterHoehe);  // the main form, as every test's first
  struct TKlein : TForm {
    TKlein() : TForm(400, 300) {}
  };
  TKlein* k = nullptr;
  Application->CreateForm(k);
  EXPECT_EQ(Application->MainForm(), f);
  EXPECT_EQ(f->Canvas->Width(), test::kFensterBreite);
  EXPECT_EQ(k->Canvas->Width(), 400);
  EXPECT_EQ(k->Canvas->Height(), 300);
  EXPECT_EQ(k->ClientWidth(), 400);
  EXPECT_EQ(k->ClientHeight(), 300);
  EXPECT_EQ(k->Width, 400 + TForm::kFrameWidth);
  EXPECT_EQ(k->Height, 300 + TForm::kFrameHeight);

  auto* e = new TEdit(k);
  e->Left = 10, e->Top = 20, e->Width = 60, e->Height = 21;
  e->Color = 0x000080, e->Font.Color = 0xFFFFFF;
  k->Canvas->Fill(0x00FF00);
  const std::vector<TColor> leer = k->ClientImage();
  e->SetText(std::string(40, 'W'));
  const std::vector<TColor> bild = k->ClientImage();
  ASSERT_EQ(bild.size(), 400u * 300u);
  auto pixel = [&](const std::vector<TColor>& b, int x, int y) { return b[static_cast<std::size_t>(y) * 400 + x]; };
  EXPECT_EQ(pixel(bild, 10, 20), 0x808080u);  // frame
  EXPECT_EQ(pixel(leer, 40, 21), 0x000080u);  // field colour
  long innen = 0, aussen = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      const bool feld = x > 10 && x < 69 && y > 20 && y < 40;
      (feld ? innen : aussen) += pixel(bild, x, y) != pixel(leer, x, y);
    }
  EXPECT_GT(innen, 0);
  EXPECT_EQ(aussen, 0);

  const std::string path = test::PrivaterOrdner() + "/klein.png";
  k->WriteClientPng(path);
  int w = 0, h = 0;
  EXPECT_EQ(ReadPng(path, w, h), bild);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);
}

TEST(Png, FehlerWerdenGemeldet) {
  EXPECT_THROW(WritePng("/nonexistent-dir/x.png", 2, 1, {0, 0}), std::runtime_error);
  EXPECT_THROW(WritePng(test::PrivaterOrdner() + "/x.png", 2, 2, {0, 0}), std::runtime_error);
  int w, h;
  EXPECT_THROW(ReadPng("/nonexistent-dir/x.png", w, h), std::runtime_error);
  const std::string notPng = test::PrivaterOrdner() + "/kein.png";
  TTrace t;
  t.Add("kein Bild");
  t.WriteFile(notPng);
  EXPECT_THROW(ReadPng(notPng, w, h), std::runtime_error);
  // Colours keep their channels: $00BBGGRR in, $00BBGGRR out.
  const std::string path = test::PrivaterOrdner() + "/farben.png";
  std::vector<TColor> px = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
  WritePng(path, 2, 2, px);
  EXPECT_EQ(ReadPng(path, w, h), px);
}

}  // namespace
}  // namespace holdeq

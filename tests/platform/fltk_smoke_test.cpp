// The real FLTK window under Xvfb: the chart on screen equals the headless image outside the
// controls, and keystrokes and clicks sent by xdotool reach the handlers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/forms.h"
#include "fensterbild.h"
#include "liste_offen.h"
#include "platform/png.h"
#include "support/testfenster.h"

namespace holdeq {
namespace {

const char* kCaption = "holdeq-fensterprobe";

class TProbeForm : public TForm {
 public:
  TProbeForm() : TForm(test::kFensterBreite, test::kFensterHoehe) {
    cbListe = new TComboBox(this);
    cbListe->Left = 220, cbListe->Top = 683, cbListe->Width = 57, cbListe->Height = 21;
    cbListe->Items = {"  0.50", "  0.45", "  0.40"};
    cbListe->TabOrder = 0;
    cbEdit = new TComboBox(this);
    cbEdit->Style = TComboBoxStyle::csDropDown;
    cbEdit->Left = 918, cbEdit->Top = 616, cbEdit->Width = 50, cbEdit->Height = 21;
    cbEdit->Items = {" 1.000", " 0.500", " 0.250"};
    cbEdit->TabOrder = 2;
    RG_Ordnung = new TRadioGroup(this);
    RG_Ordnung->Caption = "   Entzerrer-Ordnung   ";
    RG_Ordnung->Items = {" n = 1", " n = 2"};
    RG_Ordnung->Columns = 2;
    RG_Ordnung->Left = 680, RG_Ordnung->Top = 664, RG_Ordnung->Width = 121, RG_Ordnung->Height = 41;
    RG_Ordnung->TabOrder = 3;
    RG_Ordnung->OnClick = [this](TObject*) {
      radioClicks.push_back(RG_Ordnung->ItemIndex());
      ++handled;
    };
    B_fehler = new TButton(this);
    B_fehler->Caption = "Fehler";
    B_fehler->Left = 824, B_fehler->Top = 675, B_fehler->Width = 75, B_fehler->Height = 25;
    B_fehler->TabOrder = 4;
    B_fehler->OnClick = [this](TObject*) {
      ++handled;
      throw std::runtime_error("Probefehler");
    };
    Button1 = new TButton(this);
    Button1->Caption = "Beenden";
    Button1->Left = 920, Button1->Top = 675, Button1->Width = 75, Button1->Height = 25;
    Button1->TabOrder = 1;
    OnCreate = [this](TObject*) { FormCreate(); };
    cbListe->OnClick = [this](TObject*) {
      listClicks.push_back(cbListe->ItemIndex());
      if (listClicks.size() == 1) screen = WindowImage();
      ++handled;
    };
    cbEdit->OnClick = [this](TObject*) {
      editClicks.push_back(cbEdit->ItemIndex());
      ++handled;
    };
    Button1->OnClick = [this](TObject*) { Close(); };
  }
  void FormCreate() {
    Width = 1023, Height = 740;
    Top = (Screen->Height - 28 - Height) / 2;
    Left = (Screen->Width - Width) / 2;
    Caption = kCaption;
    Color = 0x000000;
    for (TControl* c : std::initializer_list<TControl*>{cbListe, cbEdit, RG_Ordnung})
      c->Color = Color, c->Font.Color = 0xFFFFFF;
    RG_Ordnung->SetItemIndex(0);
    Repaint();
    cbListe->SetItemIndex(0);
    cbEdit->SetItemIndex(1);
    ActiveControl = cbListe;
    Show();
    TCanvas& c = *Canvas;
    c.Brush.Style = TBrushStyle::bsClear;
    c.Pen.Color = 0x00FFFF;
    c.Pen.Width = 3;
    c.MoveTo(70, 600);
    c.LineTo(950, 40);
    c.Pen.Width = 1;
    c.Pen.Style = TPenStyle::psDot;
    c.Pen.Color = 0xC0C0C0;
    c.MoveTo(70, 300);
    c.LineTo(950, 300);
    c.Font.Color = 0x00FF00;
    c.TextOut(50, 685, "im Nutzband :  0 <= f max / f s <=");
    c.TextOut(390, 645, "Auf  f s  normierte Entzerrer-Übertragungs-Funktion");
  }
  TComboBox* cbListe;
  TComboBox* cbEdit;
  TRadioGroup* RG_Ordnung;
  TButton* B_fehler;
  TButton* Button1;
  std::vector<int> listClicks, editClicks, radioClicks;
  std::vector<TColor> screen;
  std::atomic<int> handled{0};  // handler calls so far; the only field the user thread reads
};

bool Inside(const TControl& c, int x, int y) {
  return x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height;
}

int Sh(const std::string& cmd) { return std::system(cmd.c_str()); }

// Polls `ready` for up to 30 s: under load (parallel tests, sanitizers) events take long to
// arrive, so the user waits for what an action brings about, not a fixed time.
template <class Pred>
bool WaitFor(Pred ready) {
  for (int i = 0; i < 1500; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(FltkFenster, ZeigtDieZeichnungUndLeitetEingabenAnDieHandlerWeiter) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "keine Anzeige";
  Application->Initialize(TBackendKind::Fltk);
  TProbeForm* Form1 = nullptr;
  Application->CreateForm(Form1);
  ASSERT_TRUE(Application->Errors().empty());
  EXPECT_EQ(Screen->Width, 1280);
  EXPECT_EQ(Screen->Height, 1024);

  std::atomic<bool> done{false};
  std::thread user([&] {
    std::string win = "$(xdotool search --sync --onlyvisible --name " + std::string(kCaption) + " | head -1)";
    auto handled = [&](int n) { return WaitFor([&] { return Form1->handled >= n; }); };
    // Pointer on the window: without a window manager the keyboard goes where the pointer is.
    Sh("xdotool mousemove --sync --window " + win + " 500 400 key Down");
    handled(1);
    // Open the list with the mouse, step once and pick.
    Sh("xdotool mousemove --window " + win + " 240 693 click 1");
    WaitFor(test::ListeOffen);
    Sh("xdotool key Down key Return");
    handled(2);
    // Type into the editable box: completion selects as the text grows.
    Sh("xdotool mousemove --window " + win + " 930 626 click 1 type --delay 150 ' 0.2'");
    handled(6);
    // The second radio button (twice: only the change counts), then the first again.
    Sh("xdotool mousemove --window " + win + " 756 690 click 1 sleep 0.3 click 1 sleep 0.3");
    Sh("xdotool mousemove --window " + win + " 696 690 click 1");
    handled(8);
    // A handler that fails: the message box appears under the pointer and is closed with Return.
    Sh("xdotool mousemove --window " + win + " 860 687 click 1 search --sync --onlyvisible --name '^Fehler$' "
       "sleep 0.3 key Return");
    WaitFor([] { return Sh("xdotool search --onlyvisible --name '^Fehler$' >/dev/null") != 0; });
    Sh("xdotool mousemove --window " + win + " 950 687 click 1");
    if (!WaitFor([&] { return done.load(); }))
      Sh("xdotool search --name " + std::string(kCaption) + " windowkill");  // ends a hung loop
  });
  Application->Run();
  done = true;
  user.join();

  EXPECT_TRUE(Form1->Closed());
  EXPECT_EQ(Form1->listClicks, (std::vector<int>{1, 2}));
  EXPECT_EQ(Form1->editClicks, (std::vector<int>{0, 1, 1, 2}));
  EXPECT_EQ(Form1->cbEdit->Text(), " 0.250");
  EXPECT_EQ(Form1->radioClicks, (std::vector<int>{1, 0}));
  EXPECT_EQ(Application->Errors(), (std::vector<std::string>{"Probefehler"}));

  WritePng("fltk_fenster.png", test::kFensterBreite, test::kFensterHoehe, Form1->screen);  // for a look by eye
  // Outside the controls the window shows exactly the headless image's pixels.
  std::vector<TColor> headless = Form1->ClientImage();
  ASSERT_EQ(Form1->screen.size(), headless.size());
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < test::kFensterHoehe; ++y)
    for (int x = 0; x < test::kFensterBreite; ++x) {
      bool inControl = false;
      for (TControl* c : Form1->Controls()) inControl = inControl || Inside(*c, x, y);
      std::size_t i = static_cast<std::size_t>(y) * test::kFensterBreite + x;
      if (!inControl && Form1->screen[i] != headless[i]) {
        if (differing++ == 0) firstX = x, firstY = y;
      }
    }
  EXPECT_EQ(differing, 0) << "erster Unterschied bei " << firstX << "," << firstY;
  EXPECT_EQ(Form1->screen[static_cast<std::size_t>(300) * test::kFensterBreite + 70], 0xC0C0C0u);
  Application->Finish();
}

// A white window with two buttons: "Rot" erases it to red, as every redraw begins, and notes
// what the screen shows right then; "Ende" closes it.
class TFlackerForm : public TForm {
 public:
  static constexpr const char* kTitel = "holdeq-flackerprobe";
  static constexpr std::size_t kMitte = static_cast<std::size_t>(300) * test::kFensterBreite + 500;
  TFlackerForm() : TForm(test::kFensterBreite, test::kFensterHoehe) {
    B_rot = new TButton(this);
    B_rot->Caption = "Rot";
    B_rot->Left = 824, B_rot->Top = 675, B_rot->Width = 75, B_rot->Height = 25;
    B_rot->OnClick = [this](TObject*) {
      Color = 0x0000FF;
      Repaint();
      const auto bild = test::FensterBild(test::FensterMitTitel(kTitel), test::kFensterBreite, test::kFensterHoehe);
      waehrendDesHandlers = bild.empty() ? 0x123456 : bild[kMitte];
      ++handled;
    };
    B_ende = new TButton(this);
    B_ende->Caption = "Ende";
    B_ende->Left = 920, B_ende->Top = 675, B_ende->Width = 75, B_ende->Height = 25;
    B_ende->OnClick = [this](TObject*) { Close(); };
    OnCreate = [this](TObject*) {
      Caption = kTitel;
      Repaint();
      Show();
      Canvas->Brush = TBrush{0xFFFFFF, TBrushStyle::bsSolid};
      Canvas->Pen.Color = 0xFFFFFF;
      Canvas->Rectangle(0, 0, test::kFensterBreite, test::kFensterHoehe);
    };
  }
  TButton* B_rot;
  TButton* B_ende;
  TColor waehrendDesHandlers = 0;
  std::atomic<int> handled{0};
};

// The canvas is the window's backing store: the window shows it once a handler has finished;
// the erase that begins every redraw (Repaint) does not reach the screen on its own.
TEST(FltkFenster, ZeigtDasGeloeschteFensterNichtVorDemNeuenBild) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "keine Anzeige";
  Application->Initialize(TBackendKind::Fltk);
  TFlackerForm* form = nullptr;
  Application->CreateForm(form);
  std::atomic<bool> done{false};
  bool weiss = false, rot = false;
  std::thread user([&] {
    unsigned long fenster = 0;
    WaitFor([&] { return (fenster = test::FensterMitTitel(TFlackerForm::kTitel)) != 0; });
    auto zeigt = [&](TColor farbe) {
      return WaitFor([&] {
        const auto bild = test::FensterBild(fenster, test::kFensterBreite, test::kFensterHoehe);
        return !bild.empty() && bild[TFlackerForm::kMitte] == farbe;
      });
    };
    const std::string win = std::to_string(fenster);
    weiss = zeigt(0xFFFFFF);
    Sh("xdotool mousemove --sync --window " + win + " 860 687 click 1");
    WaitFor([&] { return form->handled >= 1; });
    rot = zeigt(0x0000FF);  // the handler has finished: now the new picture is shown
    Sh("xdotool mousemove --window " + win + " 955 687 click 1");
    if (!WaitFor([&] { return done.load(); })) Sh("xdotool windowkill " + win);  // ends a hung loop
  });
  Application->Run();
  done = true;
  user.join();
  EXPECT_TRUE(weiss);
  EXPECT_EQ(form->handled, 1);
  EXPECT_EQ(form->waehrendDesHandlers, 0xFFFFFFu);  // still the last finished picture
  EXPECT_TRUE(rot);
  Application->Finish();
}

// Work off the event loop: the window keeps running while it computes, and its result comes back
// on the event loop's thread, where it may close the window.
TEST(FltkFenster, HintergrundarbeitKommtAufDemEreignisfadenZurueck) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "keine Anzeige";
  Application->Initialize(TBackendKind::Fltk);
  TForm* form = nullptr;
  Application->CreateForm(form, test::kFensterBreite, test::kFensterHoehe);
  form->Caption = "holdeq-hintergrund";
  form->Show();
  const std::thread::id ereignisfaden = std::this_thread::get_id();
  std::thread::id arbeitsfaden, rueckgabefaden;
  std::atomic<bool> fertig{false};
  Application->Background(
      [&] {
        arbeitsfaden = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      },
      [&] {
        rueckgabefaden = std::this_thread::get_id();
        fertig = true;
        form->Close();
      });
  std::thread waechter([&] {
    if (!WaitFor([&] { return fertig.load(); }))
      Sh("xdotool search --name holdeq-hintergrund windowkill");  // ends a loop the result never reached
  });
  Application->Run();
  waechter.join();
  EXPECT_TRUE(fertig);
  EXPECT_NE(arbeitsfaden, ereignisfaden);
  EXPECT_EQ(rueckgabefaden, ereignisfaden);
  Application->Finish();
}

// A dark window with one edit field holding "48"; F5 redraws the window whole, as after a
// handler; F6 closes it.
class TFeldForm : public TForm {
 public:
  static constexpr const char* kTitel = "holdeq-feldprobe";
  TFeldForm() : TForm(200, 60) {
    E_fs = new TEdit(this);
    E_fs->Left = 32, E_fs->Top = 10, E_fs->Width = 80, E_fs->Height = 21;
    E_fs->SetText("48");
    PopupMenu.Items = {{"Neu zeichnen", "F5", [this](TObject*) { Repaint(), ++neu; }},
                       {"Schließen", "F6", [this](TObject*) { Close(); }}};
    OnCreate = [this](TObject*) {
      Caption = kTitel;
      Color = 0x000000;
      E_fs->Color = Color, E_fs->Font.Color = 0xFFFFFF;
      ActiveControl = E_fs;
      Repaint();
      Show();
    };
  }
  TEdit* E_fs;
  std::atomic<int> neu{0};
};

// The field keeps its whole text on screen when FLTK redraws only a part of it (cursor moves,
// the focus coming back): after each step it shows what a redraw of the whole window shows.
TEST(FltkFenster, FeldZeigtNachJedemSchrittSeinenGanzenText) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "keine Anzeige";
  Application->Initialize(TBackendKind::Fltk);
  TFeldForm* form = nullptr;
  Application->CreateForm(form);
  std::vector<std::string> falsch;
  std::thread user([&] {
    const std::string win = "$(xdotool search --sync --onlyvisible --name " + std::string(TFeldForm::kTitel) + ")";
    const auto feld = [] {
      const auto bild = test::FensterBild(test::FensterMitTitel(TFeldForm::kTitel), 200, 60);
      std::vector<TColor> f;
      for (int y = 10; y < 31 && !bild.empty(); ++y)
        for (int x = 32; x < 112; ++x) f.push_back(bild[static_cast<std::size_t>(y) * 200 + x]);
      return f;
    };
    // The field once its drawing has settled: two reads in a row agree.
    const auto ruhig = [&] {
      std::vector<TColor> vorher, jetzt = feld();
      WaitFor([&] {
        vorher = std::exchange(jetzt, feld());
        return !jetzt.empty() && jetzt == vorher;
      });
      return jetzt;
    };
    Sh("xdotool mousemove --sync --window " + win + " 100 20 click 1");
    const std::string schritte[] = {"key Left Left End", "key Left key Right",
                                    "mousemove --sync 0 0 sleep 0.3 mousemove --sync --window " + win + " 100 20"};
    for (const std::string& schritt : schritte) {
      Sh("xdotool " + schritt);
      const std::vector<TColor> gezeigt = ruhig();
      const int n = form->neu;
      Sh("xdotool key F5");
      WaitFor([&] { return form->neu > n; });
      if (gezeigt != ruhig()) falsch.push_back(schritt);
    }
    Sh("xdotool key F6");
  });
  Application->Run();
  user.join();
  EXPECT_EQ(falsch, std::vector<std::string>{}) << "nach diesen Schritten fehlt Text im Feld";
  Application->Finish();
}

}  // namespace
}  // namespace holdeq


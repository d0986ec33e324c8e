// The pop-up menu with its shortcuts, the save dialog and the clipboard on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/headless_backend.h"
#include "support/testfenster.h"

namespace holdeq {
namespace {

class Menue : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize(TBackendKind::Headless);
    Application->CreateForm(form, test::kFensterBreite, test::kFensterHoehe);
    form->PopupMenu.Items = {
        {"Bild speichern …", "Ctrl+S", [this](TObject*) { gerufen.push_back("bild"); }},
        {"Ohne Taste", "", [this](TObject*) { gerufen.push_back("ohne"); }},
        {"Kopieren", "Ctrl+Shift+C", [this](TObject*) { gerufen.push_back("kopieren"); }},
        {"Fehler", "F2", [](TObject*) { throw std::runtime_error("kaputt"); }},
    };
  }
  void TearDown() override {
    Application->HeadlessDialog = nullptr;
    Application->Finish();
  }
  TForm* form = nullptr;
  std::vector<std::string> gerufen;
};

TEST_F(Menue, ItemsRunByPickAndByTheirShortCut) {
  form->UserPopupMenu(1);
  form->UserPopupMenu(4);   // outside the items: nothing
  form->UserPopupMenu(-1);
  EXPECT_TRUE(form->UserShortCut("Ctrl+Shift+C"));
  EXPECT_TRUE(form->UserShortCut("Ctrl+S"));
  EXPECT_FALSE(form->UserShortCut("Ctrl+C"));  // the modifiers must match exactly
  EXPECT_FALSE(form->UserShortCut("S"));
  EXPECT_FALSE(form->UserShortCut(""));        // an item without a shortcut is not "" on the keyboard
  EXPECT_EQ(gerufen, (std::vector<std::string>{"ohne", "kopieren", "bild"}));
  EXPECT_TRUE(form->HasShortCut("F2"));
  EXPECT_FALSE(form->HasShortCut("F3"));
}

// A failing item reports in the error box and the program goes on.
TEST_F(Menue, AFailingItemGoesToTheErrorBox) {
  EXPECT_TRUE(form->UserShortCut("F2"));
  ASSERT_EQ(Application->Errors().size(), 1u);
  EXPECT_EQ(Application->Errors()[0], "kaputt");
  form->UserPopupMenu(0);
  EXPECT_EQ(gerufen, std::vector<std::string>{"bild"});
}

TEST_F(Menue, SaveDialogAndClipboardWithoutADisplay) {
  TSaveDialog dialog;
  dialog.Title = "Bild speichern";
  dialog.Filter = {{"PNG-Bild", "*.png"}, {"SVG-Bild", "*.svg"}};
  dialog.FileName = "holdeq-n1-fmax0.50.png";
  EXPECT_FALSE(dialog.Execute());  // no answer set: cancelled
  EXPECT_EQ(dialog.FileName, "holdeq-n1-fmax0.50.png");

  std::string gefragt;
  Application->HeadlessDialog = [&](const TSaveDialog& d) -> std::optional<std::string> {
    gefragt = d.Title + " " + d.FileName;
    return "/tmp/gewaehlt.svg";
  };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(gefragt, "Bild speichern holdeq-n1-fmax0.50.png");
  EXPECT_EQ(dialog.FileName, "/tmp/gewaehlt.svg");

  Clipboard->SetAsText("K = 1; a = 2; b = 3");
  EXPECT_EQ(Clipboard->AsText(), "K = 1; a = 2; b = 3");
}

// Every save dialog opens in the folder of the last file saved in this session, else in the
// working directory; a dialog only chosen in (cancelled, or its file not written) moves nothing.
TEST_F(Menue, SaveDialogOpensWhereTheLastFileWasSaved) {
  std::vector<std::string> ordner;
  std::optional<std::string> antwort;
  Application->HeadlessDialog = [&](const TSaveDialog& d) {
    ordner.push_back(d.InitialDir);
    return antwort;
  };
  const std::string hier = std::filesystem::current_path().string();
  const auto fragen = [](const std::string& name) {
    TSaveDialog d;
    d.FileName = name;
    return d;
  };
  TSaveDialog d = fragen("a.png");
  EXPECT_FALSE(d.Execute());  // cancelled
  antwort = "/tmp/woanders/b.png";
  d = fragen("b.png");
  EXPECT_TRUE(d.Execute());  // chosen, but not written: no Saved
  antwort = "/tmp/ziel/c.cir";
  d = fragen("c.cir");
  EXPECT_TRUE(d.Execute());
  d.Saved();
  antwort = "relativ/d.csv";  // a relative path is written from the working directory
  d = fragen("d.csv");
  EXPECT_TRUE(d.Execute());
  d.Saved();
  d = fragen("e.json");
  d.Execute();
  EXPECT_EQ(ordner, (std::vector<std::string>{hier, hier, hier, "/tmp/ziel", hier + "/relativ"}));

  TSaveDialog eigener = fragen("f.png");  // a folder given by the caller is kept
  eigener.InitialDir = "/var/tmp";
  eigener.Execute();
  EXPECT_EQ(ordner.back(), "/var/tmp");
  Application->Initialize(TBackendKind::Headless);  // a new session starts in the working directory
  EXPECT_EQ(Application->SaveFolder, "");
}

// Escape closes a secondary window; the main window stays open.
TEST_F(Menue, EscapeClosesASecondaryWindowOnly) {
  TForm* zweites = nullptr;
  Application->CreateForm(zweites, 400, 300);
  form->Show();
  zweites->Show();
  form->UserEscape();
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->Closed());
  zweites->UserEscape();
  EXPECT_FALSE(zweites->Visible());
  EXPECT_TRUE(zweites->Closed());
  EXPECT_FALSE(form->Closed());
}

// Without a display the work and its result run at once, in order; held back on request, they
// wait until a test runs them, work queued by a result included.
TEST_F(Menue, BackgroundWorkWithoutADisplayRunsAtOnce) {
  std::vector<std::string> folge;
  Application->Background([&] { folge.push_back("arbeit"); }, [&] { folge.push_back("fertig"); });
  EXPECT_EQ(folge, (std::vector<std::string>{"arbeit", "fertig"}));

  auto& backend = dynamic_cast<THeadlessBackend&>(Application->Backend());
  backend.Aufschieben(true);
  folge.clear();
  Application->Background([&] { folge.push_back("a1"); },
                          [&] {
                            folge.push_back("f1");
                            Application->Background([&] { folge.push_back("a3"); }, [&] { folge.push_back("f3"); });
                          });
  Application->Background([&] { folge.push_back("a2"); }, [&] { folge.push_back("f2"); });
  EXPECT_TRUE(folge.empty());
  EXPECT_EQ(backend.Wartend(), 2u);
  EXPECT_EQ(backend.Abarbeiten(), 3);
  EXPECT_EQ(folge, (std::vector<std::string>{"a1", "f1", "a2", "f2", "a3", "f3"}));
  EXPECT_EQ(backend.Abarbeiten(), 0);
}

// The headless timers run when the clock is advanced past them: in the order they fall due (set
// first, first, when due together), those set by a timer within the same step too; a cancelled
// one never.
TEST_F(Menue, TimersWithoutADisplayRunWhenTheClockIsAdvanced) {
  auto& backend = dynamic_cast<THeadlessBackend&>(Application->Backend());
  std::vector<std::string> folge;
  backend.Timer(300, [&] { folge.push_back("c300"); });
  backend.Timer(100, [&] {
    folge.push_back("a100");
    backend.Timer(50, [&] { folge.push_back("d150"); });
  });
  backend.Timer(300, [&] { folge.push_back("e300"); });
  const int weg = backend.Timer(200, [&] { folge.push_back("weg"); });
  EXPECT_NE(weg, 0);
  backend.TimerAbbrechen(weg);
  backend.TimerAbbrechen(12345);  // unknown: ignored
  EXPECT_TRUE(folge.empty());
  backend.Vorruecken(299);
  EXPECT_EQ(folge, (std::vector<std::string>{"a100", "d150"}));
  EXPECT_EQ(backend.Jetzt(), 299);
  backend.Vorruecken(1);
  EXPECT_EQ(folge, (std::vector<std::string>{"a100", "d150", "c300", "e300"}));
  backend.Vorruecken(10000);
  EXPECT_EQ(folge.size(), 4u);

  // What a timer raises goes to the error box; the clock and the other timers go on.
  backend.Timer(10, [] { throw std::runtime_error("kaputt"); });
  backend.Timer(20, [&] { folge.push_back("f20"); });
  backend.Vorruecken(20);
  EXPECT_EQ(Application->Errors(), std::vector<std::string>{"kaputt"});
  EXPECT_EQ(folge.back(), "f20");
}

}  // namespace
}  // namespace holdeq

// The pop-up menu with its shortcuts, the save dialog and the clipboard on the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace holdeq {
namespace {

class Menue : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize(TBackendKind::Headless);
    Application->CreateForm(form);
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
  Application->CreateForm(zweites);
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

// Without a display the work and its result run at once, in order.
TEST_F(Menue, BackgroundWorkWithoutADisplayRunsAtOnce) {
  std::vector<std::string> folge;
  Application->Background([&] { folge.push_back("arbeit"); }, [&] { folge.push_back("fertig"); });
  EXPECT_EQ(folge, (std::vector<std::string>{"arbeit", "fertig"}));
}

}  // namespace
}  // namespace holdeq

// Entry: no arguments (or --lang) opens the window; "--headless ..." replays user actions without
// one. The language follows the environment, --lang overrides it for the window and the replay.
// Exit status: 0; 1 no display or no window font; 2 a refused argument; 3 an error during the run.
#include <csignal>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "app/kommandozeile.h"
#include "app/version.h"
#include "platform/font.h"
#include "text/text.h"

namespace {

// Every number on screen is text in the window font: without it nothing runs.
bool SchriftVorhanden() {
  try {
    holdeq::TWindowFont::Get();
    return true;
  } catch (const std::exception& e) {
    std::cerr << "holdeq: " << e.what() << "\n";
    return false;
  }
}

int Fenster() {
  using namespace holdeq;
  try {
    Application->Fensterklasse = kAnwendungsKennung;
    Application->Initialize(TBackendKind::Fltk);
  } catch (const std::exception& e) {
    std::cerr << "holdeq: "
              << holdeq::Einsetzen(
                     _("kein Bildschirm erreichbar ({0}); mit DISPLAY starten oder holdeq --headless verwenden"),
                     {e.what()})
              << "\n";
    return 1;
  }
  Application->CreateForm(Form1);
  // An error shown during FormCreate leaves the window created; it is shown all the same.
  if (!Form1->Visible() && !Form1->Closed()) Form1->Show();
  Application->Run();
  Application->Finish();
  Form1 = nullptr;
  return 0;
}

// The language --lang asks for, wherever it stands, so that a refusal of the same call speaks it
// too; nullopt without one or with a value it refuses (that refusal then comes in the
// environment's language).
std::optional<holdeq::Sprache> SpracheDesAufrufs(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--lang") return holdeq::SpracheNamens(argv[i + 1]);
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails the write (EFBIG), which the writer reports and cleans up after,
  // instead of killing the process with its temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  holdeq::SpracheWaehlen(SpracheDesAufrufs(argc, argv).value_or(holdeq::SpracheDerUmgebung()));
  const holdeq::Aufruf aufruf = holdeq::AufrufLesen({argv + 1, argv + argc});
  switch (aufruf.art) {
    case holdeq::Aufruf::Art::fenster:
      if (aufruf.wiedergabe.sprache) holdeq::SpracheWaehlen(*aufruf.wiedergabe.sprache);
      return SchriftVorhanden() ? Fenster() : 1;
    case holdeq::Aufruf::Art::auskunft:
      std::cout << aufruf.text;
      return 0;
    case holdeq::Aufruf::Art::abgewiesen:
      std::cerr << "holdeq: " << aufruf.text << "\n";
      return 2;
    case holdeq::Aufruf::Art::wiedergabe:
      break;
  }
  if (!SchriftVorhanden()) return 1;
  try {
    return holdeq::WiedergabeAusfuehren(aufruf.wiedergabe, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "holdeq: " << e.what() << "\n";
    return 3;
  }
}

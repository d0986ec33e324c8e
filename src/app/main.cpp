// Entry: no arguments (or --lang) opens the window; "--headless ..." replays user actions without
// one. The language follows the environment, --lang overrides it for the window and the replay.
// Exit status: 0; 1 no display or no window font; 2 a refused argument; 3 an error during the run.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "app/groesse.h"
#include "app/kommandozeile.h"
#include "app/startgroesse.h"
#include "app/version.h"
#include "platform/backend.h"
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

// The start scale from --scale, the settings file or the desktop, fitted to the work area; the
// user's later choices go to the settings file.
void MassstabEinrichten(std::optional<double> gegeben) {
  using namespace holdeq;
  const std::filesystem::path datei = Einstellungsdatei();
  Startwahl wahl;
  wahl.gegeben = gegeben;
  wahl.gemerkt = GemerkterMassstab(datei, std::cerr);
  wahl.dpi = Application->Backend().DesktopDpi();
  wahl.gdkScale = std::getenv("GDK_SCALE");
  wahl.breite = kClientWidth, wahl.hoehe = kClientHeight;
  int x = 0, y = 0;
  wahl.flaecheBreite = Screen->Width, wahl.flaecheHoehe = Screen->Height;
  Application->Backend().Arbeitsflaeche(x, y, wahl.flaecheBreite, wahl.flaecheHoehe);
  StartMassstab = StartMassstabWaehlen(wahl);
  Application->MassstabSetzen(StartMassstab);
  MassstabGewechselt = [datei](double s) {
    if (datei.empty()) return;
    try {
      MassstabMerken(datei, s);
    } catch (const std::exception& e) {
      std::cerr << "holdeq: " << e.what() << "\n";  // the window goes on at its scale
    }
  };
}

int Fenster(std::optional<double> massstab) {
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
  MassstabEinrichten(massstab);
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
      return SchriftVorhanden() ? Fenster(aufruf.wiedergabe.massstab) : 1;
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

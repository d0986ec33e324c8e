// Entry: no arguments opens the window; "--headless ..." replays user actions without one.
// Exit status: 0; 1 no display or no window font; 2 a refused argument; 3 an error during the run.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/hilfe.h"
#include "app/replay.h"
#include "app/version.h"
#include "app/state.h"
#include "platform/font.h"
#include "platform/zitat.h"

namespace {

const char* const kAufruf =
    "erlaubt: holdeq  |  holdeq --headless [select:CONTROL:INDEX | click:B_invertieren | click:Button1 | "
    "type:CB_fo:TEXT ...] [--report] [--trace FILE] [--png FILE] [--svg FILE] [--csv FILE] [--json FILE] "
    "[--fs HZ [--series E12|E24|E48|E96|exakt] [--series-r E12|E24|E48|E96|exakt] [--series-c E12|E24|E48|E96|exakt] "
    "[--topology sk|mfb] [--design window|optimum|k1] [--gbw HZ] [--opamp ideal|single-pole] [--predistort on|off] "
    "[--r0 auto|OHM] [--target-db DB] [--netlist FILE]]  |  "
    "holdeq --version  |  holdeq --help";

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
    std::cerr << "holdeq: kein Bildschirm erreichbar (" << e.what()
              << "); mit DISPLAY starten oder holdeq --headless verwenden\n";
    return 1;
  }
  Application->CreateForm(Form1);
  // An error shown during FormCreate leaves the window created; it is shown all the same.
  if (!Form1->Visible() && !Form1->Closed()) Form1->Show();
  Application->Run();
  Application->Finish();
  Form1 = nullptr;
  zeile1.clear();
  zeile2.clear();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails the write (EFBIG), which the writer reports and cleans up after,
  // instead of killing the process with its temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> argumente(argv + 1, argv + argc);
  if (argumente.empty()) return SchriftVorhanden() ? Fenster() : 1;
  if (auto status = holdeq::Auskunft(argumente, std::cout, std::cerr)) return *status;
  if (argumente[0] != "--headless") {
    std::cerr << "holdeq: unbekanntes Argument " << holdeq::Quoted(argumente[0]) << "; " << kAufruf << "\n";
    return 2;
  }
  std::string fehler;
  auto wiedergabe = holdeq::WiedergabeLesen({argumente.begin() + 1, argumente.end()}, fehler);
  if (!wiedergabe) {
    std::cerr << "holdeq: " << fehler << "\n";
    return 2;
  }
  if (!SchriftVorhanden()) return 1;
  try {
    return holdeq::WiedergabeAusfuehren(*wiedergabe, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "holdeq: " << e.what() << "\n";
    return 3;
  }
}

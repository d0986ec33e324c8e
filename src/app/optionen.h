// The command line as data: each option with its value, its texts, what it needs and how it is
// read and kept, and each action of the headless replay. The parser with its refusals
// (kommandozeile.cpp), --help (hilfe.cpp) and the manual page's synopsis, options and actions
// (handbuch.cpp) are made from these two tables.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "app/replay.h"

namespace holdeq {

// Where an option may stand.
enum class Stelle {
  allein,      // the only argument; prints its text (--version, --help)
  vorn,        // the first argument, followed by the replay's actions and options (--headless)
  wiedergabe,  // after --headless
  beide,       // the window's options (holdeq --lang en), and after --headless as well
};

// What follows an option: nothing, a file name (checked to be writable), or a value for a reader.
enum class Wertart { keiner, datei, wert };

// How an option after --headless reads its value and where it keeps it (see Schalter, Datei and
// Wert in optionen.cpp).
struct Ziel {
  bool (*gegeben)(const Wiedergabe& w);
  // Reads `text` into `w`; false with the reason in `grund` (one line in the user's language, the
  // text not quoted).
  bool (*setzen)(Wiedergabe& w, const std::string& text, std::string& grund);
  const std::string* (*datei)(const Wiedergabe& w);  // file options: the name given, or nullptr
};

struct Option {
  const char* name;  // "--fs"
  Stelle stelle = Stelle::wiedergabe;
  Wertart art = Wertart::keiner;
  const char* wert = "";               // the value as refusals and the option lists show it: "FILE", "sk|mfb"
  const char* kurz = nullptr;          // the value in the usage lines where not `wert`: "REIHE" (looked up)
  const char* erlaeuterung = nullptr;  // more on a refused value, after its "erlaubt: NAME WERT, " (looked up)
  const char* braucht = nullptr;       // the option without which it is refused: "--fs"
  Ziel ziel{};                         // Stelle::wiedergabe
  void (*schreiben)(const Wiedergabe& w, const std::string& pfad) = nullptr;  // file written after the run
  std::string (*auskunft)() = nullptr;  // Stelle::allein: the text it prints
  // The texts are German, marked N_() and looked up where they are shown.
  const char* hilfe = "";               // for --help; lines broken by '\n', indented there
  const char* handbuch = "";            // the manual page's paragraph under its name, roff
};

// One form of action after --headless.
struct Aktionsform {
  Aktion::Art art;
  const char* form;      // as the usage shows it: "select:CONTROL:INDEX", "click:Button1"
  const char* hilfe;     // for --help; lines broken by '\n' (German, looked up)
  const char* handbuch;  // the manual page's paragraph, roff (German, looked up)
};

// Both tables in the order of --help: --headless, the replay's options, --version and --help;
// the actions.
std::span<const Option> Optionen();
std::span<const Aktionsform> Aktionsformen();

// The option of that name allowed at `stelle` (vorn also finds the options that stand alone and
// the window's; wiedergabe also the window's), or nullptr.
const Option* OptionNamens(std::string_view name, Stelle stelle);

// The option with its value as lists show it: "--report", "--fs HZ"; `kurz` takes the usage
// lines' form ("--series REIHE", in the user's language).
std::string Form(const Option& o, bool kurz = false);

}  // namespace holdeq

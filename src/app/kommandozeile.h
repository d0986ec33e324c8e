// Reading the command line from the tables of options and actions (optionen.h): what it asks
// for, or the one line that refuses it; and the usage lines that --help, the refusals and the
// manual page show. WiedergabeLesen (replay.h) is defined here too.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/optionen.h"
#include "app/replay.h"

namespace holdeq {

struct Aufruf {
  enum class Art { fenster, auskunft, wiedergabe, abgewiesen } art = Art::fenster;
  std::string text;       // auskunft: the text for stdout; abgewiesen: one line, without "holdeq: " and '\n'
  Wiedergabe wiedergabe;  // Art::wiedergabe; Art::fenster: the window's options (sprache)
};

// The arguments after the program's name: none, or only the window's options (--lang), open the
// window; --version and --help stand alone; --headless and the replay's actions and options (see
// WiedergabeLesen). The texts are in the language chosen when it is called.
Aufruf AufrufLesen(const std::vector<std::string>& argumente);

// One action "WORD:REST" of the table of actions (select:CB_fmax:3, click:B_invertieren,
// type:CB_fo:TEXT), or nullopt with the line that refuses it in `fehler`.
std::optional<Aktion> AktionLesen(const std::string& arg, std::string& fehler);

// One option in the usage lines, "[--fs HZ" or "[--netlist FILE]]": it opens a bracket and
// closes `schliesst` of them.
struct Aufrufteil {
  const Option* option;
  int schliesst;
};

// The replay's options in the usage lines, in the table's order: a group for each option that
// needs no other, holding inside its brackets the options that need it.
std::vector<std::vector<Aufrufteil>> Aufrufgruppen();

// "[--series REIHE]" (`kurz`, as --help shows it) or "[--series E12|E24|E48|E96|exakt]".
std::string Aufrufteiltext(const Aufrufteil& t, bool kurz);

}  // namespace holdeq

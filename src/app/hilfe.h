// The program's answers to "--version" and "--help": the version line and the usage in German.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace holdeq {

// "holdeq <version>" and a newline.
std::string Versionszeile();

// The usage: calls, actions, options and exit statuses, in German, ending with a newline.
std::string Hilfetext();

// Answers the command line when it asks for the version or the help: writes the text to `aus` and
// returns 0; with a further argument writes one line to `fehler` and returns 2. Returns nullopt
// for any other command line (the first argument is neither --version nor --help).
std::optional<int> Auskunft(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace holdeq

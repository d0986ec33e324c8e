// The program's answers to "--version" and "--help": the version line and the usage in the user's
// language, its options and actions from their tables (optionen.h).
#pragma once
#include <string>

namespace holdeq {

// "holdeq <version>" and a newline.
std::string Versionszeile();

// The usage: calls, actions, options and exit statuses, ending with a newline.
std::string Hilfetext();

}  // namespace holdeq

// One action of the page: the replay's actions on the main window, read as the command line reads
// them, and the same forms on the controls of the window "Schaltung".
#pragma once
#include <string>

namespace holdeq::web {

// Reads and runs `text`: true when it ran (or, after "Beenden", was dropped as the replay drops
// later actions); false with the one-line refusal in `fehler`, without the program's name.
bool Ausfuehren(const std::string& text, std::string& fehler);

}  // namespace holdeq::web

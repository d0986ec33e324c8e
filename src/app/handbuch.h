// The manual page's synopsis and its lists of options and actions, made in roff from the tables
// of options and actions (optionen.h) when the program is built.
#pragma once
#include <string>

namespace holdeq {

// The template with each line `.\" holdeq_handbuch: TEIL` replaced by that part: uebersicht (the
// synopsis), optionen (--headless and the replay's options), auskuenfte (the options that stand
// alone) or aktionen; each option and action a .TP block. Raises std::runtime_error naming an
// unknown part.
std::string HandbuchFuellen(const std::string& vorlage);

}  // namespace holdeq

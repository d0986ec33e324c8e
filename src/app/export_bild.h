// The picture of the main window's client area as a file: PNG or SVG by the name's extension.
#pragma once
#include <string>

#include "platform/forms.h"

namespace holdeq {

// Writes the client area of `fenster` as the headless picture shows it: an SVG for the extension
// ".svg", a PNG for ".png" or none (either in any case of letters), whole or not at all (see
// TFileWriter). Throws std::runtime_error, also for any other extension.
void BildSchreiben(const TForm& fenster, const std::string& pfad);

}  // namespace holdeq

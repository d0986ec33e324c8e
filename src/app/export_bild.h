// The picture of the main window's client area as a file: PNG or SVG by the name's extension.
#pragma once
#include <string>

namespace holdeq {

// Writes the client area of Form1 as the headless picture shows it: an SVG for the extension
// ".svg", a PNG for ".png" or none (either in any case of letters), whole or not at all (see
// TFileWriter). Throws std::runtime_error, also for any other extension.
void BildSchreiben(const std::string& pfad);

}  // namespace holdeq

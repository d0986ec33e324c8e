// SVG files as the tests judge them: well-formed for xmllint, and rendered by rsvg-convert (the
// SVG renderer of librsvg) for a comparison with the canvas's own pixels.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq::test {

// Empty when `datei` is well-formed XML, else what xmllint --noout says about it.
std::string XmlFehler(const std::string& datei);

// The SVG file rendered at width × height pixels as $00BBGGRR (alpha dropped: the pictures are
// opaque); empty when rsvg-convert fails. The PNG goes to `datei` + ".png".
std::vector<TColor> SvgGerendert(const std::string& datei, int width, int height);

// How far a rendering lies from the picture it stands for, both as fractions (0 … 1).
struct Abweichung {
  double weitAb;  // of all pixels: differ by more than 96 in some channel
  double nah;     // of the picture's pixels that are not `hintergrund`: within 96 in every channel
};
Abweichung Vergleichen(const std::vector<TColor>& bild, const std::vector<TColor>& gerendert, TColor hintergrund);

// The largest difference of one channel between two colours.
int Kanalabstand(TColor a, TColor b);

}  // namespace holdeq::test

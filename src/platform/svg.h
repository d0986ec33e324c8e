// Drawing calls as an SVG picture: one user unit per canvas pixel, lines and rectangles placed
// on the pixels the canvas would set, text as <text> in the window font, glyph by glyph.
#pragma once
#include <string>

#include "platform/zeichnung.h"

namespace holdeq {

// The SVG document (UTF-8) of `drawing` on a canvas of width × height pixels; what lies outside
// the canvas is cut off, as on the canvas.
std::string SvgText(int width, int height, const TDrawing& drawing);
// Writes SvgText's document as a whole file (see TFileWriter). Throws std::runtime_error.
void WriteSvg(const std::string& path, int width, int height, const TDrawing& drawing);

}  // namespace holdeq

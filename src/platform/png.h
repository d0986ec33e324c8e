// PNG images of pixel buffers.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

// Writes width × height pixels ($00BBGGRR, row by row) as an 8-bit RGB PNG.
// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::string& path, int width, int height, const std::vector<TColor>& pixels);
// Reads an 8-bit RGB or RGBA PNG into $00BBGGRR pixels. Throws std::runtime_error on failure.
std::vector<TColor> ReadPng(const std::string& path, int& width, int& height);

}  // namespace holdeq

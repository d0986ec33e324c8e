// PNG images of pixel buffers.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

// width × height pixels ($00BBGGRR, row by row) as the bytes of an 8-bit RGB PNG file.
// Throws std::runtime_error when the size does not fit the pixels.
std::string EncodePng(int width, int height, const std::vector<TColor>& pixels);
// Writes EncodePng's bytes as a whole file (see TFileWriter). Throws std::runtime_error.
void WritePng(const std::string& path, int width, int height, const std::vector<TColor>& pixels);
// Reads an 8-bit RGB or RGBA PNG into $00BBGGRR pixels. Throws std::runtime_error on failure.
std::vector<TColor> ReadPng(const std::string& path, int& width, int& height);

}  // namespace holdeq

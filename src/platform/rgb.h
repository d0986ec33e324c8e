// Pixels as packed 8-bit R, G, B bytes, the layout of PNG rows and of FLTK's image calls.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

// Writes the $00BBGGRR pixels as R, G, B bytes into `rgb` (resized to 3 bytes a pixel).
inline void ToRgb(const std::vector<TColor>& pixels, std::vector<unsigned char>& rgb) {
  rgb.resize(pixels.size() * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[3 * i] = static_cast<unsigned char>(pixels[i] & 0xFF);
    rgb[3 * i + 1] = static_cast<unsigned char>((pixels[i] >> 8) & 0xFF);
    rgb[3 * i + 2] = static_cast<unsigned char>((pixels[i] >> 16) & 0xFF);
  }
}

// `count` pixels from R, G, B bytes (3 · count of them) as $00BBGGRR.
inline std::vector<TColor> FromRgb(const unsigned char* rgb, std::size_t count) {
  std::vector<TColor> pixels(count);
  for (std::size_t i = 0; i < count; ++i)
    pixels[i] = static_cast<TColor>(rgb[3 * i]) | static_cast<TColor>(rgb[3 * i + 1]) << 8 |
                static_cast<TColor>(rgb[3 * i + 2]) << 16;
  return pixels;
}

}  // namespace holdeq

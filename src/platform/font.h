// The window font: Liberation Sans (fallback DejaVu Sans), found through fontconfig once (the web
// build: shipped with the page at a fixed place) and rendered by FreeType, hinted and antialiased,
// at any pixel size: one face per size, made on first use and kept for the process. The same
// glyphs serve the window and the images, so text looks identical in both.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace holdeq {

// The em of the window font at scale 1, in pixels.
inline constexpr int kWindowFontPixels = 11;

struct TGlyph {
  int Left = 0;     // pixels from the pen position to the bitmap's left edge
  int Top = 0;      // pixels from the baseline up to the bitmap's top row
  int Width = 0;    // bitmap columns
  int Rows = 0;     // bitmap rows
  int Advance = 0;  // hinted advance in whole pixels
  std::vector<std::uint8_t> Coverage;  // Rows × Width, 0 = empty .. 255 = full
};

// The window font at one size. Glyphs are loaded on first use; not for use by several threads
// at once.
class TWindowFont {
 public:
  // The font at an em of `pixels` (1 to kMaxPixels), made on first use and never destroyed before
  // the process ends. Throws std::runtime_error when neither family is found or the face cannot
  // be read, std::invalid_argument for a size out of range.
  static TWindowFont& Get(int pixels = kWindowFontPixels);
  static constexpr int kMaxPixels = 1000;
  ~TWindowFont();
  TWindowFont(const TWindowFont&) = delete;
  TWindowFont& operator=(const TWindowFont&) = delete;

  int Pixels() const { return pixels_; }          // the em
  int Ascender() const { return ascender_; }      // pixels from the cell top to the baseline
  int LineHeight() const { return lineHeight_; }  // ascender + descender, pixels
  const std::string& Family() const { return family_; }
  const std::string& File() const { return file_; }
  const TGlyph& Glyph(char32_t c);
  int TextWidth(const std::u32string& text);  // sum of advances, no kerning

 private:
  explicit TWindowFont(int pixels);
  TGlyph Load(char32_t c);
  void* face_ = nullptr;  // FT_Face
  int pixels_ = 0, ascender_ = 0, lineHeight_ = 0;
  std::string family_, file_;
  std::vector<TGlyph> ascii_;
  std::vector<bool> asciiLoaded_;
  std::unordered_map<char32_t, TGlyph> others_;  // references stay valid as it grows
};

}  // namespace holdeq

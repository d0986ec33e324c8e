// The window font: Liberation Sans at an 11-pixel em (fallback DejaVu Sans), found through
// fontconfig and rendered by FreeType, hinted and antialiased. The same glyphs serve the window
// and the images, so text looks identical in both.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace holdeq {

struct TGlyph {
  int Left = 0;     // pixels from the pen position to the bitmap's left edge
  int Top = 0;      // pixels from the baseline up to the bitmap's top row
  int Width = 0;    // bitmap columns
  int Rows = 0;     // bitmap rows
  int Advance = 0;  // hinted advance in whole pixels
  std::vector<std::uint8_t> Coverage;  // Rows × Width, 0 = empty .. 255 = full
};

class TWindowFont {
 public:
  // The process-wide font, loaded on first use. Throws std::runtime_error when neither face is found.
  static TWindowFont& Get();
  ~TWindowFont();
  TWindowFont(const TWindowFont&) = delete;
  TWindowFont& operator=(const TWindowFont&) = delete;

  int Ascender() const { return ascender_; }      // pixels from the cell top to the baseline
  int LineHeight() const { return lineHeight_; }  // ascender + descender, pixels
  const std::string& Family() const { return family_; }
  const std::string& File() const { return file_; }
  const TGlyph& Glyph(char32_t c);
  int TextWidth(const std::u32string& text);  // sum of advances, no kerning

 private:
  TWindowFont();
  TGlyph Load(char32_t c);
  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  int ascender_ = 0, lineHeight_ = 0;
  std::string family_, file_;
  std::vector<TGlyph> ascii_;
  std::vector<bool> asciiLoaded_;
  std::unordered_map<char32_t, TGlyph> others_;  // references stay valid as it grows
};

}  // namespace holdeq

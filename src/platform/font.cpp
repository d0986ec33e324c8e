#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "text/text.h"

namespace holdeq {

namespace {

constexpr int kEmPixels = 11;

struct TFoundFace {
  std::string file, family;
  int index = 0;
};

// Asks fontconfig for a family; succeeds only when the match really is that family.
bool FindFace(const char* family, TFoundFace& out) {
  if (!FcInit()) return false;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pat) return false;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return false;
  FcChar8* fam = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  bool ok = FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(fam), family) == 0;
  if (ok) {
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    out.file = reinterpret_cast<const char*>(file);
    out.family = family;
    out.index = index;
  }
  FcPatternDestroy(match);
  return ok;
}

}  // namespace

TWindowFont& TWindowFont::Get() {
  static TWindowFont font;
  return font;
}

TWindowFont::TWindowFont() : ascii_(128), asciiLoaded_(128, false) {
  TFoundFace found;
  if (!FindFace("Liberation Sans", found)) {
    if (!FindFace("DejaVu Sans", found))
      throw std::runtime_error(
          _("Keine Schrift gefunden: Liberation Sans fehlt (Paket fonts-liberation), DejaVu Sans als Ersatz ebenso"));
    std::cerr << _("Warnung: Liberation Sans nicht gefunden, verwende DejaVu Sans") << "\n";
  }
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib)) throw std::runtime_error(_("FreeType lässt sich nicht starten"));
  FT_Face face = nullptr;
  if (FT_New_Face(lib, found.file.c_str(), found.index, &face) || FT_Set_Pixel_Sizes(face, 0, kEmPixels)) {
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(lib);
    throw std::runtime_error(Einsetzen(_("Schrift nicht lesbar: {0}"), {found.file}));
  }
  library_ = lib;
  face_ = face;
  family_ = found.family;
  file_ = found.file;
  // Scaled metrics are already rounded to whole pixels (26.6 fixed point).
  ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
  lineHeight_ = ascender_ - static_cast<int>(face->size->metrics.descender >> 6);
}

TWindowFont::~TWindowFont() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

const TGlyph& TWindowFont::Glyph(char32_t c) {
  if (c < 128) {
    if (!asciiLoaded_[c]) {
      ascii_[c] = Load(c);
      asciiLoaded_[c] = true;
    }
    return ascii_[c];
  }
  auto it = others_.find(c);
  if (it == others_.end()) it = others_.emplace(c, Load(c)).first;
  return it->second;
}

TGlyph TWindowFont::Load(char32_t c) {
  TGlyph result;
  FT_Face face = static_cast<FT_Face>(face_);
  if (FT_Load_Char(face, c, FT_LOAD_DEFAULT | FT_LOAD_RENDER)) {
    if (FT_Load_Char(face, 0xFFFD, FT_LOAD_DEFAULT | FT_LOAD_RENDER)) return result;
  }
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  result.Left = slot->bitmap_left;
  result.Top = slot->bitmap_top;
  result.Width = static_cast<int>(bm.width);
  result.Rows = static_cast<int>(bm.rows);
  result.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  result.Coverage.resize(static_cast<std::size_t>(result.Width) * result.Rows);
  for (int r = 0; r < result.Rows; ++r) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
    for (int x = 0; x < result.Width; ++x) {
      std::uint8_t a;
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
        a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      else
        a = row[x];
      result.Coverage[static_cast<std::size_t>(r) * result.Width + x] = a;
    }
  }
  return result;
}

int TWindowFont::TextWidth(const std::u32string& text) {
  int w = 0;
  for (char32_t c : text) w += Glyph(c).Advance;
  return w;
}

}  // namespace holdeq

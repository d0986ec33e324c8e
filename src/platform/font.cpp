/*
 * Looks up one font file, opens it through FreeType once per requested pixel size and turns
 * characters into coverage bitmaps. A process-wide source holds the file, the library and the
 * fonts by size; Get locks it, prepares it and builds a missing size. The constructor relies on
 * that preparation and takes no lock itself. Glyph and TextWidth work later on the returned font
 * without the lock, filling its caches through Load.
 */
#include "platform/font.h"

#ifndef HOLDEQ_WEB
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "text/text.h"

namespace holdeq {

namespace {

// `index` selects the face inside a file that can hold several, such as a font collection.
struct TFoundFace {
  std::string file, family;
  int index = 0;
};

#ifdef HOLDEQ_WEB
// The web page has no fontconfig: its data holds the one face at a fixed place of the module's
// file system (web/CMakeLists.txt puts it there).
constexpr const char* kWebSchrift = "/holdeq/LiberationSans-Regular.ttf";

// Opens the file just to learn whether it is there; `out` stays untouched on failure.
bool FindFace(const char* family, TFoundFace& out) {
  if (std::strcmp(family, "Liberation Sans") != 0) return false;
  std::FILE* f = std::fopen(kWebSchrift, "rb");
  if (!f) return false;
  std::fclose(f);
  out.file = kWebSchrift;
  out.family = family;
  out.index = 0;
  return true;
}
#else
// Asks fontconfig for a family; succeeds only when the match really is that family.
bool FindFace(const char* family, TFoundFace& out) {
  if (!FcInit()) return false;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pat) return false;
  // Fontconfig answers with the nearest font it has, even for a family that is not installed.
  // Comparing the returned name below is what turns such a substitute into a failure.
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
    // Both strings belong to `match`, so they are copied before it is destroyed.
    out.file = reinterpret_cast<const char*>(file);
    out.family = family;
    out.index = index;
  }
  FcPatternDestroy(match);
  return ok;
}
#endif

// The family found (once) and the FreeType library with the faces made so far. Lives until the
// process ends; the faces go before the library.
struct TFontSource {
  std::mutex lock;
  bool found = false;
  TFoundFace face;
  FT_Library library = nullptr;
  // Keyed by pixel size. The pointers keep a font's address fixed while the map grows, so
  // references from Get stay valid.
  std::map<int, std::unique_ptr<TWindowFont>> sizes;
  ~TFontSource() {
    // Members are destroyed only after this body, so the faces must be released by hand before the
    // library they belong to.
    sizes.clear();
    if (library) FT_Done_FreeType(library);
  }
  // Looks the family up and starts FreeType on the first call that succeeds.
  void Prepare() {
    if (!found) {
      if (!FindFace("Liberation Sans", face)) {
        if (!FindFace("DejaVu Sans", face))
          throw std::runtime_error(_(
              "Keine Schrift gefunden: Liberation Sans fehlt (Paket fonts-liberation), DejaVu Sans als Ersatz ebenso"));
        std::cerr << _("Warnung: Liberation Sans nicht gefunden, verwende DejaVu Sans") << "\n";
      }
      // Set only after a successful search: a failed one is repeated by the next call, and the
      // fallback warning appears once.
      found = true;
    }
    if (!library && FT_Init_FreeType(&library)) {
      library = nullptr;
      throw std::runtime_error(_("FreeType lässt sich nicht starten"));
    }
  }
};

TFontSource& Source() {
  static TFontSource source;
  return source;
}

}  // namespace

TWindowFont& TWindowFont::Get(int pixels) {
  if (pixels < 1 || pixels > kMaxPixels) throw std::invalid_argument("Schriftgröße " + std::to_string(pixels));
  TFontSource& source = Source();
  const std::lock_guard<std::mutex> hold(source.lock);
  // Inserts an empty entry for a new size; the handler below removes it again when preparing or
  // opening throws.
  std::unique_ptr<TWindowFont>& font = source.sizes[pixels];
  if (!font) {
    try {
      source.Prepare();
      font.reset(new TWindowFont(pixels));
    } catch (...) {
      source.sizes.erase(pixels);
      throw;
    }
  }
  return *font;
}

// Called with the source prepared and locked.
TWindowFont::TWindowFont(int pixels) : pixels_(pixels), ascii_(128), asciiLoaded_(128, false) {
  const TFontSource& source = Source();
  FT_Face face = nullptr;
  if (FT_New_Face(source.library, source.face.file.c_str(), source.face.index, &face) ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels))) {
    // No destructor runs for an object whose constructor throws, so a face that opened but refused
    // the size is released here.
    if (face) FT_Done_Face(face);
    throw std::runtime_error(Einsetzen(_("Schrift nicht lesbar: {0}"), {source.face.file}));
  }
  face_ = face;
  family_ = source.face.family;
  file_ = source.face.file;
  // Scaled metrics are already rounded to whole pixels (26.6 fixed point).
  ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
  // The descender is negative below the baseline, so subtracting adds it: 10 and -3 give a line
  // height of 13.
  lineHeight_ = ascender_ - static_cast<int>(face->size->metrics.descender >> 6);
}

TWindowFont::~TWindowFont() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

const TGlyph& TWindowFont::Glyph(char32_t c) {
  // The ASCII table has its full size from the start, so references into it stay valid too.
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
    // Reached when loading fails. A character the face merely lacks loads its missing-glyph shape
    // without an error. If the replacement fails as well, the empty glyph is cached with advance
    // 0.
    if (FT_Load_Char(face, 0xFFFD, FT_LOAD_DEFAULT | FT_LOAD_RENDER)) return result;
  }
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  result.Left = slot->bitmap_left;
  result.Top = slot->bitmap_top;
  result.Width = static_cast<int>(bm.width);
  result.Rows = static_cast<int>(bm.rows);
  // Rounds 26.6 fixed point to the nearest pixel: 420 (6.56) becomes 452 >> 6 = 7, while 415
  // (6.48) becomes 6.
  result.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  result.Coverage.resize(static_cast<std::size_t>(result.Width) * result.Rows);
  for (int r = 0; r < result.Rows; ++r) {
    // `pitch` is the byte distance between rows and may differ from the width; Coverage is packed
    // without padding.
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
    for (int x = 0; x < result.Width; ++x) {
      std::uint8_t a;
      // One bit per pixel, highest bit first: x = 10 reads byte 1 with mask 0x20.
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

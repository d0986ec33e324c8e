/*
 * Turns recorded drawing calls into an SVG document, built up in one string in call order, because
 * later elements cover earlier ones. SvgText dispatches each call: strokes go through TStriche,
 * filled boxes through Kasten, text through Schrift. Since TStriche shares the string,
 * Abschliessen has to come before anything else is appended and once more before the closing tag.
 * Each clip box is defined once, ahead of the first call that refers to it.
 */
#include "platform/svg.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/datei.h"
#include "platform/font.h"
#include "platform/svg_striche.h"
#include "platform/utf8.h"

namespace holdeq {

namespace {

using svg::Farbe;
using svg::Zahl;

// A character as XML text: the five special ones escaped, tab and line ends as references (a
// parser would turn a CR into a LF), and what XML cannot carry as U+FFFD.
void Zeichen(std::string& out, char32_t c) {
  switch (c) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '"': out += "&quot;"; return;
    case '\'': out += "&apos;"; return;
    case '\t': out += "&#9;"; return;
    case '\n': out += "&#10;"; return;
    case '\r': out += "&#13;"; return;
    default: break;
  }
  const bool erlaubt = (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
  // Surrogates, control characters such as 0x01 and values above 0x10FFFF end up here; the
  // replacement then takes the three-byte branch below and comes out as EF BF BD.
  if (!erlaubt) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // UTF-8 puts the high bits in the lead byte and six bits in each following one: U+00E4 gives
    // C3 A4.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A filled box, cut to the canvas (and so free of huge coordinates).
void Kasten(std::string& out, long long x1, long long y1, long long x2, long long y2, int width, int height,
            TColor farbe, const std::string& extra) {
  // The right and bottom edges are exclusive, so a box from -5 to 10 becomes x 0, width 10. One
  // wholly outside ends up empty or inverted and is dropped.
  x1 = std::max(x1, 0LL), y1 = std::max(y1, 0LL);
  x2 = std::min(x2, static_cast<long long>(width)), y2 = std::min(y2, static_cast<long long>(height));
  if (x2 <= x1 || y2 <= y1) return;
  out += "<rect x=\"" + std::to_string(x1) + "\" y=\"" + std::to_string(y1) + "\" width=\"" + std::to_string(x2 - x1) +
         "\" height=\"" + std::to_string(y2 - y1) + "\" fill=\"" + Farbe(farbe) + '"' + extra + "/>\n";
}

// TextOut: the brush's box, then the glyphs at the canvas's pen positions.
void Schrift(std::string& out, const TDrawCall& t, int width, int height, const std::string& extra) {
  TWindowFont& font = TWindowFont::Get(t.FontPixels);
  const std::u32string zeichen = DecodeUtf8(t.Text);
  const long long x = t.X1, y = t.Y1, breite = font.TextWidth(zeichen);
  if (t.Brush.Style == TBrushStyle::bsSolid)
    Kasten(out, x, y, x + breite, y + font.LineHeight(), width, height, t.Brush.Color, extra);
  // Text that reaches the canvas is written whole, even if part of it lies outside; only boxes are
  // cut by Kasten.
  if (zeichen.empty() || x >= width || y >= height || x + breite < 0 || y + font.LineHeight() < 0) return;
  std::string lage, text;
  long long stift = x;
  for (char32_t c : zeichen) {
    if (!lage.empty()) lage += ' ';
    // One x per character, so the viewer's own font metrics cannot shift the glyphs: a start at 10
    // with advances 7 and 6 gives "10 17 23" for three characters.
    lage += std::to_string(stift);
    Zeichen(text, c);
    stift += font.Glyph(c).Advance;
  }
  // The characters in the order given, left to right, as the canvas sets them (no reordering or
  // mirroring of right-to-left text).
  const std::string groesse =
      t.FontPixels == kWindowFontPixels ? std::string() : " font-size=\"" + std::to_string(t.FontPixels) + '"';
  // SVG places text by its baseline while the call gives the top edge, hence the added ascender.
  // The font size is left out when it equals the one on the root element.
  out += "<text x=\"" + lage + "\" y=\"" + std::to_string(y + font.Ascender()) + "\" fill=\"" + Farbe(t.Font.Color) +
         '"' + groesse + " direction=\"ltr\" unicode-bidi=\"bidi-override\"" + extra + '>' + text + "</text>\n";
}

}  // namespace

std::string SvgText(int width, int height, const TDrawing& drawing) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
      "\" viewBox=\"0 0 " + w + ' ' + h + "\" xml:space=\"preserve\" font-family=\"";
  // The family name stands inside a quoted attribute, where a bare quote or ampersand would break
  // the document.
  for (char32_t c : DecodeUtf8(TWindowFont::Get().Family())) Zeichen(out, c);
  out += ", sans-serif\" font-size=\"" + std::to_string(kWindowFontPixels) + "\">\n";
  std::map<std::tuple<int, int, int, int>, std::string> ausschnitte;  // clip box -> its id
  svg::TStriche striche(width, height, out);
  for (const TDrawCall& call : drawing.Calls()) {
    std::string extra;
    if (call.Clip) {
      const TBox& b = *call.Clip;
      auto [it, neu] = ausschnitte.try_emplace({b.X1, b.Y1, b.X2, b.Y2}, std::string("k"));
      // The size already counts the new entry, so the first box becomes k1 and the second k2; a
      // repeated box finds its old id and writes no new definition.
      if (neu) it->second += std::to_string(ausschnitte.size());
      if (neu) {
        striche.Abschliessen();
        // An inverted box gets size 0, since SVG forbids negative sizes; such a clip hides
        // everything drawn with it.
        out += "<clipPath id=\"" + it->second + "\"><rect x=\"" + std::to_string(b.X1) + "\" y=\"" + std::to_string(b.Y1) +
               "\" width=\"" + std::to_string(std::max(b.X2 - b.X1, 0)) + "\" height=\"" +
               std::to_string(std::max(b.Y2 - b.Y1, 0)) + "\"/></clipPath>\n";
      }
      // The leading space matters: this string is appended directly behind another attribute.
      extra = " clip-path=\"url(#" + it->second + ")\"";
    }
    switch (call.Kind) {
      case TDrawCall::TKind::Line:
        {
          const long long d = StrichVersatz(call.Pen.Width, call.Unit);  // as the canvas strokes it
          striche.Strich(call.X1 + d, call.Y1 + d, call.X2 + d, call.Y2 + d, call.Pen, call.Unit, extra);
        }
        break;
      case TDrawCall::TKind::Fill:
        striche.Abschliessen();
        Kasten(out, 0, 0, width, height, width, height, call.Brush.Color, extra);
        break;
      case TDrawCall::TKind::Rectangle: {
        // An empty or inverted rectangle draws nothing, neither fill nor outline.
        if (call.X2 <= call.X1 || call.Y2 <= call.Y1) break;
        // The fill goes first so that the outline covers its edge pixels.
        if (call.Brush.Style == TBrushStyle::bsSolid) {
          striche.Abschliessen();
          Kasten(out, call.X1, call.Y1, call.X2, call.Y2, width, height, call.Brush.Color, extra);
        }
        // The outline as the canvas draws it: four strokes over the outermost pixels inside.
        const long long d = StrichVersatz(call.Pen.Width, call.Unit);
        // X2 and Y2 are exclusive, so the far strokes sit one Unit further in: X1 10, X2 20, Unit
        // 1 and offset 0 give strokes at 10 and 19. The max keeps a rectangle narrower than Unit
        // from turning inside out.
        const long long l = call.X1 + d, t = call.Y1 + d, r = std::max(l, call.X2 - call.Unit + d),
                        b = std::max(t, call.Y2 - call.Unit + d);
        // The strokes run round the box, each starting where the last one ended.
        striche.Strich(l, t, r, t, call.Pen, call.Unit, extra);
        striche.Strich(r, t, r, b, call.Pen, call.Unit, extra);
        striche.Strich(r, b, l, b, call.Pen, call.Unit, extra);
        striche.Strich(l, b, l, t, call.Pen, call.Unit, extra);
        break;
      }
      case TDrawCall::TKind::Text:
        striche.Abschliessen();
        Schrift(out, call, width, height, extra);
        break;
    }
  }
  striche.Abschliessen();
  return out + "</svg>\n";
}

void WriteSvg(const std::string& path, int width, int height, const TDrawing& drawing) {
  WriteWholeFile(path, SvgText(width, height, drawing));
}

}  // namespace holdeq

/*
 * Formats recorded drawing calls as text and passes the lines to a list in memory or to a file
 * writer. The small helpers each append one piece to the caller's string; TraceLine chains them
 * according to the kind of call, and TTrace::Add decides where the finished line goes. Setting a
 * writer affects later lines only: those kept before stay in the list, and WriteFile writes just
 * that list.
 */
#include "platform/trace.h"

#include <charconv>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/datei.h"
#include "platform/zeichnung.h"

namespace holdeq {

namespace {

// The line is appended piece by piece into one string: a redraw traces thousands of calls.
void Zahl(std::string& s, long long v) {
  char puffer[24];
  // to_chars writes no terminating NUL, so the end pointer it returns bounds the append. The
  // longest value takes 20 characters with its sign.
  s.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, v).ptr);
}

void Farbe(std::string& s, TColor c) {
  static constexpr char ziffern[] = "0123456789ABCDEF";
  const auto wert = static_cast<std::uint32_t>(c);
  s += '$';
  // From the top nibble down, leading zeros included, so that the width is fixed: 0xFF gives
  // $000000FF.
  for (int stelle = 28; stelle >= 0; stelle -= 4) s += ziffern[(wert >> stelle) & 0xFu];
}

void Stift(std::string& s, const TPen& p) {
  s += " pen=";
  Farbe(s, p.Color);
  s += p.Style == TPenStyle::psDot ? ",dotted," : ",solid,";
  Zahl(s, p.Width);
}

void Pinsel(std::string& s, const TBrush& b) {
  s += " brush=";
  if (b.Style == TBrushStyle::bsClear)
    s += "clear";
  else
    Farbe(s, b.Color);
}

void Zitiert(std::string& s, const std::string& text) {
  s += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  s += '"';
}

void Ecken(std::string& s, const TDrawCall& c) {
  for (long long v : {c.X1, c.Y1, c.X2, c.Y2}) {
    s += ' ';
    Zahl(s, v);
  }
}

}  // namespace

std::string TraceLine(const TDrawCall& call) {
  std::string s;
  s.reserve(64 + call.Text.size());
  switch (call.Kind) {
    case TDrawCall::TKind::Line:
      s += "LINE";
      Ecken(s, call);
      Stift(s, call.Pen);
      break;
    case TDrawCall::TKind::Rectangle:
      s += "RECT";
      Ecken(s, call);
      Stift(s, call.Pen);
      Pinsel(s, call.Brush);
      break;
    case TDrawCall::TKind::Text:
      s += "TEXT ";
      Zahl(s, call.X1);
      s += ' ';
      Zahl(s, call.Y1);
      s += " font=";
      Farbe(s, call.Font.Color);
      Pinsel(s, call.Brush);
      s += ' ';
      Zitiert(s, call.Text);
      break;
    case TDrawCall::TKind::Fill:
      break;
  }
  return s;
}

void TTrace::Add(std::string line) {
  if (!out_) {
    lines_.push_back(std::move(line));
    return;
  }
  line += '\n';
  out_->Write(line);
}

void TTrace::Add(const TDrawCall& call) {
  // TraceLine returns an empty string for a Fill, which would otherwise show up as a blank line.
  if (call.Kind != TDrawCall::TKind::Fill) Add(TraceLine(call));
}

void TTrace::WriteFile(const std::string& path) const {
  TFileWriter out(path);
  for (const auto& line : lines_) {
    out.Write(line);
    out.Write("\n");
  }
  out.Commit();
}

std::string ColorText(TColor c) {
  std::string s;
  Farbe(s, c);
  return s;
}

}  // namespace holdeq

#include "platform/trace.h"

#include <cstdio>

#include "platform/canvas.h"
#include "platform/datei.h"
#include "platform/zeichnung.h"

namespace holdeq {

namespace {

std::string PenText(const TPen& p) {
  return "pen=" + ColorText(p.Color) + (p.Style == TPenStyle::psDot ? ",dotted," : ",solid,") + std::to_string(p.Width);
}

std::string BrushText(const TBrush& b) {
  return "brush=" + (b.Style == TBrushStyle::bsClear ? std::string("clear") : ColorText(b.Color));
}

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + '"';
}

std::string Corners(const TDrawCall& c) {
  return std::to_string(c.X1) + ' ' + std::to_string(c.Y1) + ' ' + std::to_string(c.X2) + ' ' + std::to_string(c.Y2);
}

}  // namespace

std::string TraceLine(const TDrawCall& call) {
  switch (call.Kind) {
    case TDrawCall::TKind::Line:
      return "LINE " + Corners(call) + ' ' + PenText(call.Pen);
    case TDrawCall::TKind::Rectangle:
      return "RECT " + Corners(call) + ' ' + PenText(call.Pen) + ' ' + BrushText(call.Brush);
    case TDrawCall::TKind::Text:
      return "TEXT " + std::to_string(call.X1) + ' ' + std::to_string(call.Y1) + " font=" + ColorText(call.Font.Color) +
             ' ' + BrushText(call.Brush) + ' ' + Quoted(call.Text);
    case TDrawCall::TKind::Fill:
      break;
  }
  return {};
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
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace holdeq

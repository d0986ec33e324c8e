#include <cstdio>

#include "platform/canvas.h"
#include "platform/datei.h"

namespace holdeq {

void TTrace::Add(std::string line) {
  if (!out_) {
    lines_.push_back(std::move(line));
    return;
  }
  line += '\n';
  out_->Write(line);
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

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/canvas.h"

namespace holdeq {

void TTrace::WriteFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  for (const auto& line : lines_) out << line << '\n';
  out.close();
  if (!out) throw std::runtime_error("Datei nicht schreibbar: " + path);
}

std::string ColorText(TColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace holdeq

#include "text/text.h"

namespace holdeq {

const char* _(const char* deutsch) { return deutsch; }

std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
  std::string r;
  r.reserve(muster.size() + 32);
  for (std::size_t i = 0; i < muster.size(); ++i) {
    const char c = muster[i];
    if (c == '{' && i + 1 < muster.size() && muster[i + 1] == '{') {
      r += '{';
      ++i;
      continue;
    }
    const std::size_t ende = c == '{' ? muster.find('}', i) : std::string_view::npos;
    if (ende != std::string_view::npos && ende > i + 1 &&
        muster.substr(i + 1, ende - i - 1).find_first_not_of("0123456789") == std::string_view::npos) {
      std::size_t n = 0;
      for (std::size_t k = i + 1; k < ende; ++k) n = n * 10 + static_cast<std::size_t>(muster[k] - '0');
      if (n < werte.size()) {
        r += *(werte.begin() + n);
        i = ende;
        continue;
      }
    }
    r += c;
  }
  return r;
}

}  // namespace holdeq

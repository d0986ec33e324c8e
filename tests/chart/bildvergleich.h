// Compares a picture with its golden PNG in golden/. HOLDEQ_RECORD=1 writes the golden instead.
// On a difference, NAME.actual.png and NAME.diff.png (differing pixels red on a grey copy of the
// golden) are written beside the golden for a look.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/png.h"

namespace holdeq {

// Takes bild row by row, breite pixels to a row; it must hold breite × hoehe entries, since the
// loop indexes it by the golden's pixels.
inline ::testing::AssertionResult WieGolden(const std::string& name, int breite, int hoehe,
                                           const std::vector<TColor>& bild) {
  const std::filesystem::path golden = std::filesystem::path(HOLDEQ_GOLDEN_DIR) / (name + ".png");
  const char* aufnehmen = std::getenv("HOLDEQ_RECORD");
  // Only the exact value "1" records. The golden is then overwritten without any comparison, and
  // the result is a success.
  if (aufnehmen && std::string(aufnehmen) == "1") {
    WritePng(golden.string(), breite, hoehe, bild);
    return ::testing::AssertionSuccess() << "recorded " << golden;
  }
  if (!std::filesystem::exists(golden))
    return ::testing::AssertionFailure() << golden << " missing; record it with HOLDEQ_RECORD=1";
  int gb = 0, gh = 0;
  const std::vector<TColor> soll = ReadPng(golden.string(), gb, gh);
  // Must come before the loop, which uses one index for both pictures and derives x and y from
  // breite.
  if (gb != breite || gh != hoehe)
    return ::testing::AssertionFailure() << name << ": size " << breite << "x" << hoehe << ", golden " << gb << "x" << gh;
  std::vector<TColor> diff(soll.size());
  std::size_t anders = 0;
  int erstesX = -1, erstesY = -1;
  for (std::size_t i = 0; i < soll.size(); ++i) {
    if (soll[i] == bild[i]) {
      // Half the mean brightness plus 64: black becomes 64 and white 765 / 6 + 64 = 191, so the
      // grey copy never reaches the extremes and red stands out.
      const unsigned grau = ((soll[i] & 0xFF) + ((soll[i] >> 8) & 0xFF) + ((soll[i] >> 16) & 0xFF)) / 6 + 64;
      diff[i] = grau | grau << 8 | grau << 16;
    } else {
      diff[i] = 0x0000FF;
      // The post-increment counts the pixel and lets only the first one set the position. With
      // breite 640, i = 1290 gives (10, 2).
      if (anders++ == 0) erstesX = static_cast<int>(i % breite), erstesY = static_cast<int>(i / breite);
    }
  }
  if (anders == 0) return ::testing::AssertionSuccess();
  const std::string basis = (golden.parent_path() / name).string();
  WritePng(basis + ".actual.png", breite, hoehe, bild);
  WritePng(basis + ".diff.png", breite, hoehe, diff);
  return ::testing::AssertionFailure() << name << ": " << anders << " pixels differ, first at (" << erstesX << ", "
                                       << erstesY << "); see " << basis << ".actual.png and .diff.png";
}

}  // namespace holdeq

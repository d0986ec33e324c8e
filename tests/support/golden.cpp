/*
 * Compares a picture pixel by pixel with a stored PNG, or stores it as the new reference when
 * HOLDEQ_RECORD is exactly 1. Pixels are matched by index, which means the same place only at
 * equal width and height, so the sizes are checked first. A mismatch leaves pictures behind and
 * reports either both sizes or the count and first position of differing pixels.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>

#include "platform/png.h"

namespace holdeq::test {

::testing::AssertionResult MatchesGolden(const std::string& dir, const std::string& name, int width, int height,
                                         const std::vector<TColor>& pixels) {
  const std::string golden = dir + "/" + name + ".png";
  const char* record = std::getenv("HOLDEQ_RECORD");
  if (record && std::string(record) == "1") {
    WritePng(golden, width, height, pixels);
    return ::testing::AssertionSuccess() << "aufgezeichnet: " << golden;
  }
  if (!std::filesystem::exists(golden))
    return ::testing::AssertionFailure() << "kein Referenzbild " << golden << " (HOLDEQ_RECORD=1 legt es an)";
  int gw = 0, gh = 0;
  std::vector<TColor> expected = ReadPng(golden, gw, gh);
  long differing = 0;
  int firstX = -1, firstY = -1;
  std::vector<TColor> diff(pixels.size());
  if (gw == width && gh == height) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      bool same = pixels[i] == expected[i];
      // Differences in red over a dimmed grey copy of the actual image.
      TColor p = pixels[i];
      // The channels' mean, then a third of it, so at most 85: white 0xFFFFFF becomes 0x555555.
      unsigned grey = (((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) / 3) / 3;
      diff[i] = same ? (grey | grey << 8 | grey << 16) : 0x0000FF;
      // Testing the count before it rises lets just the first difference set the position: index
      // 2019 at width 1007 gives 5,2.
      if (!same && differing++ == 0) {
        firstX = static_cast<int>(i % static_cast<std::size_t>(width));
        firstY = static_cast<int>(i / static_cast<std::size_t>(width));
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
  }
  WritePng(name + ".actual.png", width, height, pixels);
  // With unequal sizes diff was never filled.
  if (gw == width && gh == height) WritePng(name + ".diff.png", width, height, diff);
  auto failure = ::testing::AssertionFailure();
  failure << name << ": weicht vom Referenzbild ab";
  if (gw != width || gh != height)
    failure << " (Größe " << gw << "x" << gh << " statt " << width << "x" << height << ")";
  else
    failure << " (" << differing << " Pixel, erstes bei " << firstX << "," << firstY << ")";
  return failure << "; siehe " << std::filesystem::current_path().string() << "/" << name << ".actual.png";
}

}  // namespace holdeq::test

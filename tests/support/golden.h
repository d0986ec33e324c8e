// Golden images: compares a pixel buffer with <dir>/<name>.png. HOLDEQ_RECORD=1 writes the
// golden instead. On a mismatch <name>.actual.png and <name>.diff.png (differing pixels red on a
// dimmed copy) land in the working directory (the test's build folder) and the check fails.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq::test {

::testing::AssertionResult MatchesGolden(const std::string& dir, const std::string& name, int width, int height,
                                         const std::vector<TColor>& pixels);

}  // namespace holdeq::test

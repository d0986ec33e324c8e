// A temporary folder of the test process's own, so that tests running at the same time share no
// file: made with mkdtemp under TEST_TMPDIR (else TMPDIR, else /tmp) on first use and removed,
// with everything in it, when the process ends.
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace holdeq::test {

inline const std::string& PrivaterOrdner() {
  struct Ordner {
    std::string pfad;
    Ordner() {
      const char* basis = std::getenv("TEST_TMPDIR");
      if (!basis || !*basis) basis = std::getenv("TMPDIR");
      if (!basis || !*basis) basis = "/tmp";
      std::string muster = std::string(basis) + "/holdeq-test-XXXXXX";
      if (!::mkdtemp(muster.data())) throw std::runtime_error("kein temporärer Ordner in " + std::string(basis));
      pfad = muster;
    }
    ~Ordner() {
      std::error_code ignoriert;
      std::filesystem::remove_all(pfad, ignoriert);
    }
  };
  static const Ordner ordner;
  return ordner.pfad;
}

// Every name in `ordner` and below, relative to it and sorted, symbolic links not followed: a
// temporary file left behind shows here.
inline std::vector<std::string> NamenIn(const std::filesystem::path& ordner) {
  std::vector<std::string> namen;
  auto sammeln = [&](const std::filesystem::path& hier, auto& weiter) -> void {
    for (const auto& e : std::filesystem::directory_iterator(hier)) {
      namen.push_back(e.path().lexically_relative(ordner).string());
      if (e.symlink_status().type() == std::filesystem::file_type::directory) weiter(e.path(), weiter);
    }
  };
  sammeln(ordner, sammeln);
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace holdeq::test

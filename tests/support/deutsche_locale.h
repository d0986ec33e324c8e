// A German locale (',' as the decimal point) for the tests that must not depend on one: compiled
// into the test process's own folder, since the machine need not have it installed.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/privater_ordner.h"

namespace holdeq::test {

// The folder to give as LOCPATH for "de_DE.UTF-8"; empty when it cannot be made.
inline std::string GermanLocaleDir() {
  static const std::string dir = [] {
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return std::string();
    const std::string d = PrivaterOrdner() + "/locales";
    std::filesystem::create_directories(d);
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + d + "/de_DE.UTF-8' >/dev/null 2>&1";
    (void)std::system(cmd.c_str());
    return std::filesystem::exists(d + "/de_DE.UTF-8") ? d : std::string();
  }();
  return dir;
}

}  // namespace holdeq::test

// Test helper: runs the holdeq executable in a folder of the test's own, with no shell in between
// to interpret the arguments, and collects its exit status, output and peak memory.
#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/privater_ordner.h"

namespace holdeq::test {

namespace fs = std::filesystem;

inline std::string Lesen(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Ergebnis {
  int status;              // exit status; -1 when ended by a signal
  std::string aus, fehler;  // stdout, stderr
  long speicherKiB;        // peak resident memory
};

struct Umstaende {
  // NAME=VALUE set for the program. DISPLAY is always unset, and the language variables are
  // those of the C locale (German) unless set here.
  std::vector<std::string> umgebung;
  long dateigroesse = -1;             // limit on the size of any file written (RLIMIT_FSIZE), bytes
};

// A fixture with a fresh folder of its own per test, the program's working folder.
class ProgrammStart : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(PrivaterOrdner()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(dir);
  }

  Ergebnis Starten(const std::vector<std::string>& argumente, const Umstaende& u = {}) {
    const fs::path aus = PrivaterOrdner() + "/stdout.txt", fehler = PrivaterOrdner() + "/stderr.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      std::FILE* a = std::freopen(aus.c_str(), "w", stdout);
      std::FILE* e = std::freopen(fehler.c_str(), "w", stderr);
      if (!a || !e) ::_exit(127);
      ::unsetenv("DISPLAY");
      for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
      ::setenv("LANG", "C.UTF-8", 1);
      for (const auto& v : u.umgebung) ::putenv(const_cast<char*>(v.c_str()));
      if (u.dateigroesse >= 0) {
        const rlimit grenze{static_cast<rlim_t>(u.dateigroesse), static_cast<rlim_t>(u.dateigroesse)};
        if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) ::_exit(127);
      }
      std::vector<char*> argv{const_cast<char*>(HOLDEQ_EXECUTABLE)};
      for (const auto& s : argumente) argv.push_back(const_cast<char*>(s.c_str()));
      argv.push_back(nullptr);
      ::execv(HOLDEQ_EXECUTABLE, argv.data());
      ::_exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    ::wait4(pid, &status, 0, &verbrauch);
    Ergebnis r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lesen(aus), Lesen(fehler), verbrauch.ru_maxrss};
    fs::remove(aus);
    fs::remove(fehler);
    return r;
  }

  // The working folder's contents (see NamenIn).
  std::vector<std::string> Dateien() const { return NamenIn(dir); }

  fs::path dir;
};

}  // namespace holdeq::test

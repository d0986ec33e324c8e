/*
 * Simulates a netlist by running ngspice as a child process and reading back the table it writes.
 * NgspiceAc builds a linear sweep and reduces the complex values of NgspiceAcVektor to magnitudes;
 * that function writes the netlist and a control deck, has them run and parses the data file. Each
 * call works in its own Ordner, which must outlive the run and the reading of data and log.
 */
#include "ngspice_lauf.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace holdeq::test {

namespace {

// A folder of our own under TMPDIR (or /tmp), removed with everything in it when done.
class Ordner {
 public:
  // An empty TMPDIR counts as unset. mkdtemp replaces the six X in place, so it needs the string's
  // writable buffer.
  Ordner() {
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/holdeq-ngspice-XXXXXX";
    if (mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp: " + muster);
    pfad_ = muster;
  }
  // The error code overload doesn't throw on a failed removal, which matters because this also
  // runs while an exception unwinds.
  ~Ordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
  }
  std::string Datei(const std::string& name) const { return pfad_ + "/" + name; }

 private:
  std::string pfad_;
};

void Schreiben(const std::string& pfad, const std::string& text) {
  std::ofstream datei(pfad);
  datei << text;
  if (!datei) throw std::runtime_error("nicht schreibbar: " + pfad);
}

// A file that can't be opened gives an empty string, so an error message can still be built
// without a log.
std::string Lesen(const std::string& pfad) {
  std::ifstream datei(pfad);
  std::stringstream text;
  text << datei.rdbuf();
  return text.str();
}

// Runs ngspice -b deck with its output in log; the exit status, polled with a deadline.
int Ausfuehren(const std::string& deck, const std::string& log) {
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of descriptor 1: stderr then shares the log with stdout.
  posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
  posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
  std::string a0 = "ngspice", a1 = "-b", a2 = deck;
  char* argumente[] = {a0.data(), a1.data(), a2.data(), nullptr};
  // Our environment, with numbers read and written in the C locale.
  std::vector<std::string> umgebung;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("LC_ALL=", 0) != 0) umgebung.emplace_back(*e);
  // Any inherited LC_ALL was dropped above, so this is the only entry; it overrides the other
  // locale variables.
  umgebung.emplace_back("LC_ALL=C");
  std::vector<char*> zeiger;
  // The pointers refer into the strings of umgebung, so it must be complete first: a later
  // emplace_back could move them.
  for (std::string& e : umgebung) zeiger.push_back(e.data());
  zeiger.push_back(nullptr);
  pid_t pid = 0;
  const int fehler = posix_spawnp(&pid, "ngspice", &aktionen, nullptr, argumente, zeiger.data());
  posix_spawn_file_actions_destroy(&aktionen);
  if (fehler != 0) throw std::runtime_error("ngspice nicht startbar (Paket ngspice installiert?)");
  const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  // With WNOHANG, waitpid returns 0 as long as the child is still running.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > frist) {
      kill(pid, SIGKILL);
      // Collects the killed child, which would otherwise remain as a zombie.
      waitpid(pid, &status, 0);
      throw std::runtime_error("ngspice antwortet nicht: " + Lesen(log));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // An end by signal becomes -1, which the caller treats as a failure like any nonzero status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::vector<AcWert> NgspiceAcVektor(const std::string& netzliste, const std::string& analyse,
                                    const std::string& vektor) {
  Ordner ordner;
  const std::string netz = ordner.Datei("netz.cir"), deck = ordner.Datei("ac.cir"), daten = ordner.Datei("ac.txt"),
                    log = ordner.Datei("ngspice.log");
  Schreiben(netz, netzliste);
  // wr_singlescale makes wrdata write the frequency just once per row, which gives the three
  // columns f, re, im parsed below.
  Schreiben(deck, "* holdeq AC-Prüfung\n.include " + netz + "\n.control\nset wr_singlescale\n" + analyse + "\nwrdata " +
                      daten + " " + vektor + "\nquit\n.endc\n.end\n");
  const int status = Ausfuehren(deck, log);
  std::ifstream ein(daten);
  std::vector<AcWert> ergebnis;
  long double f = 0.0L, re = 0.0L, im = 0.0L;
  while (ein >> f >> re >> im) ergebnis.push_back({f, {re, im}});
  if (status != 0 || ergebnis.empty())
    throw std::runtime_error("ngspice: Status " + std::to_string(status) + ", " + std::to_string(ergebnis.size()) +
                             " Punkte\n" + Lesen(log));
  return ergebnis;
}

std::vector<AcPunkt> NgspiceAc(const std::string& netzliste, int punkte, long double f_bis) {
  char grenze[64];
  // For fmax 0.5 at 48000 Hz the limit reads 24000; 1001 points then lie 24 Hz apart.
  std::snprintf(grenze, sizeof grenze, "%.17Lg", f_bis);
  const std::vector<AcWert> werte =
      NgspiceAcVektor(netzliste, "ac lin " + std::to_string(punkte) + " 0 " + grenze, "v(out)");
  if (static_cast<int>(werte.size()) != punkte)
    throw std::runtime_error("ngspice: " + std::to_string(werte.size()) + " statt " + std::to_string(punkte) +
                             " Punkte");
  std::vector<AcPunkt> ergebnis;
  for (const AcWert& w : werte) ergebnis.push_back({w.f, std::abs(w.v)});
  return ergebnis;
}

}  // namespace holdeq::test

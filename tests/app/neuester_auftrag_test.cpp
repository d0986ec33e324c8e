// "The latest design wins" on the headless platform, its work held back as a worker would hold it
// and then run: what is computed, what is shown, and what is dropped.
#include "app/neuester_auftrag.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless_backend.h"

namespace holdeq {
namespace {

std::vector<int> gerechnet;  // the tasks computed, in order (the work runs on the test's thread)

int Rechnen(const int& auftrag) {
  gerechnet.push_back(auftrag);
  if (auftrag < 0) throw std::runtime_error("negativ");
  return 10 * auftrag;
}

TEST(NeuesterAuftrag, OnlyTheLatestTaskIsShown) {
  const struct {
    const char* ablauf;  // "A<n>" ask for n, "R" run the held work, "V" drop all, "S" at once,
                         // "D" the owner goes; "!" before all: the work is not held back
    std::vector<int> gerechnet, gezeigt;
    bool amEndeGezeigt;
    std::vector<std::string> fehler;
  } faelle[] = {
      {"A1 A2 A3 R", {1, 3}, {30}, true, {}},             // 2 replaced while waiting, 1 left behind
      {"A1 R A2 R", {1, 2}, {10, 20}, true, {}},          // one after the other: both
      {"A1 A2", {}, {}, false, {}},                        // under way: nothing yet
      {"! A1 A2 A3", {1, 2, 3}, {10, 20, 30}, true, {}},  // headless as it runs: each at once
      {"A1 A2 V R", {1}, {}, true, {}},                    // the window closed meanwhile
      {"A1 A2 S R", {2, 1}, {20}, true, {}},               // needed at once: 2 here, 1 late and dropped
      {"A1 R S", {1}, {10}, true, {}},                     // shown already: nothing to do
      {"A1 A2 D R", {1}, {}, true, {}},                    // the owner gone: its result is not shown
      {"A-1 R A2 R", {-1, 2}, {20}, true, {"negativ"}},    // an error in the box, then on
      {"A1 A-1 A3 R", {1, 3}, {30}, true, {}},             // the failing one never computed
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ablauf);
    Application->Initialize(TBackendKind::Headless);
    auto& backend = dynamic_cast<THeadlessBackend&>(Application->Backend());
    gerechnet.clear();
    std::vector<int> gezeigt;
    std::optional<NeuesterAuftrag<int, int>> folge;
    folge.emplace(&Rechnen, [&](int&& e) { gezeigt.push_back(e); });
    std::istringstream schritte(f.ablauf);
    backend.Aufschieben(true);
    for (std::string s; schritte >> s;) {
      if (s == "!") backend.Aufschieben(false);
      if (s[0] == 'A') folge->Anfordern(std::stoi(s.substr(1)));
      if (s == "R") backend.Abarbeiten();
      if (s == "V") folge->Verwerfen();
      if (s == "S") folge->Sofort();
      if (s == "D") folge.reset();
    }
    EXPECT_EQ(gerechnet, f.gerechnet);
    EXPECT_EQ(gezeigt, f.gezeigt);
    if (folge) {
      EXPECT_EQ(folge->Gezeigt(), f.amEndeGezeigt);
    }
    EXPECT_EQ(Application->Errors(), f.fehler);
    folge.reset();
    Application->Finish();
  }
}

}  // namespace
}  // namespace holdeq

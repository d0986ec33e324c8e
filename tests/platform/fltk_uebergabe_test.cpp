// Work handed from other threads to FLTK's loop: in order, nothing lost, and no hang when an inner
// loop (a dialog) has already taken the wake-up the outer loop is about to read.
#include "platform/fltk_uebergabe.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <thread>
#include <vector>

namespace holdeq::fltk {
namespace {

// A descriptor FLTK watches ahead of the handover's, as it watches the display's connection: its
// callback stands for a click that opens a dialog, whose loop runs until `bis` holds.
struct TDialog {
  std::array<int, 2> rohr{};
  std::function<bool()> bis;
  int geoeffnet = 0;
  TDialog() {
    EXPECT_EQ(pipe(rohr.data()), 0);
    Fl::add_fd(rohr[0], FL_READ, &Oeffnen, this);
  }
  ~TDialog() {
    Fl::remove_fd(rohr[0]);
    close(rohr[0]);
    close(rohr[1]);
  }
  void Klick() { ASSERT_EQ(write(rohr[1], "k", 1), 1); }
  static void Oeffnen(int fd, void* selbst) {
    auto& d = *static_cast<TDialog*>(selbst);
    char c;
    ASSERT_EQ(read(fd, &c, 1), 1);
    ++d.geoeffnet;
    while (!d.bis()) Fl::wait(0.1);
  }
};

TEST(Uebergabe, EinDialogNimmtDieMeldungUndDieSchleifeLaeuftWeiter) {
  TDialog dialog;
  TUebergabe uebergabe;
  int gelaufen = 0;
  dialog.bis = [&] { return gelaufen > 0; };
  std::thread([&] { uebergabe.Senden([&] { ++gelaufen; }); }).join();
  dialog.Klick();
  // Both descriptors are ready for the same wait; the dialog's loop runs the task first. With a
  // blocking read the outer wait would then never return: the alarm ends the test instead.
  alarm(30);
  Fl::wait(1.0);
  alarm(0);
  EXPECT_EQ(dialog.geoeffnet, 1);
  EXPECT_EQ(gelaufen, 1);
}

TEST(Uebergabe, VieleThreadsNichtsVerlorenJederInSeinerReihenfolge) {
  TUebergabe uebergabe;
  // More tasks than the pipe holds bytes: a full pipe must lose no task.
  constexpr int kThreads = 4, kJe = 40000;
  std::vector<std::vector<int>> gesehen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kJe; ++i) uebergabe.Senden([&, t, i] { gesehen[t].push_back(i); });
    });
  for (auto& t : threads) t.join();
  auto alle = [&] {
    for (const auto& g : gesehen)
      if (g.size() < kJe) return false;
    return true;
  };
  alarm(30);
  while (!alle()) Fl::wait(0.1);
  alarm(0);
  for (const auto& g : gesehen) {
    ASSERT_EQ(g.size(), static_cast<size_t>(kJe));
    for (int i = 0; i < kJe; ++i) ASSERT_EQ(g[i], i);
  }
}

}  // namespace
}  // namespace holdeq::fltk

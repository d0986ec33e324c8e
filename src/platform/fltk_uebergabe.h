// Hands work from other threads to the event loop's thread, through a pipe the loop watches.
// FLTK 1.3's own channel (Fl::awake) reads its pipe blocking, one message per wake-up: when an
// inner loop (a dialog opened by a click handled in the same wake-up) has taken the message, the
// outer loop goes on to read the empty pipe and the program hangs. This one never blocks.
#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace holdeq::fltk {

class TUebergabe {
 public:
  TUebergabe();  // needs no display; registers with FLTK's loop
  ~TUebergabe();
  TUebergabe(const TUebergabe&) = delete;
  TUebergabe& operator=(const TUebergabe&) = delete;

  // Any thread: `was` runs on the loop's thread in a later Fl::wait, in the order handed over.
  void Senden(std::function<void()> was);

 private:
  static void Lesen(int fd, void* selbst);
  int rohr_[2] = {-1, -1};
  std::mutex sperre_;
  std::deque<std::function<void()>> wartend_;
};

}  // namespace holdeq::fltk

#include "platform/fltk_uebergabe.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "text/text.h"

namespace holdeq::fltk {

TUebergabe::TUebergabe() {
  if (pipe(rohr_) != 0)
    throw std::runtime_error(Einsetzen(_("Kein Kanal für die Arbeit im Hintergrund: {0}"), {std::strerror(errno)}));
  for (int fd : rohr_) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  Fl::add_fd(rohr_[0], FL_READ, &Lesen, this);
}

TUebergabe::~TUebergabe() {
  Fl::remove_fd(rohr_[0]);
  close(rohr_[0]);
  close(rohr_[1]);
}

void TUebergabe::Senden(std::function<void()> was) {
  {
    const std::lock_guard<std::mutex> halt(sperre_);
    wartend_.push_back(std::move(was));
  }
  // One byte wakes the loop. A full pipe (EAGAIN) already holds a wake-up that takes this too.
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(rohr_[1], &byte, 1);
}

// Called for a readable pipe, or again for one an inner loop has already emptied: neither the
// read nor an empty list waits.
void TUebergabe::Lesen(int fd, void* selbst) {
  auto& u = *static_cast<TUebergabe*>(selbst);
  char puffer[64];
  while (read(fd, puffer, sizeof puffer) > 0) {
  }
  // One at a time, taken out before it runs: a task that opens a dialog runs the loop, which
  // may call this again and takes the next in order.
  for (;;) {
    std::function<void()> was;
    {
      const std::lock_guard<std::mutex> halt(u.sperre_);
      if (u.wartend_.empty()) return;
      was = std::move(u.wartend_.front());
      u.wartend_.pop_front();
    }
    was();
  }
}

}  // namespace holdeq::fltk

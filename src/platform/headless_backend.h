// The backend without a display: the forms are plain objects, driven from code. Time stands
// still until a test advances it, and background work runs at once unless a test asks to hold it
// back, so every run is the same.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/backend.h"

namespace holdeq {

class THeadlessBackend final : public TBackend {
 public:
  void ScreenSize(int&, int&) override {}
  void Show(TForm&) override {}
  void Update(TForm&) override {}
  void Repaint(TForm&) override {}
  void Close(TForm&) override {}
  void FormGone(TForm&) override {}
  void Run(TForm*) override {}
  std::vector<TColor> WindowImage(TForm&) override { return {}; }
  void ShowError(const std::string& message) override;
  std::optional<std::string> SaveDialog(const TSaveDialog& dialog) override;
  void SetClipboard(const std::string&) override {}
  // `arbeit`, then `fertig`, at once; held back in a queue while Aufschieben is set.
  void Background(std::function<void()> arbeit, std::function<void()> fertig) override;
  int Timer(int ms, std::function<void()> wenn) override;
  void TimerAbbrechen(int nummer) override;

  // Advances the clock by `ms` milliseconds: the timers due by then run in the order they fall
  // due (those set meanwhile too, when they fall due within the step).
  void Vorruecken(int ms);
  // Milliseconds the clock has been advanced since the backend was made.
  std::int64_t Jetzt() const { return jetzt_; }

  // true: background work waits in a queue, as it would while a worker computes it, until
  // Abarbeiten runs it; false: it runs at once again (what is queued stays queued).
  void Aufschieben(bool ja) { aufschieben_ = ja; }
  // Runs the queued work in order, each `arbeit` then its `fertig`, work queued meanwhile too,
  // until none is left. Returns how many ran.
  int Abarbeiten();
  std::size_t Wartend() const { return warteschlange_.size(); }

 private:
  bool aufschieben_ = false;
  std::deque<std::pair<std::function<void()>, std::function<void()>>> warteschlange_;
  std::int64_t jetzt_ = 0;
  int letzteUhr_ = 0;
  // By due time, then by number: timers due at the same time run in the order they were set.
  std::map<std::pair<std::int64_t, int>, std::function<void()>> uhren_;
};

}  // namespace holdeq

/*
 * Runs the program without a display, with a queue and an ordered map in place of worker threads
 * and a real clock. Background and Timer fill them; Abarbeiten and Vorruecken empty them on the
 * caller's own thread. Both take an entry out before calling it, so a callback may add further
 * entries.
 */
#include "platform/headless_backend.h"

#include <algorithm>
#include <iostream>

#include "platform/forms.h"
#include "text/text.h"

namespace holdeq {

void THeadlessBackend::ShowError(const std::string& message) {
  std::cerr << Einsetzen(_("Fehler: {0}"), {message}) << std::endl;
}

std::optional<std::string> THeadlessBackend::SaveDialog(const TSaveDialog& dialog) {
  if (!Application->HeadlessDialog) return std::nullopt;
  return Application->HeadlessDialog(dialog);
}

void THeadlessBackend::Background(std::function<void()> arbeit, std::function<void()> fertig) {
  if (aufschieben_) {
    warteschlange_.emplace_back(std::move(arbeit), std::move(fertig));
    return;
  }
  arbeit();
  fertig();
}

int THeadlessBackend::Abarbeiten() {
  int n = 0;
  while (!warteschlange_.empty()) {
    auto [arbeit, fertig] = std::move(warteschlange_.front());
    warteschlange_.pop_front();
    arbeit();
    fertig();
    ++n;
  }
  return n;
}

int THeadlessBackend::Timer(int ms, std::function<void()> wenn) {
  const int nummer = ++letzteUhr_;
  // A negative delay counts as 0, so such a timer is due now but still waits for Vorruecken.
  uhren_.emplace(std::make_pair(jetzt_ + std::max(ms, 0), nummer), std::move(wenn));
  return nummer;
}

void THeadlessBackend::TimerAbbrechen(int nummer) {
  std::erase_if(uhren_, [nummer](const auto& u) { return u.first.second == nummer; });
}

void THeadlessBackend::Vorruecken(int ms) {
  const std::int64_t ziel = jetzt_ + std::max(ms, 0);
  while (!uhren_.empty() && uhren_.begin()->first.first <= ziel) {
    auto erste = uhren_.begin();
    // The clock shows the due time while the callback runs: in Vorruecken(200) from 0, a callback
    // due at 100 that sets Timer(50) gets 150, within the same step.
    jetzt_ = erste->first.first;
    std::function<void()> wenn = std::move(erste->second);
    uhren_.erase(erste);
    Abgefangen(wenn);
  }
  jetzt_ = ziel;
}

std::unique_ptr<TBackend> MakeHeadlessBackend() { return std::make_unique<THeadlessBackend>(); }

}  // namespace holdeq

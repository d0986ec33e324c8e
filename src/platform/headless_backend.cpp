#include <iostream>

#include "platform/backend.h"
#include "platform/forms.h"
#include "text/text.h"

namespace holdeq {

namespace {

// No display: the forms are plain objects, driven from code; errors go to stderr.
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
  void ShowError(const std::string& message) override {
    std::cerr << Einsetzen(_("Fehler: {0}"), {message}) << std::endl;
  }
  std::optional<std::string> SaveDialog(const TSaveDialog& dialog) override {
    if (!Application->HeadlessDialog) return std::nullopt;
    return Application->HeadlessDialog(dialog);
  }
  void SetClipboard(const std::string&) override {}
  void Background(std::function<void()> arbeit, std::function<void()> fertig) override {
    arbeit();
    fertig();
  }
};

}  // namespace

std::unique_ptr<TBackend> MakeHeadlessBackend() { return std::make_unique<THeadlessBackend>(); }

}  // namespace holdeq

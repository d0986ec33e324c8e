/*
 * Holds the program's one screen and one application object and runs the life of the forms:
 * Initialize chooses the backend, Adopt takes in a form and runs its OnCreate, and Run hands
 * control to the backend's loop. What OnCreate or a function given to Abgefangen throws ends in
 * ShowException, which keeps the text and shows it. Backend() makes a headless backend when there
 * is none, so a call before Initialize or after Finish still finds one.
 */
#include <stdexcept>

#include "platform/backend.h"
#include "platform/forms.h"
#include "text/text.h"

namespace holdeq {

namespace {
TScreen theScreen;
TApplication theApplication;
}  // namespace

TScreen* Screen = &theScreen;
TApplication* Application = &theApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() { Finish(); }

void TApplication::Initialize(TBackendKind kind) {
  // A second call thus starts without the forms and the backend of the first.
  Finish();
  errors_.clear();
  SaveFolder.clear();
#ifdef HOLDEQ_WEB
  // The page draws the forms itself from the headless twin; it has no FLTK.
  if (kind == TBackendKind::Fltk) throw std::runtime_error("FLTK");
  backend_ = MakeHeadlessBackend();
#else
  backend_ = kind == TBackendKind::Fltk ? MakeFltkBackend() : MakeHeadlessBackend();
#endif
  kind_ = kind;
  massstab_ = 1.0;
  backend_->ScreenSize(Screen->Width, Screen->Height);
}

void TApplication::MassstabSetzen(double s) {
  massstab_ = s;
  for (const auto& f : forms_) f->MassstabSetzen(s);
}

void TApplication::Adopt(TForm* f) {
  forms_.emplace_back(f);
  // Set before OnCreate runs, so the first form stays the main form even when its handler throws.
  if (!mainForm_) mainForm_ = f;
  if (f->OnCreate) {
    try {
      f->OnCreate(f);
    } catch (const std::exception& e) {
      ShowException(e);
    } catch (...) {
      ShowException(std::runtime_error(_("Unbekannter Fehler")));
    }
  }
  Backend().Update(*f);
}

void TApplication::Background(std::function<void()> arbeit, std::function<void()> fertig) {
  Backend().Background(std::move(arbeit), std::move(fertig));
}

void Abgefangen(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(std::runtime_error(_("Unbekannter Fehler")));
  }
}

void TApplication::Run() {
  if (mainForm_ && !mainForm_->Closed()) Backend().Run(mainForm_);
}

void TApplication::ShowException(const std::exception& e) {
  const std::string text = Fehlertext ? Fehlertext(e) : std::string(e.what());
  errors_.push_back(text);
  Backend().ShowError(text);
}

// Drops the backend only after the forms, the newest form first, because a form's end is still
// reported to it (FormGone).
void TApplication::Finish() {
  while (!forms_.empty()) forms_.pop_back();
  mainForm_ = nullptr;
  backend_.reset();
  kind_ = TBackendKind::Headless;
}

TBackend& TApplication::Backend() {
  if (!backend_) backend_ = MakeHeadlessBackend();
  return *backend_;
}

}  // namespace holdeq

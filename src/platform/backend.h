// What a window layer does for the forms. The forms keep all state; a backend only shows it and
// feeds user actions back through the controls' User* members.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace holdeq {

class TForm;
class TSaveDialog;

class TBackend {
 public:
  virtual ~TBackend() = default;
  // Size of the primary screen in pixels; leaves the values alone when it has no screen.
  virtual void ScreenSize(int& width, int& height) = 0;
  // The screen's work area (without the desktop's panels) in pixels; leaves the values alone
  // when it has no screen.
  virtual void Arbeitsflaeche(int& x, int& y, int& width, int& height) { (void)x, (void)y, (void)width, (void)height; }
  // The desktop's font resolution in dots per inch (the X resource Xft.dpi); 0 when none is set.
  virtual double DesktopDpi() { return 0.0; }
  virtual void Show(TForm& form) = 0;
  // Takes over the fields of the form and its controls (after creation and each event handler).
  virtual void Update(TForm& form) = 0;
  // The canvas has just been erased: take over the form's colours. The window shows the canvas
  // once the running handler has finished (it is the window's backing store).
  virtual void Repaint(TForm& form) = 0;
  virtual void Close(TForm& form) = 0;
  // The form is being destroyed: drop everything that refers to it or its controls.
  virtual void FormGone(TForm& form) = 0;
  // Returns when the main form is closed.
  virtual void Run(TForm* mainForm) = 0;
  // The client area as displayed, canvas size; empty when the backend has no display.
  virtual std::vector<TColor> WindowImage(TForm& form) = 0;
  // The standard error message box.
  virtual void ShowError(const std::string& message) = 0;
  // The save dialog: the chosen path, or nullopt when cancelled.
  virtual std::optional<std::string> SaveDialog(const TSaveDialog& dialog) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Runs `arbeit` off the event loop and then `fertig` on the event loop's thread (headless: both
  // at once, in order). `fertig` does not run once the backend is being destroyed.
  virtual void Background(std::function<void()> arbeit, std::function<void()> fertig) = 0;
  // Runs `wenn` once on the event loop's thread `ms` milliseconds from now (headless: when the
  // clock is advanced past it, THeadlessBackend::Vorruecken), through Abgefangen. The number,
  // never 0, cancels it.
  virtual int Timer(int ms, std::function<void()> wenn) = 0;
  // A timer not yet run is dropped; an unknown number is ignored.
  virtual void TimerAbbrechen(int nummer) = 0;
};

// Runs `f` for a backend (a timer's function); what it raises goes to the error box, as what a
// control's handler raises.
void Abgefangen(const std::function<void()>& f);

std::unique_ptr<TBackend> MakeHeadlessBackend();
// Throws std::runtime_error when no display can be opened.
std::unique_ptr<TBackend> MakeFltkBackend();

}  // namespace holdeq

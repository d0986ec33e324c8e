// One form as an FLTK window: the canvas buffer as the bottom widget, the controls' widgets on top.
#pragma once
#include <FL/Fl_Double_Window.H>

#include <map>
#include <string>

#include "platform/fltk_intern.h"

namespace holdeq::fltk {

class TCanvasView;

// The outer size and position of the form are mapped to the client area through the frame that
// TForm assumes. The window has its designed size and tells the window manager so; given another
// size all the same, it moves and stretches nothing (no resizable child) and shows the window
// colour beyond the canvas and the controls.
class TFormWindow : public Fl_Double_Window {
 public:
  explicit TFormWindow(TForm& form);
  // Takes over the form and its controls: widgets for new controls (in tab order), none for
  // removed ones, every widget up to date, colour, caption, size and position.
  void Update();
  // Gives the keyboard focus to the form's ActiveControl.
  void Focus();
  // A right click outside the controls, Shift+F10 or the menu key opens the form's pop-up menu;
  // a key combination of one of its items runs that item.
  int handle(int e) override;

 private:
  void AddViews(std::vector<TControl*> list);
  bool UeberSteuerelement(int x, int y) const;

  TForm& form_;
  TCanvasView* canvas_;
  std::map<TControl*, TView*> views_;  // widgets owned by the window
  std::string caption_;
  int placedW_ = -1, placedH_ = -1, placedX_ = 0, placedY_ = 0;
};

}  // namespace holdeq::fltk

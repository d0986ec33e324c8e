// One form as an FLTK window: the canvas buffer as the bottom widget, the controls' widgets on top.
#pragma once
#include <FL/Fl_Double_Window.H>

#include <map>
#include <string>

#include "platform/fltk_intern.h"

namespace holdeq::fltk {

class TCanvasView;

// The outer size and position of the form are mapped to the client area through the frame that
// TForm assumes. The window has the size of its canvas; the window manager is told the size of
// scale 1 as the least and a quarter of it as the step. Given another size by the user (a drag,
// maximising), it hands it to the form (TForm::UserGroesse, which may choose another scale) and
// shows the canvas and the controls centred in the window colour, stretching nothing.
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
  void resize(int x, int y, int w, int h) override;

 private:
  void AddViews(std::vector<TControl*> list);
  bool UeberSteuerelement(int x, int y) const;

  TForm& form_;
  TCanvasView* canvas_;
  std::map<TControl*, TView*> views_;  // widgets owned by the window
  std::string caption_;
  int placedW_ = -1, placedH_ = -1, placedX_ = 0, placedY_ = 0;
  int canvasW_ = -1, canvasH_ = -1;  // the canvas's size at the last Update
  bool platzieren_ = false;          // within Update's own resize
  bool vomNutzer_ = false;           // the size is the user's, not the canvas's
  bool imNutzerResize_ = false;      // within the form's answer to the user's size
};

}  // namespace holdeq::fltk

// What the FLTK files of the window layer share: the controls' font, the colour conversion, the
// interface of a widget that shows one control, and the way back from a widget to its window.
#pragma once
#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/forms.h"

namespace holdeq::fltk {

inline constexpr int kFontSize = 11;
inline constexpr Fl_Font kFont = FL_FREE_FONT;  // the window font's family, set up by the backend

// Grey of the frames of combo boxes and radio groups.
inline const Fl_Color kFrameColor = fl_rgb_color(0x80, 0x80, 0x80);

// $00BBGGRR as an FLTK colour.
Fl_Color ToFl(TColor c);

// A coordinate or length of control `c` (units) in window pixels at its form's scale, rounded as
// the canvas rounds (half-way up), so that widgets and the canvas's drawing line up.
inline int Px(const TControl& c, int einheiten) {
  const double m = c.Owner() ? c.Owner()->Massstab() : 1.0;
  return m == 1.0 ? einheiten : static_cast<int>(std::floor(einheiten * m + 0.5));
}
// The controls' font size in pixels at the form's scale.
inline int Schriftgroesse(const TControl& c) { return std::max(1, Px(c, kFontSize)); }

// Moves and sizes widget `w` to control `c`'s rectangle (units, at the form's scale, shifted to
// where the window shows the picture) when it differs.
inline void Place(Fl_Widget* w, const TControl& c) {
  const int dx = c.Owner() ? c.Owner()->VersatzX : 0, dy = c.Owner() ? c.Owner()->VersatzY : 0;
  const int x = dx + Px(c, c.Left), y = dy + Px(c, c.Top);
  const int r = dx + Px(c, c.Left + c.Width), b = dy + Px(c, c.Top + c.Height);
  if (w->x() != x || w->y() != y || w->w() != r - x || w->h() != b - y) w->resize(x, y, r - x, b - y);
}

// Common part of the widgets that show one control.
class TView {
 public:
  virtual ~TView() = default;
  virtual Fl_Widget* Widget() = 0;
  virtual Fl_Widget* FocusWidget() { return Widget(); }
  // Takes over the control's fields: position, items, colours, selection, text.
  virtual void Update() = 0;
};

// The widget that shows control `c`, made inside the current group (which owns it), or nullptr
// for a kind of control without one.
TView* MakeView(TControl& c);
// The same for a combo box: the drop-down list or the editable box.
TView* MakeComboView(TComboBox& cb);
// The same for an edit field.
TView* MakeEditView(TEdit& e);

// After a user action on widget `w`: the window it sits in takes over the form's state again.
void AfterEvent(Fl_Widget* w);

// The key combination of the current keyboard event in TMenuItem::ShortCut's form ("Ctrl+S"),
// empty for a key that no shortcut uses.
std::string TastenText();
// A TMenuItem::ShortCut as FLTK's shortcut value (0 for none or one it does not know).
int FltkTaste(const std::string& taste);
// Opens the form's pop-up menu at (x, y) in window pixels and runs the item picked.
void MenueZeigen(TForm& form, int x, int y);
// Routes every FLTK event through the guard that keeps an open menu's item valid
// (fltk_menuewache.cpp); once per process, before the first window shows.
void MenueWacheEinrichten();

}  // namespace holdeq::fltk

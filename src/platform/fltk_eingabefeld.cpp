// The widget of the single-line edit field: FLTK's input field edits the text (cursor, selection,
// clipboard) and hands each new text to the control's UserSetText, Enter to its UserReturn; then
// its window takes over the form again.
#include <FL/Fl_Input.H>

#include <algorithm>
#include <string>

#include "platform/fltk_intern.h"

namespace holdeq::fltk {

namespace {

class TEditView : public Fl_Input, public TView {
 public:
  explicit TEditView(TEdit& e) : Fl_Input(e.Left, e.Top, e.Width, e.Height), e_(e) {
    box(FL_FLAT_BOX);
    textsize(kFontSize);
    textfont(kFont);
    when(FL_WHEN_CHANGED);
    callback([](Fl_Widget* w, void*) {
      auto* self = static_cast<TEditView*>(static_cast<Fl_Input*>(w));
      self->e_.UserSetText(self->value());
      AfterEvent(self);
    });
  }
  Fl_Widget* Widget() override { return this; }
  int handle(int e) override {
    if (e == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      e_.UserReturn();
      AfterEvent(this);
      return 1;
    }
    // The form's shortcuts and its menu keys are not the field's to use.
    if (e == FL_KEYBOARD && (e_.Owner()->HasShortCut(TastenText()) || Fl::event_key() == FL_Menu ||
                             (Fl::event_key() == FL_F + 10 && Fl::event_state(FL_SHIFT))))
      return 0;
    return Fl_Input::handle(e);
  }
  // The flat face of the combo boxes: field colour, thin grey frame, the text inset by 3 pixels.
  // The face only on a full redraw: after a cursor move, a keystroke or a change of focus FLTK
  // redraws just the changed part of the text and erases only that part itself.
  void draw() override {
    if (damage() & FL_DAMAGE_ALL) {
      fl_color(color());
      fl_rectf(x(), y(), w(), h());
      fl_color(kFrameColor);
      const int rand = std::max(1, Px(e_, 1));
      for (int i = 0; i < rand; ++i) fl_rect(x() + i, y() + i, w() - 2 * i, h() - 2 * i);
    }
    drawtext(x() + Px(e_, 3), y() + Px(e_, 1), w() - Px(e_, 6), h() - Px(e_, 2));
  }
  void Update() override {
    Place(this, e_);
    textsize(Schriftgroesse(e_));
    color(ToFl(e_.Color));
    textcolor(ToFl(e_.Font.Color));
    cursor_color(ToFl(e_.Font.Color));
    // Only a text set from code is taken over: the field keeps its cursor while the user types.
    if (e_.Text() != value()) value(e_.Text().c_str());
    redraw();
  }

 private:
  TEdit& e_;
};

}  // namespace

TView* MakeEditView(TEdit& e) { return new TEditView(e); }

}  // namespace holdeq::fltk

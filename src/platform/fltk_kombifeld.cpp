// The widgets of the two kinds of combo box: the drop-down list and the editable box with
// completion. Each forwards a user action to its control's User* member, then its window takes
// over the form again.
#include <FL/Fl_Choice.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fltk_intern.h"

namespace holdeq::fltk {

namespace {

// Menu entries for a list of texts; labels point into `texts`, which must outlive the menu.
std::vector<Fl_Menu_Item> MenuOf(const std::vector<std::string>& texts, int schrift) {
  std::vector<Fl_Menu_Item> menu(texts.size() + 1);
  for (auto& m : menu) std::memset(static_cast<void*>(&m), 0, sizeof m);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    menu[i].text = texts[i].c_str();
    menu[i].labelsize_ = static_cast<Fl_Fontsize>(schrift);
    menu[i].labelfont_ = kFont;
  }
  return menu;
}

// The flat face of a combo box: field colour, thin grey frame, arrow in the text colour; sizes
// in units of control `c`.
void DrawComboFace(const TControl& c, int x, int y, int w, int h, Fl_Color bg, Fl_Color fg) {
  fl_color(bg);
  fl_rectf(x, y, w, h);
  fl_color(kFrameColor);
  const int rand = std::max(1, Px(c, 1));
  for (int i = 0; i < rand; ++i) fl_rect(x + i, y + i, w - 2 * i, h - 2 * i);
  fl_color(fg);
  int cx = x + w - Px(c, 8), cy = y + h / 2 - Px(c, 2);
  fl_polygon(cx - Px(c, 4), cy, cx + Px(c, 4), cy, cx, cy + Px(c, 4));
}

// Drop-down list: Fl_Choice, with the arrow keys stepping through the items.
class TChoiceView : public Fl_Choice, public TView {
 public:
  explicit TChoiceView(TComboBox& cb) : Fl_Choice(cb.Left, cb.Top, cb.Width, cb.Height), cb_(cb) {
    textsize(kFontSize);
    textfont(kFont);
    labelsize(kFontSize);
    labelfont(kFont);
    when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
    callback([](Fl_Widget* w, void*) {
      auto* self = static_cast<TChoiceView*>(static_cast<Fl_Choice*>(w));
      self->cb_.UserSelect(self->value());
      AfterEvent(self);
    });
  }
  Fl_Widget* Widget() override { return this; }
  int handle(int e) override {
    if (e == FL_KEYBOARD && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
      int key = Fl::event_key();
      if (key == FL_Up || key == FL_Down) {
        cb_.UserStep(key == FL_Up ? -1 : 1);
        AfterEvent(this);
        return 1;
      }
    }
    return Fl_Choice::handle(e);
  }
  void draw() override {
    DrawComboFace(cb_, x(), y(), w(), h(), color(), textcolor());
    fl_push_clip(x() + Px(cb_, 1), y() + Px(cb_, 1), w() - Px(cb_, 14), h() - Px(cb_, 2));
    fl_font(kFont, Schriftgroesse(cb_));
    fl_color(textcolor());
    fl_draw(cb_.Text().c_str(), x() + Px(cb_, 3), y() + (h() + fl_height()) / 2 - fl_descent());
    fl_pop_clip();
    if (Fl::focus() == this) draw_focus(FL_FLAT_BOX, x() + Px(cb_, 2), y() + Px(cb_, 2), w() - Px(cb_, 15), h() - Px(cb_, 4));
  }
  void Update() override {
    Place(this, cb_);
    const int schrift = Schriftgroesse(cb_);
    textsize(schrift);
    labelsize(schrift);
    if (items_ != cb_.Items || schrift != schrift_) {
      items_ = cb_.Items;
      schrift_ = schrift;
      menu_ = MenuOf(items_, schrift);
      menu(menu_.data());
    }
    color(ToFl(cb_.Color));
    textcolor(ToFl(cb_.Font.Color));
    selection_color(ToFl(cb_.Font.Color));
    if (value() != cb_.ItemIndex()) value(cb_.ItemIndex());
    redraw();
  }

 private:
  TComboBox& cb_;
  std::vector<std::string> items_;
  int schrift_ = 0;  // the font size the menu was made with
  std::vector<Fl_Menu_Item> menu_;
};

// Editable combo box: an input field and an arrow button with the list. Keystrokes go to the
// control's completion (UserType/UserBackspace/UserStep); the field then shows its text with the
// completed tail selected.
class TEditComboView : public Fl_Group, public TView {
  class TInput : public Fl_Input {
   public:
    TInput(int x, int y, int w, int h, TEditComboView& owner) : Fl_Input(x, y, w, h), owner_(owner) {
      box(FL_FLAT_BOX);
      textsize(kFontSize);
      textfont(kFont);
    }
    int handle(int e) override {
      TComboBox& cb = owner_.cb_;
      // The form's shortcuts (Ctrl+Shift+C …) and its menu keys are not the field's to use.
      if (e == FL_KEYBOARD && (cb.Owner()->HasShortCut(TastenText()) || Fl::event_key() == FL_Menu ||
                               (Fl::event_key() == FL_F + 10 && Fl::event_state(FL_SHIFT))))
        return 0;
      if (e == FL_KEYBOARD && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
        int key = Fl::event_key();
        if (key == FL_Up || key == FL_Down) {
          cb.UserStep(key == FL_Up ? -1 : 1);
        } else if (key == FL_BackSpace) {
          cb.UserBackspace();
        } else if (key == FL_Delete) {
          return 1;  // the text is the typed text plus a completion; nothing to delete after it
        } else if (Fl::event_length() > 0 && static_cast<unsigned char>(Fl::event_text()[0]) >= 0x20 &&
                   Fl::event_text()[0] != 0x7F) {
          cb.UserType(Fl::event_text());
        } else {
          return Fl_Input::handle(e);
        }
        AfterEvent(this);
        return 1;
      }
      if (e == FL_PASTE && Fl::event_length() > 0) {
        cb.UserType(Fl::event_text());
        AfterEvent(this);
        return 1;
      }
      return Fl_Input::handle(e);
    }

   private:
    TEditComboView& owner_;
  };

  class TArrow : public Fl_Menu_Button {
   public:
    TArrow(int x, int y, int w, int h) : Fl_Menu_Button(x, y, w, h) {
      clear_visible_focus();
      textsize(kFontSize);
      textfont(kFont);
    }
    void draw() override {}  // the group draws the arrow with the face
  };

 public:
  explicit TEditComboView(TComboBox& cb) : Fl_Group(cb.Left, cb.Top, cb.Width, cb.Height), cb_(cb) {
    const int arrowW = 13;
    input_ = new TInput(x() + 1, y() + 1, w() - 2 - arrowW, h() - 2, *this);
    arrow_ = new TArrow(x() + w() - 1 - arrowW, y() + 1, arrowW, h() - 2);
    arrow_->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
    arrow_->callback([](Fl_Widget* w, void* self) {
      auto* view = static_cast<TEditComboView*>(self);
      view->cb_.UserSelect(static_cast<Fl_Menu_Button*>(w)->value());
      AfterEvent(view);
    }, this);
    end();
    resizable(input_);
  }
  Fl_Widget* Widget() override { return this; }
  Fl_Widget* FocusWidget() override { return input_; }
  void draw() override {
    DrawComboFace(cb_, x(), y(), w(), h(), color(), input_->textcolor());
    draw_child(*input_);
  }
  void Update() override {
    Place(this, cb_);
    const int schrift = Schriftgroesse(cb_);
    if (items_ != cb_.Items || schrift != schrift_) {
      items_ = cb_.Items;
      schrift_ = schrift;
      menu_ = MenuOf(items_, schrift);
      arrow_->menu(menu_.data());
      input_->textsize(schrift);
      arrow_->textsize(schrift);
      // Field and arrow inside the frame, in pixels of the scale.
      const int rand = Px(cb_, 1), pfeil = Px(cb_, 13);
      input_->resize(x() + rand, y() + rand, w() - 2 * rand - pfeil, h() - 2 * rand);
      arrow_->resize(x() + w() - rand - pfeil, y() + rand, pfeil, h() - 2 * rand);
    }
    Fl_Color bg = ToFl(cb_.Color), fg = ToFl(cb_.Font.Color);
    color(bg);
    input_->color(bg);
    input_->textcolor(fg);
    input_->cursor_color(fg);
    arrow_->color(bg);
    arrow_->labelcolor(fg);
    arrow_->textcolor(fg);
    if (input_->value() != cb_.Text()) input_->value(cb_.Text().c_str());
    // Cursor at the front of the selected part, so a narrow field scrolls to the typed text.
    const std::string& text = cb_.Text();
    const std::string& typed = cb_.TypedText();
    int end = static_cast<int>(text.size());
    if (!typed.empty() && text.size() > typed.size() && text.compare(0, typed.size(), typed) == 0)
      input_->position(static_cast<int>(typed.size()), end);  // the completed tail, selected
    else if (typed.empty())
      input_->position(0, end);  // a picked item is selected as a whole
    else
      input_->position(end);
    redraw();
  }

 private:
  TComboBox& cb_;
  TInput* input_;
  TArrow* arrow_;
  std::vector<std::string> items_;
  int schrift_ = 0;  // the font size the menu and the field were set up with
  std::vector<Fl_Menu_Item> menu_;
};

}  // namespace

TView* MakeComboView(TComboBox& cb) {
  if (cb.Style == TComboBoxStyle::csDropDown) return new TEditComboView(cb);
  return new TChoiceView(cb);
}

}  // namespace holdeq::fltk

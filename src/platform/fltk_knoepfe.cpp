// The widgets of the radio group and the push button, and the choice of widget for a control.
// Each forwards a user action to its control's User* member, then its window takes over the form.
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/fltk_intern.h"

namespace holdeq::fltk {

namespace {

// A round button drawn in the group's colours: ring and dot in the text colour.
class TRadioButton : public Fl_Round_Button {
 public:
  // `p` in window pixels; `m` the form's scale, for the ring, the dot and the gaps.
  TRadioButton(const TRadioGroup::TPlatz& p, double m)
      : Fl_Round_Button(p.x, p.y, p.w, p.h), mitte_(p.mitte - p.y), m_(m) {}
  void draw() override {
    auto s = [this](int v) { return static_cast<int>(std::floor(v * m_ + 0.5)); };
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    int cy = y() + mitte_;
    fl_color(labelcolor());  // the group's text colour, grey while the group is disabled
    fl_line_style(FL_SOLID, std::max(1, s(1)));
    fl_arc(x(), cy - s(6), s(13), s(13), 0, 360);
    fl_line_style(0);
    if (value()) fl_pie(x() + s(3), cy - s(3), s(7), s(7), 0, 360);
    fl_font(labelfont(), labelsize());
    fl_draw(label(), x() + s(16), cy + (fl_height() / 2) - fl_descent());
    if (Fl::focus() == this) draw_focus(FL_FLAT_BOX, x() + s(14), y() + s(1), w() - s(15), h() - s(2));
  }

 private:
  int mitte_;  // the ring's centre below the top of the box
  double m_;
};

// Radio group: a frame with its caption and round buttons in columns.
class TRadioView : public Fl_Group, public TView {
 public:
  explicit TRadioView(TRadioGroup& rg) : Fl_Group(rg.Left, rg.Top, rg.Width, rg.Height), rg_(rg) {
    end();
    labelsize(Schriftgroesse(rg));
    labelfont(kFont);
  }
  Fl_Widget* Widget() override { return this; }
  Fl_Widget* FocusWidget() override {
    for (int i = 0; i < children(); ++i)
      if (static_cast<Fl_Button*>(child(i))->value()) return child(i);
    return children() ? child(0) : this;
  }
  void draw() override {
    fl_font(kFont, Schriftgroesse(rg_));
    int lh = fl_height();
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    fl_color(kFrameColor);
    const int rand = std::max(1, Px(rg_, 1));  // the frame is as thick as a scaled pen
    for (int i = 0; i < rand; ++i) fl_rect(x() + i, y() + lh / 2 + i, w() - 2 * i, h() - lh / 2 - 2 * i);
    int tw = static_cast<int>(fl_width(rg_.Caption.c_str()));
    fl_color(color());
    fl_rectf(x() + Px(rg_, 8), y(), tw, lh);
    fl_color(ToFl(Schrift()));
    fl_draw(rg_.Caption.c_str(), x() + Px(rg_, 8), y() + lh - fl_descent());
    draw_children();
  }
  void Update() override {
    Place(this, rg_);
    int n = static_cast<int>(rg_.Items.size());
    const double m = rg_.Owner() ? rg_.Owner()->Massstab() : 1.0;
    const std::pair<int, int> versatz{rg_.Owner() ? rg_.Owner()->VersatzX : 0, rg_.Owner() ? rg_.Owner()->VersatzY : 0};
    if (items_ != rg_.Items || columns_ != rg_.Columns || m != massstab_ || versatz != versatz_) {
      items_ = rg_.Items;
      columns_ = rg_.Columns;
      massstab_ = m;
      versatz_ = versatz;
      labelsize(Schriftgroesse(rg_));
      clear();
      begin();
      // The places in units, as the headless picture has them, then in pixels.
      fl_font(kFont, Schriftgroesse(rg_));
      const int zeile = static_cast<int>(std::floor(fl_height() / m + 0.5));
      for (int i = 0; i < n; ++i) {
        TRadioGroup::TPlatz p = rg_.Platz(i, zeile);
        const int r = Px(rg_, p.x + p.w), b = Px(rg_, p.y + p.h);
        p.x = Px(rg_, p.x), p.y = Px(rg_, p.y), p.w = r - p.x, p.h = b - p.y, p.mitte = Px(rg_, p.mitte) - p.y;
        p.x += versatz.first, p.y += versatz.second, p.mitte += p.y;
        auto* knopf = new TRadioButton(p, m);
        auto* b2 = knopf;
        b2->type(FL_RADIO_BUTTON);
        b2->copy_label(items_[static_cast<std::size_t>(i)].c_str());
        b2->labelsize(Schriftgroesse(rg_));
        b2->labelfont(kFont);
        b2->callback([](Fl_Widget* w, void* data) {
          auto* view = static_cast<TRadioView*>(w->parent());
          view->rg_.UserSelect(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
          AfterEvent(view);
        }, reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
      }
      end();
    }
    color(ToFl(rg_.Color));
    for (int i = 0; i < children(); ++i) {
      auto* b = static_cast<TRadioButton*>(child(i));
      b->color(ToFl(rg_.Color));
      b->labelcolor(ToFl(Schrift()));
      b->selection_color(ToFl(Schrift()));
      b->value(i == rg_.ItemIndex() ? 1 : 0);
    }
    redraw();
  }

 private:
  // As the headless picture draws it: grey while disabled.
  TColor Schrift() const { return rg_.Enabled ? rg_.Font.Color : InaktivFarbe(rg_.Font.Color, rg_.Color); }

  TRadioGroup& rg_;
  std::vector<std::string> items_;
  int columns_ = -1;
  double massstab_ = 0.0;  // the scale and the picture's place in the window the buttons were made for
  std::pair<int, int> versatz_{-1, -1};
};

class TButtonView : public Fl_Button, public TView {
 public:
  explicit TButtonView(TButton& b) : Fl_Button(b.Left, b.Top, b.Width, b.Height), b_(b) {
    labelsize(kFontSize);
    labelfont(kFont);
    callback([](Fl_Widget* w, void*) {
      auto* self = static_cast<TButtonView*>(static_cast<Fl_Button*>(w));
      self->b_.UserClick();
      AfterEvent(self);
    });
  }
  Fl_Widget* Widget() override { return this; }
  void Update() override {
    Place(this, b_);
    labelsize(Schriftgroesse(b_));
    if (caption_ != b_.Caption) {
      caption_ = b_.Caption;
      copy_label(caption_.c_str());
    }
    redraw();
  }

 private:
  TButton& b_;
  std::string caption_;
};

}  // namespace

Fl_Color ToFl(TColor c) {
  return fl_rgb_color(static_cast<uchar>(c & 0xFF), static_cast<uchar>((c >> 8) & 0xFF),
                      static_cast<uchar>((c >> 16) & 0xFF));
}

TView* MakeView(TControl& c) {
  // The group that is current owns the widget; the view is the same object.
  if (auto* cb = dynamic_cast<TComboBox*>(&c)) return MakeComboView(*cb);
  if (auto* rg = dynamic_cast<TRadioGroup*>(&c)) return new TRadioView(*rg);
  if (auto* b = dynamic_cast<TButton*>(&c)) return new TButtonView(*b);
  if (auto* e = dynamic_cast<TEdit*>(&c)) return MakeEditView(*e);
  return nullptr;
}

}  // namespace holdeq::fltk

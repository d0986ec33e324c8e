// The real window on FLTK 1.3: the canvas buffer as the bottom widget, the controls as FLTK
// widgets on top. Widgets only forward user actions to the controls' User* members; afterwards
// the whole form is taken over again, so the widgets always show the controls' state.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/forms.h"
#include "platform/rgb.h"

namespace holdeq {

namespace {

constexpr int kFontSize = 11;
constexpr Fl_Font kFont = FL_FREE_FONT;  // the window font's family, set up by the backend
const Fl_Color kFrameColor = fl_rgb_color(0x80, 0x80, 0x80);

Fl_Color ToFl(TColor c) {
  return fl_rgb_color(static_cast<uchar>(c & 0xFF), static_cast<uchar>((c >> 8) & 0xFF),
                      static_cast<uchar>((c >> 16) & 0xFF));
}

void AfterEvent(TForm& form);

// Menu entries for a list of texts; labels point into `texts`, which must outlive the menu.
std::vector<Fl_Menu_Item> MenuOf(const std::vector<std::string>& texts) {
  std::vector<Fl_Menu_Item> menu(texts.size() + 1);
  for (auto& m : menu) std::memset(static_cast<void*>(&m), 0, sizeof m);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    menu[i].text = texts[i].c_str();
    menu[i].labelsize_ = kFontSize;
    menu[i].labelfont_ = kFont;
  }
  return menu;
}

// The bottom layer: shows the canvas buffer, takes no events.
class TCanvasView : public Fl_Widget {
 public:
  TCanvasView(TForm& form)
      : Fl_Widget(0, 0, form.Canvas->Width(), form.Canvas->Height()), form_(form) {
    clear_visible_focus();
  }
  void draw() override {
    // The buffer's own size, whatever size the widget has been given.
    const TCanvas& c = *form_.Canvas;
    ToRgb(c.Pixels(), rgb_);
    fl_draw_image(rgb_.data(), x(), y(), c.Width(), c.Height(), 3, 0);
  }
  int handle(int) override { return 0; }

 private:
  TForm& form_;
  std::vector<uchar> rgb_;
};

// Common part of the widgets that show one control.
class TView {
 public:
  virtual ~TView() = default;
  virtual Fl_Widget* Widget() = 0;
  virtual Fl_Widget* FocusWidget() { return Widget(); }
  virtual void Update() = 0;
};

// The flat face of a combo box: field colour, thin grey frame, arrow in the text colour.
void DrawComboFace(int x, int y, int w, int h, Fl_Color bg, Fl_Color fg) {
  fl_color(bg);
  fl_rectf(x, y, w, h);
  fl_color(kFrameColor);
  fl_rect(x, y, w, h);
  fl_color(fg);
  int cx = x + w - 8, cy = y + h / 2 - 2;
  fl_polygon(cx - 4, cy, cx + 4, cy, cx, cy + 4);
}

void Place(Fl_Widget* w, const TControl& c) {
  if (w->x() != c.Left || w->y() != c.Top || w->w() != c.Width || w->h() != c.Height)
    w->resize(c.Left, c.Top, c.Width, c.Height);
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
      AfterEvent(*self->cb_.Owner());
    });
  }
  Fl_Widget* Widget() override { return this; }
  int handle(int e) override {
    if (e == FL_KEYBOARD && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
      int key = Fl::event_key();
      if (key == FL_Up || key == FL_Down) {
        cb_.UserStep(key == FL_Up ? -1 : 1);
        AfterEvent(*cb_.Owner());
        return 1;
      }
    }
    return Fl_Choice::handle(e);
  }
  void draw() override {
    DrawComboFace(x(), y(), w(), h(), color(), textcolor());
    fl_push_clip(x() + 1, y() + 1, w() - 14, h() - 2);
    fl_font(kFont, kFontSize);
    fl_color(textcolor());
    fl_draw(cb_.Text().c_str(), x() + 3, y() + (h() + fl_height()) / 2 - fl_descent());
    fl_pop_clip();
    if (Fl::focus() == this) draw_focus(FL_FLAT_BOX, x() + 2, y() + 2, w() - 15, h() - 4);
  }
  void Update() override {
    Place(this, cb_);
    if (items_ != cb_.Items) {
      items_ = cb_.Items;
      menu_ = MenuOf(items_);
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
        AfterEvent(*cb.Owner());
        return 1;
      }
      if (e == FL_PASTE && Fl::event_length() > 0) {
        cb.UserType(Fl::event_text());
        AfterEvent(*cb.Owner());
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
      AfterEvent(*view->cb_.Owner());
    }, this);
    end();
    resizable(input_);
  }
  Fl_Widget* Widget() override { return this; }
  Fl_Widget* FocusWidget() override { return input_; }
  void draw() override {
    DrawComboFace(x(), y(), w(), h(), color(), input_->textcolor());
    draw_child(*input_);
  }
  void Update() override {
    Place(this, cb_);
    if (items_ != cb_.Items) {
      items_ = cb_.Items;
      menu_ = MenuOf(items_);
      arrow_->menu(menu_.data());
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
  std::vector<Fl_Menu_Item> menu_;
};

// A round button drawn in the group's colours: ring and dot in the text colour.
class TRadioButton : public Fl_Round_Button {
 public:
  using Fl_Round_Button::Fl_Round_Button;
  void draw() override {
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    int cy = y() + h() / 2;
    fl_color(labelcolor());
    fl_arc(x(), cy - 6, 13, 13, 0, 360);
    if (value()) fl_pie(x() + 3, cy - 3, 7, 7, 0, 360);
    fl_font(labelfont(), labelsize());
    fl_draw(label(), x() + 16, cy + (fl_height() / 2) - fl_descent());
    if (Fl::focus() == this) draw_focus(FL_FLAT_BOX, x() + 14, y() + 1, w() - 15, h() - 2);
  }
};

// Radio group: a frame with its caption and round buttons in columns.
class TRadioView : public Fl_Group, public TView {
 public:
  explicit TRadioView(TRadioGroup& rg) : Fl_Group(rg.Left, rg.Top, rg.Width, rg.Height), rg_(rg) {
    end();
    labelsize(kFontSize);
    labelfont(kFont);
  }
  Fl_Widget* Widget() override { return this; }
  Fl_Widget* FocusWidget() override {
    for (int i = 0; i < children(); ++i)
      if (static_cast<Fl_Button*>(child(i))->value()) return child(i);
    return children() ? child(0) : this;
  }
  void draw() override {
    fl_font(kFont, kFontSize);
    int lh = fl_height();
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    fl_color(kFrameColor);
    fl_rect(x(), y() + lh / 2, w(), h() - lh / 2);
    int tw = static_cast<int>(fl_width(rg_.Caption.c_str()));
    fl_color(color());
    fl_rectf(x() + 8, y(), tw, lh);
    fl_color(ToFl(rg_.Font.Color));
    fl_draw(rg_.Caption.c_str(), x() + 8, y() + lh - fl_descent());
    draw_children();
  }
  void Update() override {
    Place(this, rg_);
    int n = static_cast<int>(rg_.Items.size());
    if (items_ != rg_.Items || columns_ != rg_.Columns) {
      items_ = rg_.Items;
      columns_ = rg_.Columns;
      clear();
      begin();
      fl_font(kFont, kFontSize);
      int lh = fl_height();
      int cols = std::max(columns_, 1), rows = std::max((n + cols - 1) / cols, 1);
      int top = y() + lh, height = h() - lh - 2, colWidth = (w() - 16) / cols;
      for (int i = 0; i < n; ++i) {
        int col = i / rows, row = i % rows;
        auto* b = new TRadioButton(x() + 8 + col * colWidth, top + row * height / rows, colWidth,
                                      height / rows);
        b->type(FL_RADIO_BUTTON);
        b->copy_label(items_[static_cast<std::size_t>(i)].c_str());
        b->labelsize(kFontSize);
        b->labelfont(kFont);
        b->callback([](Fl_Widget* w, void* data) {
          auto* view = static_cast<TRadioView*>(w->parent());
          view->rg_.UserSelect(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
          AfterEvent(*view->rg_.Owner());
        }, reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
      }
      end();
    }
    color(ToFl(rg_.Color));
    for (int i = 0; i < children(); ++i) {
      auto* b = static_cast<TRadioButton*>(child(i));
      b->color(ToFl(rg_.Color));
      b->labelcolor(ToFl(rg_.Font.Color));
      b->selection_color(ToFl(rg_.Font.Color));
      b->value(i == rg_.ItemIndex() ? 1 : 0);
    }
    redraw();
  }

 private:
  TRadioGroup& rg_;
  std::vector<std::string> items_;
  int columns_ = -1;
};

class TButtonView : public Fl_Button, public TView {
 public:
  explicit TButtonView(TButton& b) : Fl_Button(b.Left, b.Top, b.Width, b.Height), b_(b) {
    labelsize(kFontSize);
    labelfont(kFont);
    callback([](Fl_Widget* w, void*) {
      auto* self = static_cast<TButtonView*>(static_cast<Fl_Button*>(w));
      self->b_.UserClick();
      AfterEvent(*self->b_.Owner());
    });
  }
  Fl_Widget* Widget() override { return this; }
  void Update() override {
    Place(this, b_);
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

// One form's window. The outer size and position of the form are mapped to the client area
// through the frame that TForm assumes. The window has its designed size and tells the window
// manager so; given another size all the same, it moves and stretches nothing (no resizable
// child) and shows the window colour beyond the canvas and the controls.
class TFormWindow : public Fl_Double_Window {
 public:
  explicit TFormWindow(TForm& form)
      : Fl_Double_Window(std::max(form.ClientWidth(), 1), std::max(form.ClientHeight(), 1)), form_(form) {
    box(FL_FLAT_BOX);
    canvas_ = new TCanvasView(form);
    end();
    resizable(nullptr);
    size_range(w(), h(), w(), h());
    callback([](Fl_Widget* w, void*) {
      auto* win = static_cast<TFormWindow*>(static_cast<Fl_Double_Window*>(w));
      if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;  // Escape closes nothing
      win->form_.Close();
    });
  }

  void Update() {
    // Controls made after the window get their widgets now, in tab order.
    std::vector<TControl*> missing;
    for (TControl* c : form_.Controls())
      if (!views_.count(c)) missing.push_back(c);
    if (!missing.empty()) AddViews(missing);
    for (auto it = views_.begin(); it != views_.end();) {
      auto& list = form_.Controls();
      if (std::find(list.begin(), list.end(), it->first) == list.end()) {
        Fl_Widget* w = it->second->Widget();
        remove(w);
        Fl::delete_widget(w);
        it = views_.erase(it);
      } else {
        it->second->Update();
        ++it;
      }
    }
    color(ToFl(form_.Color));
    if (caption_ != form_.Caption) {
      caption_ = form_.Caption;
      copy_label(caption_.c_str());
    }
    int cw = std::max(form_.ClientWidth(), 1), ch = std::max(form_.ClientHeight(), 1);
    int cx = form_.Left + 8, cy = form_.Top + 27;  // client origin inside the assumed frame
    if (cw != placedW_ || ch != placedH_ || cx != placedX_ || cy != placedY_) {
      size_range(cw, ch, cw, ch);
      resize(cx, cy, cw, ch);
      placedW_ = cw, placedH_ = ch, placedX_ = cx, placedY_ = cy;
    }
    redraw();
  }

  void Focus() {
    if (TControl* c = form_.ActiveControl) {
      auto it = views_.find(c);
      if (it != views_.end()) it->second->FocusWidget()->take_focus();
    }
  }

 private:
  void AddViews(std::vector<TControl*> list) {
    std::stable_sort(list.begin(), list.end(), [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
    begin();
    for (TControl* c : list) {
      std::unique_ptr<TView> view;
      if (auto* cb = dynamic_cast<TComboBox*>(c)) {
        if (cb->Style == TComboBoxStyle::csDropDown)
          view = std::make_unique<TEditComboView>(*cb);
        else
          view = std::make_unique<TChoiceView>(*cb);
      } else if (auto* rg = dynamic_cast<TRadioGroup*>(c)) {
        view = std::make_unique<TRadioView>(*rg);
      } else if (auto* b = dynamic_cast<TButton*>(c)) {
        view = std::make_unique<TButtonView>(*b);
      } else {
        continue;
      }
      // The window owns the widget; the view object is the same object, so release the pointer.
      views_[c] = view.release();
    }
    end();
    // Tab order is child order: rebuild it with all controls sorted.
    std::vector<std::pair<TControl*, TView*>> all(views_.begin(), views_.end());
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
      return a.first->TabOrder < b.first->TabOrder;
    });
    for (auto& [c, v] : all) {
      remove(v->Widget());
      add(v->Widget());
    }
  }

  TForm& form_;
  TCanvasView* canvas_;
  std::map<TControl*, TView*> views_;  // widgets owned by the window
  std::string caption_;
  int placedW_ = -1, placedH_ = -1, placedX_ = 0, placedY_ = 0;
};

class TFltkBackend;
TFltkBackend* theBackend = nullptr;

class TFltkBackend final : public TBackend {
 public:
  TFltkBackend() {
    if (!fl_display) {
      Display* d = XOpenDisplay(nullptr);
      if (!d) throw std::runtime_error("Keine Anzeige verfügbar (DISPLAY nicht gesetzt oder nicht erreichbar)");
      fl_open_display(d);
    }
    Fl::visual(FL_RGB);
    // Controls write in the canvas's family (leading blank: the plain style of the face). FLTK
    // keeps the pointer and compares the old name with the next one: the text lives as long as
    // the process and is made once, however many backends are made.
    static const std::string family = " " + TWindowFont::Get().Family();
    Fl::set_font(kFont, family.c_str());
    theBackend = this;
  }
  ~TFltkBackend() override {
    for (auto& [form, win] : windows_) {
      win->hide();
      delete win;
    }
    windows_.clear();
    Fl::flush();
    theBackend = nullptr;
  }

  void ScreenSize(int& width, int& height) override {
    int x, y;
    Fl::screen_xywh(x, y, width, height, 0);
  }
  // The canvas is the window's backing store: the window shows it when the message loop next
  // runs, once the handler and its redraw have finished, never half-drawn or just erased.
  void Show(TForm& form) override {
    TFormWindow* w = Window(form);
    w->Update();
    w->show();
    w->Focus();
  }
  void Update(TForm& form) override { Window(form)->Update(); }
  void Repaint(TForm& form) override { Window(form)->Update(); }
  void Close(TForm& form) override {
    auto it = windows_.find(&form);
    if (it != windows_.end()) it->second->hide();
    if (&form == Application->MainForm())
      for (auto& [f, w] : windows_) w->hide();
  }
  void FormGone(TForm& form) override {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    it->second->hide();
    Fl::delete_widget(it->second);
    windows_.erase(it);
  }
  void Run(TForm* mainForm) override {
    while (!mainForm->Closed() && Fl::first_window()) Fl::wait();
  }
  std::vector<TColor> WindowImage(TForm& form) override {
    auto it = windows_.find(&form);
    if (it == windows_.end() || !it->second->shown()) return {};
    TFormWindow* w = it->second;
    Fl::flush();
    XSync(fl_display, False);
    w->make_current();
    int cw = form.Canvas->Width(), ch = form.Canvas->Height();
    std::vector<uchar> rgb(static_cast<std::size_t>(cw) * ch * 3);
    if (!fl_read_image(rgb.data(), 0, 0, cw, ch)) return {};
    return FromRgb(rgb.data(), static_cast<std::size_t>(cw) * ch);
  }
  void ShowError(const std::string& message) override {
    std::cerr << "Fehler: " << message << std::endl;
    fl_message_title("Fehler");
    fl_alert("%s", message.c_str());
  }

  void AfterEvent(TForm& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) it->second->Update();
  }

 private:
  TFormWindow* Window(TForm& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) return it->second;
    Fl_Group::current(nullptr);
    auto* w = new TFormWindow(form);
    windows_[&form] = w;
    return w;
  }
  std::map<TForm*, TFormWindow*> windows_;
};

void AfterEvent(TForm& form) {
  if (theBackend) theBackend->AfterEvent(form);
}

}  // namespace

std::unique_ptr<TBackend> MakeFltkBackend() { return std::make_unique<TFltkBackend>(); }

}  // namespace holdeq

// One form as an FLTK window: the canvas view below, the controls' widgets above.
#include "platform/fltk_fenster.h"

#include <algorithm>
#include <cmath>

#include "platform/rgb.h"

namespace holdeq::fltk {

// The bottom layer: shows the canvas buffer, takes no events.
class TCanvasView : public Fl_Widget {
 public:
  TCanvasView(TForm& form)
      : Fl_Widget(0, 0, form.Canvas->Width(), form.Canvas->Height()), form_(form) {
    clear_visible_focus();
  }
  void draw() override {
    // The buffer's own size, whatever size the widget has been given; a status message on a copy.
    const TCanvas& c = *form_.Canvas;
    if (form_.Statusmeldung().text.empty()) {
      ToRgb(c.Pixels(), rgb_);
    } else {
      TCanvas mitStatus(c);
      mitStatus.SetTrace(nullptr);
      mitStatus.SetRecorder(nullptr);
      form_.StatusZeichnen(mitStatus);
      ToRgb(mitStatus.Pixels(), rgb_);
    }
    fl_draw_image(rgb_.data(), x(), y(), c.Width(), c.Height(), 3, 0);
  }
  int handle(int) override { return 0; }

 private:
  TForm& form_;
  std::vector<uchar> rgb_;
};

TFormWindow::TFormWindow(TForm& form)
    : Fl_Double_Window(std::max(form.ClientWidth(), 1), std::max(form.ClientHeight(), 1)), form_(form) {
  box(FL_FLAT_BOX);
  canvas_ = new TCanvasView(form);
  end();
  resizable(nullptr);
  size_range(w(), h(), w(), h());
  callback([](Fl_Widget* w, void*) {
    auto* win = static_cast<TFormWindow*>(static_cast<Fl_Double_Window*>(w));
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
      win->form_.UserEscape();
    else
      win->form_.Close();
  });
}

void TFormWindow::Update() {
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
      Fl_Widget* w = it->second->Widget();
      if (it->first->Enabled != (w->active() != 0)) it->first->Enabled ? w->activate() : w->deactivate();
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
  int cx = form_.Left + TForm::kFrameLeft, cy = form_.Top + TForm::kFrameTop;  // client origin
  // A new canvas size not asked for by a resize (Ctrl+Plus …): the window takes it again.
  if (cw != canvasW_ || ch != canvasH_) {
    if (!imNutzerResize_) vomNutzer_ = false;
    canvasW_ = cw, canvasH_ = ch;
  }
  const int ww = vomNutzer_ ? w() : cw, wh = vomNutzer_ ? h() : ch;
  if (ww != placedW_ || wh != placedH_ || cx != placedX_ || cy != placedY_) {
    const int ew = std::max(form_.EinheitenBreite(), 1), eh = std::max(form_.EinheitenHoehe(), 1);
    size_range(ew, eh, 0, 0, (ew + 2) / 4, (eh + 2) / 4);
    platzieren_ = true;
    if (!vomNutzer_) resize(cx, cy, cw, ch);
    platzieren_ = false;
    placedW_ = ww, placedH_ = wh, placedX_ = cx, placedY_ = cy;
  }
  // The picture centred in the window; the controls follow it (Place).
  const int vx = std::max(0, (w() - cw) / 2), vy = std::max(0, (h() - ch) / 2);
  if (vx != form_.VersatzX || vy != form_.VersatzY || canvas_->w() != cw || canvas_->h() != ch) {
    form_.VersatzX = vx, form_.VersatzY = vy;
    canvas_->resize(vx, vy, cw, ch);
    for (auto& [c, view] : views_) view->Update();
  }
  redraw();
}

void TFormWindow::resize(int x, int y, int w, int h) {
  const bool groesse = w != this->w() || h != this->h();
  Fl_Double_Window::resize(x, y, w, h);
  if (platzieren_ || !groesse || !shown()) return;
  vomNutzer_ = true;
  imNutzerResize_ = true;
  form_.UserGroesse(w, h);
  imNutzerResize_ = false;
  Update();
}

void TFormWindow::Focus() {
  if (TControl* c = form_.ActiveControl) {
    auto it = views_.find(c);
    if (it != views_.end()) it->second->FocusWidget()->take_focus();
  }
}

void TFormWindow::AddViews(std::vector<TControl*> list) {
  std::stable_sort(list.begin(), list.end(), [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
  begin();
  for (TControl* c : list)
    if (TView* view = MakeView(*c)) views_[c] = view;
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

bool TFormWindow::UeberSteuerelement(int x, int y) const {
  for (const TControl* c : form_.Controls()) {
    const int l = form_.VersatzX + Px(*c, c->Left), t = form_.VersatzY + Px(*c, c->Top);
    const int r = form_.VersatzX + Px(*c, c->Left + c->Width), b = form_.VersatzY + Px(*c, c->Top + c->Height);
    if (x >= l && x < r && y >= t && y < b) return true;
  }
  return false;
}

int TFormWindow::handle(int e) {
  if (e == FL_PUSH && Fl::event_button() == FL_RIGHT_MOUSE && !UeberSteuerelement(Fl::event_x(), Fl::event_y())) {
    MenueZeigen(form_, Fl::event_x(), Fl::event_y());
    Update();
    return 1;
  }
  if ((e == FL_ENTER || e == FL_MOVE || e == FL_LEAVE) && form_.OnMausBewegung) {
    Fl_Double_Window::handle(e);  // the controls' own hover handling
    if (e == FL_LEAVE) {
      form_.UserMausBewegung(-1, -1);
    } else {
      // Pixels of the window to units of the picture, which sits at the offset (VersatzX/Y).
      const double s = form_.Massstab();
      form_.UserMausBewegung(static_cast<int>(std::floor((Fl::event_x() - form_.VersatzX) / s)),
                             static_cast<int>(std::floor((Fl::event_y() - form_.VersatzY) / s)));
    }
    // No Update here: a window that shows the move redraws itself (Repaint); most moves change nothing.
    return 1;  // FL_ENTER must be taken for FL_MOVE to follow
  }
  if (e == FL_KEYBOARD || e == FL_SHORTCUT) {
    const int taste = Fl::event_key();
    if (taste == FL_Menu || (taste == FL_F + 10 && Fl::event_state(FL_SHIFT))) {
      // From the keyboard the menu opens at the focused control, or at the window's top left.
      const Fl_Widget* fokus = Fl::focus();
      const bool hier = fokus && fokus->window() == this;
      MenueZeigen(form_, hier ? fokus->x() : 10, hier ? fokus->y() + fokus->h() : 10);
      Update();
      return 1;
    }
    if (form_.UserShortCut(TastenText())) {
      Update();
      return 1;
    }
  }
  return Fl_Double_Window::handle(e);
}

void AfterEvent(Fl_Widget* w) {
  // A widget finds its window through FLTK's parent chain; every top-level window here is a form's.
  if (auto* fenster = dynamic_cast<TFormWindow*>(w->top_window())) fenster->Update();
}

}  // namespace holdeq::fltk

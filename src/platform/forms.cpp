/*
 * Implements the state changes of controls and forms and the events they raise. User actions check
 * their conditions, update the state and then run the handler, so a handler sees the new values;
 * setters called from code raise nothing. Ausloesen keeps handler exceptions from reaching the
 * caller. Forms own their controls and canvas, record what is drawn, and pass showing, closing,
 * repainting and timers to the application's backend.
 */
#include "text/text.h"
#include "platform/forms.h"

#include <algorithm>
#include <memory>

#include "platform/backend.h"
#include "platform/utf8.h"

namespace holdeq {

namespace {

// A selection from code must name an item, or -1 for none.
void PruefeIndex(int i, std::size_t items) {
  // The size is cast to int because comparing -1 with an unsigned value would turn it into a huge
  // number. An empty list accepts only -1.
  if (i < -1 || i >= static_cast<int>(items))
    throw std::out_of_range(Einsetzen(_("ItemIndex {0} außerhalb der Liste"), {std::to_string(i)}));
}

}  // namespace

// ---- TControl

TControl::TControl(TForm* Owner) : owner_(Owner) {
  if (owner_) owner_->controls_.push_back(this);
}

TControl::~TControl() {
  // The owner is null while the form itself is deleting its controls; then there is no list to
  // leave.
  if (owner_) {
    auto& list = owner_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TControl::Ausloesen(const TNotifyEvent& handler) {
  if (!handler) return;
  try {
    handler(this);
  } catch (const std::exception& e) {
    Application->ShowException(e);
  } catch (...) {
    // ShowException needs a std::exception, so anything else thrown is wrapped in one.
    Application->ShowException(std::runtime_error(_("Unbekannter Fehler")));
  }
}

TColor InaktivFarbe(TColor text, TColor hintergrund) {
  TColor r = 0;
  // Averages each 8-bit channel separately so that no carry spills into the next: black on white
  // gives (0 + 255) / 2 = 127, hence 0x7F7F7F.
  for (int shift : {0, 8, 16})
    r |= ((((text >> shift) & 0xFF) + ((hintergrund >> shift) & 0xFF)) / 2) << shift;
  return r;
}

// ---- TComboBox

void TComboBox::SetItemIndex(int i) {
  // Checked before anything changes, so a throw leaves the old selection and text in place.
  PruefeIndex(i, Items.size());
  itemIndex_ = i;
  text_ = i >= 0 ? Items[static_cast<std::size_t>(i)] : std::string();
  typed_.clear();
}

void TComboBox::SetText(const std::string& t) {
  // The selected index stays as it was, so it need not match the new text.
  text_ = t;
  typed_.clear();
}

void TComboBox::UserSelect(int index) {
  if (!Enabled || index < 0 || index >= static_cast<int>(Items.size())) return;
  SetItemIndex(index);
  Click();
}

// Moves through UserSelect one item at a time: from item 1, a delta of -3 selects item 0, fires
// once and then stops at the end.
void TComboBox::UserStep(int delta) {
  if (!Enabled) return;
  int dir = delta < 0 ? -1 : 1;
  for (int k = 0; k < std::abs(delta); ++k) {
    int n = static_cast<int>(Items.size());  // a handler may have changed the list
    if (n == 0) return;  // before the clamp, whose bounds would be the wrong way round
    // With nothing selected, the first step lands on the first item.
    int next = itemIndex_ < 0 ? 0 : std::clamp(itemIndex_ + dir, 0, n - 1);
    if (next == itemIndex_) return;
    UserSelect(next);
  }
}

void TComboBox::UserType(const std::string& text) {
  if (!Enabled || Style != TComboBoxStyle::csDropDown) return;
  for (const std::string& ch : Utf8Characters(text)) {
    // Extends what was typed, not the completed text. With "Berlin" and "Bern" in the list, B, e
    // and r each select "Berlin", and n then selects "Bern". A handler that sets the index clears
    // typed_, so the next character starts afresh.
    typed_ += ch;
    auto it = std::find_if(Items.begin(), Items.end(),
                           [&](const std::string& item) { return item.compare(0, typed_.size(), typed_) == 0; });
    if (it == Items.end()) {
      // The previous index is kept although the text no longer belongs to an item.
      text_ = typed_;
      continue;
    }
    itemIndex_ = static_cast<int>(it - Items.begin());
    text_ = *it;
    Click();
  }
}

void TComboBox::UserBackspace() {
  if (!Enabled || Style != TComboBoxStyle::csDropDown) return;
  // With "Be" typed and "Berlin" shown, the first press leaves "Be" and the second "B".
  if (!typed_.empty() && text_ != typed_) {
    text_ = typed_;  // the selected completed tail goes first
  } else if (!text_.empty()) {
    // Removes all bytes of the last UTF-8 character, not just one.
    text_.erase(text_.size() - Utf8Characters(text_).back().size());
    typed_ = text_;
  }
}

// ---- TRadioGroup

void TRadioGroup::SetItemIndex(int i) {
  PruefeIndex(i, Items.size());
  itemIndex_ = i;
}

TRadioGroup::TPlatz TRadioGroup::Platz(int i, int zeilenhoehe) const {
  const int n = static_cast<int>(Items.size());
  // Rounds up, and the lower bounds keep the divisions below from dividing by zero. Five items in
  // two columns need three rows, so item 4 lands in column 1, row 1.
  const int cols = std::max(Columns, 1), rows = std::max((n + cols - 1) / cols, 1);
  const int top = Top + zeilenhoehe, height = Height - zeilenhoehe - 2, colWidth = (Width - 16) / cols;
  const int col = i / rows, row = i % rows;
  // Multiplying before dividing keeps rounding errors from adding up over the rows: with height 75
  // and three rows, row 1 starts 25 below `top` and its centre lies 3 * 75 / 6 = 37 below.
  return {Left + 8 + col * colWidth, top + row * height / rows, colWidth, height / rows,
          top + (2 * row + 1) * height / (2 * rows)};
}

void TRadioGroup::UserSelect(int index) {
  if (!Enabled || index < 0 || index >= static_cast<int>(Items.size()) || index == itemIndex_) return;
  itemIndex_ = index;
  Click();
}

// ---- TButton

void TButton::UserClick() {
  if (Enabled) Click();
}

// ---- TEdit

void TEdit::UserType(const std::string& text) {
  // text_ is read anew for each character, so a change made by an OnChange handler is kept and
  // extended.
  for (const std::string& ch : Utf8Characters(text)) UserSetText(text_ + ch);
}

void TEdit::UserBackspace() {
  if (!text_.empty()) UserSetText(text_.substr(0, text_.size() - Utf8Characters(text_).back().size()));
}

void TEdit::UserSetText(const std::string& text) {
  if (!Enabled || text == text_) return;
  text_ = text;
  Ausloesen(OnChange);
}

void TEdit::UserReturn() {
  if (Enabled) Ausloesen(OnReturn);
}

// ---- TForm

TForm::TForm(int clientWidth, int clientHeight)
    : Canvas(new TCanvas(clientWidth, clientHeight, Application->Massstab())),
      Width(Canvas->Width() + kFrameWidth),
      Height(Canvas->Height() + kFrameHeight),
      einheitenBreite_(clientWidth),
      einheitenHoehe_(clientHeight) {
  Canvas->SetRecorder(&drawing_);
  Canvas->Fill(Color);  // the recording starts from what the new canvas holds
}

void TForm::MassstabSetzen(double s) {
  if (s == Canvas->Scale()) return;
  // Built while the old canvas still exists, since font size and trace come from it; if this
  // throws, the form keeps the old one. Pointers to the old canvas are invalid afterwards.
  auto neu = std::make_unique<TCanvas>(einheitenBreite_, einheitenHoehe_, s, Canvas->FontPixels());
  neu->SetTrace(Canvas->Trace());
  neu->SetRecorder(&drawing_);
  delete Canvas;
  Canvas = neu.release();
  Width = Canvas->Width() + kFrameWidth;
  Height = Canvas->Height() + kFrameHeight;
  Canvas->Fill(Color);
  if (OnMassstab) Abgefangen([this] { OnMassstab(this); });
  Application->Backend().Update(*this);
}

void TForm::UserGroesse(int breite, int hoehe) {
  if (OnGroesse) Abgefangen([&] { OnGroesse(breite, hoehe); });
}

void TForm::MitMassstab(double s, const std::function<void()>& tun) {
  TCanvas neu(einheitenBreite_, einheitenHoehe_, s, Canvas->FontPixels());
  struct Zurueck {
    TForm& f;
    TCanvas* canvas;
    TDrawing zeichnung;
    ~Zurueck() {
      f.Canvas = canvas;
      f.drawing_ = std::move(zeichnung);
    }
  } zurueck{*this, Canvas, drawing_};
  // `zurueck` holds the old pointer and a copy of the recording, because the temporary canvas
  // records into the same drawing_. Its destructor restores both even when `tun` throws, and runs
  // before `neu` is destroyed, so the form never points to a dead canvas.
  Canvas = &neu;
  neu.SetRecorder(&drawing_);
  neu.Fill(Color);
  tun();
}

TForm::~TForm() {
  // The timer's callback captures this form, so it must not fire after the form is gone.
  if (statusUhr_) Application->Backend().TimerAbbrechen(statusUhr_);
  Application->Backend().FormGone(*this);
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    controls_.pop_back();
    // The control is already off the list; clearing its owner keeps its destructor from searching
    // there.
    c->owner_ = nullptr;
    delete c;
  }
  delete Canvas;
}

void TForm::UserMausBewegung(int x, int y) {
  if (!OnMausBewegung) return;
  Abgefangen([&] { OnMausBewegung(x, y); });
}

void TForm::UserEscape() {
  if (this != Application->MainForm()) Close();
}

void TForm::Show() {
  visible_ = true;
  closed_ = false;
  Application->Backend().Show(*this);
}

void TForm::Close() {
  // Both flags are set before the backend and OnClose run, so a handler already finds the form
  // closed.
  visible_ = false;
  closed_ = true;
  Application->Backend().Close(*this);
  if (OnClose) Abgefangen([this] { OnClose(this); });
}

void TForm::StatusZeigen(const std::string& text, int x, int y, TColor farbe, int ms) {
  TBackend& backend = Application->Backend();
  // Otherwise the old timer would take the new message away too early.
  if (statusUhr_) backend.TimerAbbrechen(statusUhr_);
  status_ = {text, x, y, farbe};
  statusUhr_ = backend.Timer(ms, [this] {
    // A timer that has fired is forgotten, so neither the next message nor the destructor cancels
    // it.
    statusUhr_ = 0;
    status_ = {};
    Application->Backend().Update(*this);
  });
  backend.Update(*this);
}

std::vector<TColor> TForm::WindowImage() {
  std::vector<TColor> shown = Application->Backend().WindowImage(*this);
  // An empty image from the backend means it has none to offer; the picture is then composed from
  // the canvas and controls.
  return shown.empty() ? AnzeigeBild() : shown;
}

void TForm::Repaint() {
  Canvas->Fill(Color);
  if (Canvas->Trace()) Canvas->Trace()->Add("REPAINT " + ColorText(Color));
  Application->Backend().Repaint(*this);
}

}  // namespace holdeq

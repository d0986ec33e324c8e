// Window, controls and application object. The objects are plain state; a backend (the FLTK
// window or the headless twin) shows them. Code sets fields directly (Form1->Color = ...);
// the backend takes them over when the form is shown or repainted and after each event.
// User actions enter through the User* members, which the backends call and tests drive.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/zeichnung.h"

namespace holdeq {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TForm;

// One entry of a pop-up menu. ShortCut is the key that runs it without opening the menu, written
// as modifiers in the order Ctrl, Shift, Alt, then the key: "Ctrl+S", "Ctrl+Shift+C", "F2"
// (letters upper case; "Plus" and "Minus" for those keys, with or without Shift, main block or
// keypad); empty for none. An entry with Items opens them as a submenu (one level) instead.
struct TMenuItem {
  std::string Caption;
  std::string ShortCut;
  TNotifyEvent OnClick;
  std::vector<TMenuItem> Items{};
  bool Checked = false;  // shown with a mark (the current choice of a submenu)
};

// The pop-up menu of a form: a right click outside the controls, Shift+F10 or the menu key opens
// it (FLTK). No items, no menu.
struct TPopupMenu {
  std::vector<TMenuItem> Items;
};

// Controls are made with new and registered with their form, which deletes them with itself
// (the derived form keeps raw pointers to them). A control deleted earlier unregisters itself.
class TControl : public TObject {
 public:
  explicit TControl(TForm* Owner);  // registers itself with its owner, which keeps the order
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  TForm* Owner() const { return owner_; }
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // client pixels
  int TabOrder = 0;
  TColor Color = 0xFFFFFF;  // background
  TFont Font;               // text colour
  // false: drawn grey (InaktivFarbe) and deaf to the user: its User* actions do nothing, and the
  // window neither focuses nor selects it.
  bool Enabled = true;
  TNotifyEvent OnClick;

 protected:
  // Runs OnClick; an escaping exception goes to Application->ShowException.
  void Click() { Ausloesen(OnClick); }
  // Runs the handler when it is set; an escaping exception goes to Application->ShowException.
  void Ausloesen(const TNotifyEvent& handler);

 private:
  friend class TForm;
  TForm* owner_;
};

// The text and marks of a disabled control: halfway between its text colour and its background.
TColor InaktivFarbe(TColor text, TColor hintergrund);

enum class TComboBoxStyle { csDropDownList, csDropDown };  // list only / with an edit field

class TComboBox : public TControl {
 public:
  using TControl::TControl;
  TComboBoxStyle Style = TComboBoxStyle::csDropDownList;
  std::vector<std::string> Items;
  int DropDownCount = 8;  // visible rows of the open list (the FLTK list shows all items)

  // -1 when nothing is selected. Setting it from code fires nothing and shows the item's text;
  // an index outside -1..Items-1 throws std::out_of_range.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  // Text of the edit field (the selected item's text, or what the user typed).
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);  // from code; fires nothing

  // User actions. Each selection fires OnClick once, also for the item already selected.
  void UserSelect(int index);  // pick an item with the mouse; ignored outside 0..Items-1
  // Arrow keys: |delta| steps of one item, one event each; stops at the ends of the list without
  // an event. With nothing selected the first step selects item 0.
  void UserStep(int delta);
  // Editable style only: type characters (UTF-8) one at a time. As soon as the typed text is
  // the beginning of an item, that item is selected (first match) and OnClick fires; the
  // completed tail counts as selected, so the next character replaces it. Text that begins
  // no item only changes the edit field.
  void UserType(const std::string& text);
  // Editable style only: removes a selected completed tail, else the last character of the edit
  // field (which then counts as typed); selects nothing and fires nothing.
  void UserBackspace();

  // The characters typed since the last selection by code, mouse or arrow key (what completion
  // compares); completions by typing keep it.
  const std::string& TypedText() const { return typed_; }

 private:
  int itemIndex_ = -1;
  std::string text_;
  std::string typed_;
};

class TRadioGroup : public TControl {
 public:
  using TControl::TControl;
  std::string Caption;
  std::vector<std::string> Items;
  int Columns = 1;  // buttons fill the columns one after the other, top to bottom
  int ItemIndex() const { return itemIndex_; }

  // Where button i sits below a caption line `zeilenhoehe` pixels high: its box in client pixels
  // and the y of its ring's centre. The window and the headless picture both place it so.
  struct TPlatz {
    int x, y, w, h, mitte;
  };
  TPlatz Platz(int i, int zeilenhoehe) const;
  void SetItemIndex(int i);  // from code; fires nothing; outside -1..Items-1 throws std::out_of_range
  // The user selects a button: fires OnClick only when it is not the one already selected.
  void UserSelect(int index);

 private:
  int itemIndex_ = -1;
};

// Push button in the platform's button colours (Color and Font are not used).
class TButton : public TControl {
 public:
  using TControl::TControl;
  std::string Caption;
  void UserClick();  // fires OnClick
};

// Single-line edit field. The FLTK view edits the text itself and hands each new text over.
class TEdit : public TControl {
 public:
  using TControl::TControl;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t) { text_ = t; }  // from code; fires nothing
  TNotifyEvent OnChange;
  TNotifyEvent OnReturn;  // Enter in the field: the user is done with the text

  // User actions, each firing OnChange once when the text changed.
  void UserType(const std::string& text);  // types the characters (UTF-8) at the end, one event each
  void UserBackspace();                    // removes the last character
  void UserSetText(const std::string& text);  // the field's whole new text (editing, pasting)
  void UserReturn();                          // Enter: fires OnReturn

 private:
  std::string text_;
};

class TBackend;

class TForm : public TObject {
 public:
  // A client area of clientWidth × clientHeight units, its canvas at the application's scale
  // (Application->Massstab()); Width and Height are its pixels with the frame on.
  TForm(int clientWidth, int clientHeight);
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TCanvas* Canvas;  // owned; the client area, the size the form was made with; the window's backing store
  TColor Color = 0xFFFFFF;
  std::string Caption;
  int Width, Height;               // outer size, frame and caption bar included
  int Left = 0, Top = 0;           // outer position on the screen; FLTK puts the client area at
                                   // Left + kFrameLeft, Top + kFrameTop inside the assumed frame
  TNotifyEvent OnCreate;
  TControl* ActiveControl = nullptr;  // has the keyboard focus when the window opens
  TPopupMenu PopupMenu;

  // User actions on the menu: item `index` picked (ignored outside the items), or a key
  // combination pressed (see TMenuItem::ShortCut). Each runs the item's OnClick; an escaping
  // exception goes to Application->ShowException. UserShortCut is false when no item has the key.
  void UserPopupMenu(int index);
  // Item `unter` of the submenu of item `index`; ignored outside them.
  void UserPopupMenu(int index, int unter);
  bool UserShortCut(const std::string& taste);
  // Escape pressed in the window (and used by none of its controls): closes a secondary window;
  // the main window stays, it ends only by its own button or its frame.
  void UserEscape();
  // Whether an item of the pop-up menu has this shortcut.
  bool HasShortCut(const std::string& taste) const;
  // The mouse moved over the client area, no button pressed, to (x, y) in units (the picture's,
  // whatever the scale); (-1, -1): it left the window. Runs OnMausBewegung; an escaping exception
  // goes to Application->ShowException.
  void UserMausBewegung(int x, int y);
  std::function<void(int x, int y)> OnMausBewegung;

  // A short message over the client area, e.g. that something worked: `text` with its top left
  // at (x, y) in `farbe`, in the canvas's font, for `ms` milliseconds; then the platform's timer
  // takes it away. A new one replaces it and its time. It is no part of the canvas (neither its
  // pixels nor its trace) nor of the exported pictures: the window shows it on top while it lasts
  // (AnzeigeBild, WindowImage).
  struct TStatusmeldung {
    std::string text;  // empty: none shown
    int x = 0, y = 0;
    TColor farbe = 0;
  };
  void StatusZeigen(const std::string& text, int x, int y, TColor farbe, int ms);
  const TStatusmeldung& Statusmeldung() const { return status_; }
  // Writes the message, if any, onto `c`, a copy of the canvas: what the window shows.
  void StatusZeichnen(TCanvas& c) const;

  // The scale, pixels per unit, of the canvas and of the controls' places and fonts.
  double Massstab() const { return Canvas->Scale(); }
  // Gives the form a new canvas of the same units at scale `s` (erased to Color, trace and
  // recorder kept) and its outer size to match, then runs OnMassstab, which redraws it.
  void MassstabSetzen(double s);
  TNotifyEvent OnMassstab;
  // Runs `tun` with the form on a canvas of its own at scale `s` (erased to Color, not traced),
  // e.g. to draw and export a larger picture; then the canvas and its recorded drawing are the
  // ones from before again. The window sees nothing of it.
  void MitMassstab(double s, const std::function<void()>& tun);
  // Client area in units, as the form was made.
  int EinheitenBreite() const { return einheitenBreite_; }
  int EinheitenHoehe() const { return einheitenHoehe_; }
  // The user gave the window a client area of breite × hoehe pixels (dragged its edge,
  // maximised it): runs OnGroesse, which may choose a scale to fit. The window then shows the
  // picture centred in it (VersatzX/Y, set by the backend: the picture's top left in the window).
  void UserGroesse(int breite, int hoehe);
  std::function<void(int breite, int hoehe)> OnGroesse;
  int VersatzX = 0, VersatzY = 0;

  void Show();
  // Ends the message loop when this is the main form; safe to call from a handler. Then runs
  // OnClose (also when the user closes the window); what escapes it goes to the error box.
  void Close();
  TNotifyEvent OnClose;
  // Repaint at once: erases the client area (the canvas) to Color and gives the controls their
  // colours before returning. Appends "REPAINT $00BBGGRR" to the canvas's trace. The window shows
  // the canvas when the running handler has finished, not the erased one in between.
  void Repaint();
  bool Visible() const { return visible_; }
  bool Closed() const { return closed_; }
  const std::vector<TControl*>& Controls() const { return controls_; }

  // Image of the whole client area: the canvas with simple drawings of the controls on top; what
  // the exports write, so without a status message.
  std::vector<TColor> ClientImage() const;
  // ClientImage() with the status message on top while one shows: what the window shows.
  std::vector<TColor> AnzeigeBild() const;
  // The client area as the display shows it (FLTK: read back from the window after drawing all
  // pending changes; headless: AnzeigeBild()). The canvas's size.
  std::vector<TColor> WindowImage();
  // Writes ClientImage() as a PNG of the canvas's size, whole or not at all (see TFileWriter);
  // throws std::runtime_error.
  void WriteClientPng(const std::string& path) const;
  // ClientImage() as drawing calls: the canvas's calls since it was last erased, then the
  // controls' drawings.
  TDrawing ClientDrawing() const;
  // Writes ClientDrawing() as an SVG of the client area's size in user units, whole or not at
  // all (see TFileWriter); throws std::runtime_error.
  void WriteClientSvg(const std::string& path) const;

  // Client size that the outer Width × Height leaves inside the assumed frame.
  static constexpr int kFrameLeft = 8;                  // left border
  static constexpr int kFrameTop = 27;                  // caption bar with top border
  static constexpr int kFrameWidth = kFrameLeft + 8;    // left and right border
  static constexpr int kFrameHeight = kFrameTop + 8;    // caption bar, top and bottom border
  int ClientWidth() const { return Width - kFrameWidth; }
  int ClientHeight() const { return Height - kFrameHeight; }

 private:
  friend class TControl;
  friend class TApplication;
  std::vector<TColor> Bild(bool mitStatus) const;  // ClientImage, AnzeigeBild
  int einheitenBreite_, einheitenHoehe_;
  std::vector<TControl*> controls_;  // owned; deleted with the form
  TDrawing drawing_;                 // what Canvas records
  TStatusmeldung status_;
  int statusUhr_ = 0;                // the timer that ends the message, 0 for none
  bool visible_ = false;
  bool closed_ = false;
};

// The file dialog for saving: asks for a file name, the choice of existing files offered by the
// filter; an existing file is replaced only after the user has confirmed it.
class TSaveDialog : public TObject {
 public:
  std::string Title;
  // (description, pattern) pairs, e.g. {"PNG-Bild", "*.png"}; the first is preselected.
  std::vector<std::pair<std::string, std::string>> Filter;
  // On entry the proposed name (a bare name lands in InitialDir); after Execute returned true the
  // chosen path.
  std::string FileName;
  // The folder the dialog opens in, absolute. Execute fills an empty one: the folder of the last
  // file saved in this session (Saved), else the current working directory.
  std::string InitialDir;
  // Shows the dialog in InitialDir with FileName proposed and selected, so that Enter takes it;
  // false when the user cancelled. Headless: asks Application->HeadlessDialog.
  bool Execute();
  // The file chosen by Execute has been written: later dialogs open in its folder.
  void Saved() const;
};

// The desktop's clipboard (FLTK: the CLIPBOARD selection).
class TClipboard {
 public:
  void SetAsText(const std::string& text);
  // What the program last put on the clipboard.
  const std::string& AsText() const { return text_; }

 private:
  std::string text_;
};
extern TClipboard* Clipboard;

struct TScreen {
  int Width = 1920, Height = 1080;  // primary display in pixels
};
extern TScreen* Screen;

// Which window layer shows the forms.
enum class TBackendKind { Fltk, Headless };

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  // The class the window manager knows the windows by (X11 WM_CLASS), so that the desktop ties
  // them to the program's menu entry and icon; set before Initialize. Empty: the toolkit's own.
  std::string Fensterklasse;
  // Chooses the backend; the FLTK one needs a display and throws std::runtime_error without one.
  // Fills Screen with the real screen size (headless: 1920 × 1080 unless Screen was set before).
  // Ends what an earlier Initialize left (Finish) and clears Errors().
  void Initialize(TBackendKind kind = TBackendKind::Fltk);
  // Makes the form from `args` (a plain TForm: its client size), assigns it to Referenz before its
  // creation handler runs, then runs OnCreate (an escaping exception goes to ShowException). The
  // first form made is the main form.
  template <class F, class... A>
  void CreateForm(F*& Referenz, A&&... args) {
    Referenz = new F(std::forward<A>(args)...);
    Adopt(Referenz);
  }
  // Pixels per unit of every form: new forms are made at it, MassstabSetzen changes all of them
  // (each then redraws through its OnMassstab). 1 after Initialize.
  double Massstab() const { return massstab_; }
  void MassstabSetzen(double s);
  // Runs the message loop until the main form is closed (headless: returns at once).
  void Run();
  // The standard error message box: "Fehler: <message>" on stderr, kept in Errors(); FLTK also
  // shows a modal alert box. The message is Fehlertext(e) when set, else e.what().
  void ShowException(const std::exception& e);
  // How the program puts an error into words (the engines' errors carry codes).
  std::function<std::string(const std::exception&)> Fehlertext;
  TForm* MainForm() const { return mainForm_; }
  TBackendKind Kind() const { return kind_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  // What a save dialog answers without a display (tests, scripts): the chosen path, or nullopt
  // for "cancelled". Unset: every dialog is cancelled.
  std::function<std::optional<std::string>(const TSaveDialog&)> HeadlessDialog;
  // Where the save dialogs open: the folder of the last file saved (TSaveDialog::Saved); empty
  // until then. Initialize empties it.
  std::string SaveFolder;
  // Runs `arbeit` off the event loop, so the window keeps answering, then `fertig` on the event
  // loop's thread, where it may change forms and controls (headless: both at once). `arbeit`
  // must not touch forms, controls or the program's state, and must not throw.
  void Background(std::function<void()> arbeit, std::function<void()> fertig);
  // Destroys the forms and the backend (end of program, or between tests).
  void Finish();
  // The window layer in use; a headless one when Initialize was not called.
  TBackend& Backend();

 private:
  void Adopt(TForm* f);
  std::unique_ptr<TBackend> backend_;
  TBackendKind kind_ = TBackendKind::Headless;
  double massstab_ = 1.0;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::string> errors_;
};
extern TApplication* Application;

}  // namespace holdeq

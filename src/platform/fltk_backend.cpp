// The FLTK backend: opens the display, makes one window per form, runs the message loop, reads
// the shown picture back and shows the error box.
#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/fltk_fenster.h"
#include "platform/fltk_intern.h"
#include "platform/fltk_uebergabe.h"
#include "platform/font.h"
#include "platform/rgb.h"
#include "text/text.h"

namespace holdeq {

namespace {

using fltk::TFormWindow;

// FLTK's own texts speak the program's language too: the key names of menu shortcuts, its dialogs
// (its file chooser where the desktop offers none, the question before a file is replaced, the
// error box); a question is titled with the program's name. FLTK keeps the pointers, which the
// lookup keeps valid for the run.
void FltkTexte() {
  fl_local_ctrl = _("Strg");
  fl_local_shift = _("Umschalt");
  fl_message_title_default("holdeq");
  fl_ok = _("OK");
  fl_cancel = _("Abbrechen");
  fl_close = _("Schließen");
  fl_yes = _("Ja");
  fl_no = _("Nein");
  Fl_Native_File_Chooser::file_exists_message = _("Diese Datei gibt es schon. Ersetzen?");
  Fl_File_Chooser::show_label = _("Zeigen:");
  Fl_File_Chooser::filename_label = _("Dateiname:");
  Fl_File_Chooser::favorites_label = _("Favoriten");
  Fl_File_Chooser::add_favorites_label = _("Zu den Favoriten");
  Fl_File_Chooser::manage_favorites_label = _("Favoriten verwalten");
  Fl_File_Chooser::filesystems_label = _("Dateisysteme");
  Fl_File_Chooser::preview_label = _("Vorschau");
  Fl_File_Chooser::hidden_label = _("Versteckte Dateien");
  Fl_File_Chooser::save_label = _("Speichern");
  Fl_File_Chooser::all_files_label = _("Alle Dateien (*)");
  Fl_File_Chooser::custom_filter_label = _("Eigener Filter");
  Fl_File_Chooser::existing_file_label = _("Bitte eine vorhandene Datei wählen.");
  Fl_File_Chooser::new_directory_label = _("Neues Verzeichnis?");
  Fl_File_Chooser::new_directory_tooltip = _("Ein neues Verzeichnis anlegen");
}

// "Xft.dpi:\t192" in the resource database's text; 0 when absent or not a positive number.
double XftDpi(const std::string& db) {
  std::istringstream zeilen(db);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.rfind("Xft.dpi:", 0) != 0) continue;
    std::size_t von = zeile.find_first_not_of(" \t", 8);
    if (von == std::string::npos) return 0.0;
    double dpi = 0.0;  // from_chars: a point is the decimal point in every locale
    const auto [ende, fehler] = std::from_chars(zeile.data() + von, zeile.data() + zeile.size(), dpi);
    (void)ende;
    return fehler == std::errc() && std::isfinite(dpi) && dpi > 0.0 ? dpi : 0.0;
  }
  return 0.0;
}

class TFltkBackend final : public TBackend {
 public:
  TFltkBackend() {
    if (!fl_display) {
      Display* d = XOpenDisplay(nullptr);
      if (!d) throw std::runtime_error(_("Keine Anzeige verfügbar (DISPLAY nicht gesetzt oder nicht erreichbar)"));
      fl_open_display(d);
    }
    Fl::visual(FL_RGB);
    // FLTK keeps the pointer: the text lives in the application object for the whole run.
    if (!Application->Fensterklasse.empty()) Fl_Window::default_xclass(Application->Fensterklasse.c_str());
    // Controls write in the canvas's family (leading blank: the plain style of the face). FLTK
    // keeps the pointer and compares the old name with the next one: the text lives as long as
    // the process and is made once, however many backends are made.
    static const std::string family = " " + TWindowFont::Get().Family();
    Fl::set_font(fltk::kFont, family.c_str());
    FltkTexte();
    fltk::MenueWacheEinrichten();
  }
  ~TFltkBackend() override {
    // Work still running finishes; what it would hand back to forms that are gone is dropped.
    *lebendig_ = false;
    for (auto& [nummer, t] : laeufe_) t.join();
    for (auto& [nummer, uhr] : uhren_) Fl::remove_timeout(&Abgelaufen, uhr.get());
    uhren_.clear();
    Fl::check();
    for (auto& [form, win] : windows_) {
      win->hide();
      delete win;
    }
    windows_.clear();
    Fl::flush();
  }

  void ScreenSize(int& width, int& height) override {
    int x, y;
    Fl::screen_xywh(x, y, width, height, 0);
  }
  void Arbeitsflaeche(int& x, int& y, int& width, int& height) override { Fl::screen_work_area(x, y, width, height, 0); }
  double DesktopDpi() override {
    const char* db = XResourceManagerString(fl_display);
    return db ? XftDpi(db) : 0.0;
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
    if (!fl_read_image(rgb.data(), form.VersatzX, form.VersatzY, cw, ch)) return {};
    return FromRgb(rgb.data(), static_cast<std::size_t>(cw) * ch);
  }
  std::optional<std::string> SaveDialog(const TSaveDialog& dialog) override {
    Fl_Native_File_Chooser waehler;
    waehler.type(Fl_Native_File_Chooser::BROWSE_SAVE_FILE);
    // USE_FILTER_EXT: choosing another type in the desktop's dialog changes the name's extension.
    waehler.options(Fl_Native_File_Chooser::SAVEAS_CONFIRM | Fl_Native_File_Chooser::NEW_FOLDER |
                    Fl_Native_File_Chooser::USE_FILTER_EXT);
    waehler.title(dialog.Title.c_str());
    std::string filter;
    for (const auto& [text, muster] : dialog.Filter) filter += text + "\t" + muster + "\n";
    waehler.filter(filter.c_str());
    // The folder as the directory, the proposal as a whole path: the desktop's dialog (GTK) then
    // opens in that folder, not in "Recently Used", and FLTK's own one does not take the name as
    // relative to the working directory. Both show the name selected, so Enter saves.
    const std::string ordner = dialog.InitialDir;
    const std::string vorschlag = (std::filesystem::path(ordner) / dialog.FileName).string();
    waehler.directory(ordner.c_str());
    waehler.preset_file(vorschlag.c_str());
    // The desktop's dialog maps itself on a connection of its own. What this one still holds (the
    // raise of the clicked window, without a window manager) would otherwise reach the server
    // later and put the window above its dialog, which then gets no keys.
    Fl::flush();
    XSync(fl_display, False);
    if (waehler.show() != 0) return std::nullopt;  // cancelled (1) or failed (-1)
    const char* name = waehler.filename();
    if (!name || !*name) return std::nullopt;
    return std::string(name);
  }
  void SetClipboard(const std::string& text) override {
    Fl::copy(text.data(), static_cast<int>(text.size()), 1);
  }
  void Background(std::function<void()> arbeit, std::function<void()> fertig) override {
    const int nummer = ++letzterLauf_;
    auto auftrag = std::make_shared<TAuftrag>(TAuftrag{std::move(fertig), lebendig_, this, nummer});
    // Fertig runs on this thread, so it cannot look for the worker before it is entered here.
    laeufe_.emplace(nummer, std::thread([arbeit = std::move(arbeit), auftrag, uebergabe = &uebergabe_] {
                      arbeit();
                      uebergabe->Senden([auftrag] { Fertig(*auftrag); });
                    }));
  }
  int Timer(int ms, std::function<void()> wenn) override {
    const int nummer = ++letzteUhr_;
    auto uhr = std::make_unique<TUhr>(TUhr{this, nummer, std::move(wenn)});
    Fl::add_timeout(ms / 1000.0, &Abgelaufen, uhr.get());
    uhren_.emplace(nummer, std::move(uhr));
    return nummer;
  }
  void TimerAbbrechen(int nummer) override {
    auto it = uhren_.find(nummer);
    if (it == uhren_.end()) return;
    Fl::remove_timeout(&Abgelaufen, it->second.get());
    uhren_.erase(it);
  }
  void ShowError(const std::string& message) override {
    std::cerr << Einsetzen(_("Fehler: {0}"), {message}) << std::endl;
    fl_message_title(_("Fehler"));
    fl_alert("%s", message.c_str());
  }

 private:
  struct TAuftrag {
    std::function<void()> fertig;
    std::shared_ptr<bool> lebendig;  // false once the backend is being destroyed
    TFltkBackend* backend;           // valid while lebendig
    int nummer;                      // of its worker in laeufe_
  };
  // Runs on the event loop's thread, inside Fl::wait. The worker has handed over and is ending:
  // it is joined here, so that finished workers do not pile up for the whole run.
  static void Fertig(const TAuftrag& auftrag) {
    if (!*auftrag.lebendig) return;
    auto& laeufe = auftrag.backend->laeufe_;
    if (auto it = laeufe.find(auftrag.nummer); it != laeufe.end()) {
      it->second.join();
      laeufe.erase(it);
    }
    auftrag.fertig();
  }
  struct TUhr {
    TFltkBackend* backend;
    int nummer;
    std::function<void()> wenn;
  };
  static void Abgelaufen(void* daten) {
    auto* uhr = static_cast<TUhr*>(daten);
    auto& uhren = uhr->backend->uhren_;
    auto it = uhren.find(uhr->nummer);
    if (it == uhren.end()) return;
    const std::unique_ptr<TUhr> eigen = std::move(it->second);  // `wenn` may set or cancel timers
    uhren.erase(it);
    Abgefangen(eigen->wenn);
  }

  TFormWindow* Window(TForm& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) return it->second;
    Fl_Group::current(nullptr);
    auto* w = new TFormWindow(form);
    windows_[&form] = w;
    return w;
  }
  std::map<TForm*, TFormWindow*> windows_;
  std::shared_ptr<bool> lebendig_ = std::make_shared<bool>(true);
  int letzterLauf_ = 0;
  std::map<int, std::thread> laeufe_;  // workers whose result has not been taken yet
  fltk::TUebergabe uebergabe_;         // workers' results back to this thread
  int letzteUhr_ = 0;
  std::map<int, std::unique_ptr<TUhr>> uhren_;  // timers not yet run
};

}  // namespace

std::unique_ptr<TBackend> MakeFltkBackend() { return std::make_unique<TFltkBackend>(); }

}  // namespace holdeq

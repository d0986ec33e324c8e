// The web page's one running program: start-up with language and scale, then one action at a
// time, as the headless replay runs them; the trace from start-up kept in memory. The page's
// worker calls these entry points one after the other (no threads). A call that answers with
// text leaves it in holdeq_text(), bytes in holdeq_daten()/holdeq_laenge().
#include <emscripten/emscripten.h>

#include <cstdio>
#include <sys/stat.h>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/groesse.h"
#include "app/replay.h"
#include "app/schaltung_fenster.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/forms.h"
#include "platform/trace.h"
#include "text/text.h"
#include "web/formulare.h"
#include "web/webaktion.h"

namespace holdeq::web {

namespace {

// Where the page's data puts the English catalogue, and where the save dialogs write.
constexpr const char* kKatalog = "/holdeq/holdeq.mo";
constexpr const char* kExportOrdner = "/export";

struct Sitzung {
  TTrace trace;              // every drawing call since start-up, as --trace records them
  std::string text;          // the answer of the last call that answers with text
  std::string daten;         // the bytes of the last export
  std::string endung;        // the file ending the next save dialog is answered with
  std::string datei;         // the file the last save dialog was answered with
  std::vector<unsigned char> bild;  // RGBA of the last client image asked for
  bool laeuft = false;
};

Sitzung& S() {
  static Sitzung s;
  return s;
}

// The save dialog answers with the proposed name in the export folder, the ending as asked.
std::optional<std::string> Dialog(const TSaveDialog& d) {
  std::filesystem::path name = std::filesystem::path(d.FileName).filename();
  if (!S().endung.empty()) name.replace_extension(S().endung);
  S().datei = std::string(kExportOrdner) + "/" + name.string();
  return S().datei;
}

// A menu item of the main window by its German caption.
TMenuItem* Menuepunkt(const char* deutsch) {
  for (TMenuItem& m : Form1->PopupMenu.Items)
    if (m.Caption == _(deutsch)) return &m;
  return nullptr;
}

// Runs `tun`, which may save through the dialog, and takes the file it wrote into `daten`.
int Speichern(const std::string& endung, const std::function<void()>& tun) {
  Sitzung& s = S();
  s.endung = endung;
  s.datei.clear();
  s.daten.clear();
  tun();
  s.endung.clear();
  if (s.datei.empty()) return 1;
  std::FILE* ein = std::fopen(s.datei.c_str(), "rb");
  if (!ein) return 1;
  char block[65536];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, ein)) > 0;) s.daten.append(block, n);
  std::fclose(ein);
  s.text = std::filesystem::path(s.datei).filename().string();
  std::error_code fehler;
  std::filesystem::remove(s.datei, fehler);
  return 0;
}

}  // namespace

}  // namespace holdeq::web

using namespace holdeq;
using namespace holdeq::web;

extern "C" {

// Starts the program in language `sprache` ("de", "en") at `massstab` pixels per unit; 0, or 1
// without the window font (holdeq_text() says why).
EMSCRIPTEN_KEEPALIVE int holdeq_start(const char* sprache, double massstab) {
  Sitzung& s = S();
  KatalogLaden(Sprache::englisch, kKatalog);
  SpracheWaehlen(SpracheNamens(sprache).value_or(Sprache::deutsch));
  try {
    TWindowFont::Get();
  } catch (const std::exception& e) {
    s.text = e.what();
    return 1;
  }
  // Emscripten starts with the umask 0777, which leaves every file written unreadable (mode 0):
  // the usual 022 of a desktop process instead.
  ::umask(022);
  std::error_code fehler;
  std::filesystem::create_directories(kExportOrdner, fehler);
  Application->Initialize(TBackendKind::Headless);
  Application->HeadlessDialog = &Dialog;
  StartMassstab = massstab;
  Application->MassstabSetzen(massstab);
  {
    TAufzeichnungBeimStart start(&s.trace);
    Application->CreateForm(Form1);
  }
  s.laeuft = true;
  return 0;
}

// One action in the replay's words ("select:CB_fmax:3"), or on a control of the window
// "Schaltung" ("select:CB_reihe_r:2", "type:E_fs:44.1", "click:B_netzliste"): 0 when it ran,
// 2 when it is refused (holdeq_text() holds the refusal, one line).
EMSCRIPTEN_KEEPALIVE int holdeq_aktion(const char* text) {
  Sitzung& s = S();
  std::string fehler;
  if (!Ausfuehren(text, fehler)) {
    s.text = "holdeq: " + fehler;
    return 2;
  }
  return 0;
}

// The trace since start-up, each line ended by '\n', as --trace writes it.
EMSCRIPTEN_KEEPALIVE const char* holdeq_trace() {
  Sitzung& s = S();
  s.text.clear();
  for (const std::string& zeile : s.trace.Lines()) s.text += zeile + "\n";
  return s.text.c_str();
}

// The --report lines of the current state.
EMSCRIPTEN_KEEPALIVE const char* holdeq_bericht() {
  S().text = Form1 ? Bericht(Form1->zustand) : "";
  return S().text.c_str();
}

// The messages of the error box since start-up, as a JSON array of strings.
EMSCRIPTEN_KEEPALIVE const char* holdeq_fehler() {
  S().text = FehlerJson(Application->Errors());
  return S().text.c_str();
}

// The open windows with their controls and the menu's texts, as JSON (formulare.h).
EMSCRIPTEN_KEEPALIVE const char* holdeq_formulare() {
  S().text = FormulareJson();
  return S().text.c_str();
}

// The client image of open window `nummer` (0 the main window, 1 "Schaltung") as RGBA rows;
// its size is the window's "breite" × "hoehe" × 4 bytes; nullptr for no such window.
EMSCRIPTEN_KEEPALIVE const unsigned char* holdeq_bild(int nummer) {
  Sitzung& s = S();
  const TForm* f = OffenesFormular(nummer);
  if (!f) return nullptr;
  const std::vector<TColor> pixel = f->ClientImage();
  s.bild.resize(pixel.size() * 4);
  unsigned char* p = s.bild.data();
  for (TColor c : pixel) {
    *p++ = static_cast<unsigned char>(c & 0xFF);
    *p++ = static_cast<unsigned char>((c >> 8) & 0xFF);
    *p++ = static_cast<unsigned char>((c >> 16) & 0xFF);
    *p++ = 255;
  }
  return s.bild.data();
}

// Every window at scale `massstab`, redrawn (without a design run), as the menu "Größe" does.
EMSCRIPTEN_KEEPALIVE void holdeq_massstab(double massstab) {
  Abgefangen([massstab] { MassstabWechseln(massstab); });
}

// Opens (1) or closes (0) the window "Schaltung", as F2 and Escape do.
EMSCRIPTEN_KEEPALIVE void holdeq_schaltung(int offen) {
  if (offen) {
    Form1->UserShortCut("F2");
  } else if (FormSchaltung && FormSchaltung->Visible()) {
    FormSchaltung->UserEscape();
  }
}

// An export as the menu or the window "Schaltung" makes it: "svg", "png", "csv", "json",
// "netzliste" (files: holdeq_daten(), the proposed name in holdeq_text()) or "koeffizienten",
// "stueckliste" (the clipboard's text in holdeq_daten()). 0 done; 1 nothing written (the error box
// may say why).
EMSCRIPTEN_KEEPALIVE int holdeq_export(const char* art) {
  Sitzung& s = S();
  const std::string was = art;
  auto menue = [](const char* deutsch) {
    return [deutsch] {
      if (TMenuItem* m = Menuepunkt(deutsch)) Abgefangen([m] { m->OnClick(Form1); });
    };
  };
  if (was == "svg" || was == "png") return Speichern("." + was, menue("Bild speichern \u2026"));
  if (was == "csv") return Speichern(".csv", menue("Kurven speichern (CSV) \u2026"));
  if (was == "json") return Speichern(".json", menue("Entwurf speichern (JSON) \u2026"));
  if (was == "netzliste") {
    if (!FormSchaltung || !FormSchaltung->Visible()) return 1;
    return Speichern(".cir", [] { FormSchaltung->B_netzliste->UserClick(); });
  }
  if (was == "koeffizienten" || was == "stueckliste") {
    Clipboard->SetAsText("");
    if (was == "koeffizienten")
      menue("Koeffizienten kopieren")();
    else if (FormSchaltung && FormSchaltung->Visible())
      FormSchaltung->B_stueckliste->UserClick();
    s.daten = Clipboard->AsText();
    return s.daten.empty() ? 1 : 0;
  }
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* holdeq_text() { return S().text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* holdeq_daten() { return S().daten.data(); }
EMSCRIPTEN_KEEPALIVE int holdeq_laenge() { return static_cast<int>(S().daten.size()); }

}  // extern "C"

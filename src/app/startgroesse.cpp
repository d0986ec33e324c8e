/*
 * Chooses the scale the windows open at and keeps the user's last choice in a one-line settings
 * file. Einstellungsdatei gives the path that GemerkterMassstab reads and MassstabMerken writes;
 * the value read goes into Startwahl, from which StartMassstabWaehlen decides. Reader and writer
 * share kSchluessel, so changing it makes existing files unreadable.
 */
#include "app/startgroesse.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/massstab.h"
#include "platform/datei.h"
#include "platform/forms.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

constexpr double kNormalDpi = 96.0;  // the desktop's resolution at scale 1
constexpr const char* kSchluessel = "massstab = ";

// GDK_SCALE is a whole factor; anything else in it is ignored.
std::optional<double> GdkFaktor(const char* text) {
  if (!text || !*text) return std::nullopt;
  char* ende = nullptr;
  const long n = std::strtol(text, &ende, 10);
  // The whole text must be consumed: "2" passes, while "1.5" stops at the point and is ignored.
  if (*ende || n < 1 || n > 16) return std::nullopt;
  return static_cast<double>(n);
}

}  // namespace

double StartMassstabWaehlen(const Startwahl& w) {
  double s = 1.0;
  if (w.gegeben)
    s = *w.gegeben;
  else if (w.gemerkt)
    s = *w.gemerkt;
  else if (isfinite(w.dpi) && w.dpi > 0.0)
    s = w.dpi / kNormalDpi;
  else if (auto g = GdkFaktor(w.gdkScale))
    s = *g;
  s = NaechsterMassstab(s);
  // Without a known work area there is nothing to fit into, so the step stands.
  if (w.flaecheBreite <= 0 || w.flaecheHoehe <= 0) return s;
  // The largest step not above s whose outer size fits.
  while (s > kMassstaebe.front()) {
    // The frame is added after scaling because it does not grow with s: 800 units at 1.5 take 1200
    // pixels plus kFrameWidth. At the smallest step the loop ends even if the window does not fit.
    const double aussenB = floor(w.breite * s + 0.5) + TForm::kFrameWidth;
    const double aussenH = floor(w.hoehe * s + 0.5) + TForm::kFrameHeight;
    if (aussenB <= w.flaecheBreite && aussenH <= w.flaecheHoehe) break;
    s = MassstabSchritt(s, -1);
  }
  return s;
}

std::filesystem::path Einstellungsdatei() {
  std::filesystem::path ordner;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    ordner = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    ordner = std::filesystem::path(home) / ".config";
  }
  return ordner / "holdeq" / "einstellungen";
}

std::optional<double> GemerkterMassstab(const std::filesystem::path& datei, std::ostream& warnungen) {
  std::error_code fehler;
  // With the error code exists() does not throw; a failed query counts as no file and gives no
  // warning.
  if (datei.empty() || !std::filesystem::exists(datei, fehler)) return std::nullopt;
  std::ifstream ein(datei);
  std::string zeile;
  if (ein && std::getline(ein, zeile) && zeile.rfind(kSchluessel, 0) == 0) {
    const Gelesen<double> s = MassstabLesen(zeile.substr(std::string(kSchluessel).size()));
    if (s.ok) return s.wert;
  }
  warnungen << "holdeq: Einstellungen in \"" << datei.string() << "\" unlesbar, ignoriert" << std::endl;
  return std::nullopt;
}

void MassstabMerken(const std::filesystem::path& datei, double s) {
  std::error_code fehler;
  // Folders that already exist are no error here.
  std::filesystem::create_directories(datei.parent_path(), fehler);
  if (fehler)
    throw std::runtime_error("\"" + datei.parent_path().string() + "\" lässt sich nicht anlegen: " + fehler.message());
  WriteWholeFile(datei.string(), kSchluessel + MassstabText(s) + "\n");
}

}  // namespace holdeq

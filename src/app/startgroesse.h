// The scale the windows start at, and the settings file that remembers the user's last choice
// ($XDG_CONFIG_HOME/holdeq/einstellungen, else ~/.config/holdeq/einstellungen; one line
// "massstab = 1.5").
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

namespace holdeq {

struct Startwahl {
  std::optional<double> gegeben;  // --scale
  std::optional<double> gemerkt;  // from the settings file
  double dpi = 0.0;               // Xft.dpi of the desktop, 0 when it sets none
  const char* gdkScale = nullptr; // the environment's GDK_SCALE, nullptr when unset
  // The main window's client area in units and the work area of the screen in pixels.
  int breite = 0, hoehe = 0;
  int flaecheBreite = 0, flaecheHoehe = 0;
};

// --scale, else the remembered scale, else Xft.dpi / 96, else GDK_SCALE (a positive whole
// number), else 1; rounded to the nearest step, then lowered to the largest step at which the
// window (with its frame) fits into the work area (at least 1).
double StartMassstabWaehlen(const Startwahl& w);

// The settings file's path: under $XDG_CONFIG_HOME when that is an absolute path, else under
// $HOME/.config; empty when neither is known.
std::filesystem::path Einstellungsdatei();

// The remembered scale; nullopt when there is no file. A file that cannot be read or holds no
// valid scale is ignored with one line on `warnungen`.
std::optional<double> GemerkterMassstab(const std::filesystem::path& datei, std::ostream& warnungen);

// Writes the file whole or not at all (its folder made as needed); throws std::runtime_error.
void MassstabMerken(const std::filesystem::path& datei, double s);

}  // namespace holdeq

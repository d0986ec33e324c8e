/*
 * Runs xmllint and rsvg-convert through the shell on an SVG file and measures how far rendered
 * pixels lie from a given picture. Paths are quoted before they enter a command. SvgGerendert
 * reports failure as an empty vector, which Vergleichen rates as the worst result, so a failed
 * rendering does not count as a match.
 */
#include "support/svg_pruefung.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/png.h"

namespace holdeq::test {

namespace {

// A path as one word of a shell command.
std::string Wort(const std::string& s) {
  std::string q = "'";
  // A single quote would end the quoted word, so it is closed, escaped and reopened: a'b becomes
  // 'a'\''b'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

std::string XmlFehler(const std::string& datei) {
  const std::string meldungen = datei + ".xmllint.txt";
  const int status = std::system((HOLDEQ_XMLLINT " --noout " + Wort(datei) + " 2>" + Wort(meldungen)).c_str());
  std::ifstream f(meldungen);
  std::stringstream text;
  text << f.rdbuf();
  std::remove(meldungen.c_str());
  if (status == 0) return "";
  // A failure without output still yields text, because an empty result means success.
  return text.str().empty() ? "xmllint: Status " + std::to_string(status) : text.str();
}

std::vector<TColor> SvgGerendert(const std::string& datei, int width, int height) {
  const std::string png = datei + ".png";
  const std::string befehl = HOLDEQ_RSVG_CONVERT " -w " + std::to_string(width) + " -h " + std::to_string(height) +
                             " -o " + Wort(png) + " " + Wort(datei);
  if (std::system(befehl.c_str()) != 0) return {};
  int w = 0, h = 0;
  std::vector<TColor> pixel = ReadPng(png, w, h);
  if (w != width || h != height) return {};
  return pixel;
}

int Kanalabstand(TColor a, TColor b) {
  int m = 0;
  for (int shift = 0; shift < 24; shift += 8)
    m = std::max(m, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return m;
}

Abweichung Vergleichen(const std::vector<TColor>& bild, const std::vector<TColor>& gerendert, TColor hintergrund) {
  if (bild.size() != gerendert.size() || bild.empty()) return {1.0, 0.0};
  // Two measures, as lost thin lines barely move weitAb: 10 of 1000 pixels give 0.01, but nah is 0
  // if they were the whole foreground.
  std::size_t weitAb = 0, vordergrund = 0, nah = 0;
  for (std::size_t i = 0; i < bild.size(); ++i) {
    const int d = Kanalabstand(bild[i], gerendert[i]);
    if (d > 96) ++weitAb;
    if (bild[i] != hintergrund) {
      ++vordergrund;
      if (d <= 96) ++nah;
    }
  }
  return {static_cast<double>(weitAb) / static_cast<double>(bild.size()),
          vordergrund ? static_cast<double>(nah) / static_cast<double>(vordergrund) : 1.0};
}

}  // namespace holdeq::test

// Build-time tool: writes the manual page from its template (CMake has filled in version and
// date), with the synopsis and the lists of options and actions from the program's tables, in the
// language of the template: the tables' texts from the catalogue of that language.
// Usage: holdeq_handbuch de|en TEMPLATE PAGE
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/handbuch.h"
#include "platform/datei.h"
#include "text/text.h"

int main(int argc, char** argv) {
  const auto sprache = argc == 4 ? holdeq::SpracheNamens(argv[1]) : std::nullopt;
  if (!sprache) {
    std::cerr << "Aufruf: holdeq_handbuch de|en VORLAGE SEITE\n";
    return 2;
  }
  try {
    holdeq::SpracheWaehlen(*sprache);
    if (*sprache != holdeq::Sprache::deutsch && !holdeq::Uebersetzt())
      throw std::runtime_error(std::string("kein Katalog der Sprache ") + argv[1]);
    std::ifstream vorlage(argv[2], std::ios::binary);
    if (!vorlage) throw std::runtime_error(std::string("Vorlage nicht lesbar: ") + argv[2]);
    std::ostringstream text;
    text << vorlage.rdbuf();
    const std::string seite = holdeq::HandbuchFuellen(text.str());
    // A text the catalogue lacks would leave German in the page.
    for (const std::string& t : holdeq::FehlendeTexte())
      throw std::runtime_error("Text fehlt im Katalog: " + t);
    holdeq::WriteWholeFile(argv[3], seite);
  } catch (const std::exception& e) {
    std::cerr << "holdeq_handbuch: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

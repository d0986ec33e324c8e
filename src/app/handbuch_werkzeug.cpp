// Build-time tool: writes the manual page from its template (CMake has filled in version and
// date), with the synopsis and the lists of options and actions from the program's tables.
// Usage: holdeq_handbuch TEMPLATE PAGE
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/handbuch.h"
#include "platform/datei.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Aufruf: holdeq_handbuch VORLAGE SEITE\n";
    return 2;
  }
  try {
    std::ifstream vorlage(argv[1], std::ios::binary);
    if (!vorlage) throw std::runtime_error(std::string("Vorlage nicht lesbar: ") + argv[1]);
    std::ostringstream text;
    text << vorlage.rdbuf();
    holdeq::WriteWholeFile(argv[2], holdeq::HandbuchFuellen(text.str()));
  } catch (const std::exception& e) {
    std::cerr << "holdeq_handbuch: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

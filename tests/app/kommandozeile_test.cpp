// The executable's command line: the headless replay and the refusal of bad arguments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "platform/png.h"
#include "programm_start.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;
using test::Lesen;
using Kommandozeile = test::ProgrammStart;

// The replay takes zero-based item indexes and works through them in the order given, so
// "select:RG_Ordnung:1" must come out as ordnung 2 and "select:CB_fo:0" as fo 1. Changing an
// action here means changing the matching expected value below. The report goes to standard
// output, while standard error has to stay empty.
TEST_F(Kommandozeile, ReportAfterTheActions) {
  const auto r = Starten({"--headless", "select:CB_fmax:6", "select:RG_Ordnung:1", "select:cb_max:8", "select:cb_min:0",
                          "select:CB_fo:0", "click:B_invertieren", "--report"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_EQ(r.fehler, "");
  // Group 1 is the name, group 2 the value up to the line break. The name may hold brackets and
  // digits because of entries such as koeff[1]. The iterator jumps over text that does not fit, so
  // a malformed line shows up as a missing name in the comparison below.
  const std::regex zeile(R"(([a-z\[\]0-9]+) = (\S+)\n)");
  std::vector<std::string> namen, werte;
  for (std::sregex_iterator it(r.aus.begin(), r.aus.end(), zeile), ende; it != ende; ++it) {
    namen.push_back((*it)[1]);
    werte.push_back((*it)[2]);
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"fmax", "fo", "gmax", "gmin", "ordnung", "invertiert", "df", "koeff[1]",
                                             "koeff[2]", "koeff[3]", "restwert", "maxfehler"}));
  // This has to be an ASSERT: the checks below index up to werte[11], and a shorter report would
  // make them read past the end.
  ASSERT_EQ(werte.size(), 12u);
  EXPECT_EQ(werte[0], "1.999999999999999999892e-01");  // one unit below the extended nearest 0.2
  EXPECT_EQ(werte[1], "1.000000000000000000000e+00");
  EXPECT_EQ(werte[2], "1.009999999999999999991e+00");
  EXPECT_EQ(werte[3], "9.900000000000000000087e-01");
  EXPECT_EQ(werte[4], "2");
  EXPECT_EQ(werte[5], "true");
  EXPECT_EQ(werte[6], "9.999999999999999999585e-04");
  // The computed results are checked for form only: an optional minus, one digit, 21 decimals and
  // a two-digit exponent. regex_match must cover the whole value, so "nan" or "inf" fails here
  // too.
  for (std::size_t i = 7; i < 12; ++i)
    EXPECT_TRUE(std::regex_match(werte[i], std::regex(R"(-?\d\.\d{21}e[-+]\d\d)"))) << namen[i] << " " << werte[i];
}

// No action is given, so trace and picture show the state right after the start. Standard output
// stays empty because --report was not asked for.
TEST_F(Kommandozeile, TraceAndImageOfTheStart) {
  const auto r = Starten({"--headless", "--trace", "t.txt", "--png", "p.png"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_EQ(r.aus, "");
  std::istringstream trace(Lesen(dir / "t.txt"));
  std::string a, b, c;
  std::getline(trace, a), std::getline(trace, b), std::getline(trace, c);
  EXPECT_EQ(a, "RECT 0 0 1024 760 pen=$00000000,solid,1 brush=$00000000");
  EXPECT_EQ(b, "REPAINT $00000000");
  EXPECT_EQ(c, "REDRAW 1");
  int w = 0, h = 0;
  const auto pixel = ReadPng((dir / "p.png").string(), w, h);
  EXPECT_EQ(w, kClientWidth);
  EXPECT_EQ(h, kClientHeight);
  // The pixels lie row by row, so this is x = 500, y = 300. The index uses the width that ReadPng
  // returned through w.
  EXPECT_EQ(pixel[static_cast<std::size_t>(300 * w + 500)], 0x000000u);  // dark chart background
}

// The start draws REDRAW 1 and the first click REDRAW 2. A click carried out after Button1 would
// add REDRAW 3, so its absence shows that the replay stopped there. Report and trace are still
// written, although the run ended before the last action.
TEST_F(Kommandozeile, Button1EndsTheRunAndLaterActionsDoNotRun) {
  const auto r = Starten({"--headless", "click:B_invertieren", "click:Button1", "click:B_invertieren", "--report",
                          "--trace", "t.txt"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_NE(r.aus.find("invertiert = true\n"), std::string::npos) << r.aus;
  const std::string trace = Lesen(dir / "t.txt");
  EXPECT_NE(trace.find("REDRAW 2\n"), std::string::npos);
  EXPECT_EQ(trace.find("REDRAW 3\n"), std::string::npos);
}

TEST_F(Kommandozeile, TypingIsReplayedCharacterByCharacter) {
  const auto r = Starten({"--headless", "type:CB_fo: 0.2", "--report"});
  ASSERT_EQ(r.status, 0) << r.fehler;
  EXPECT_NE(r.aus.find("fo = 2.500000000000000000000e-01\n"), std::string::npos) << r.aus;
  // A second process, so the typing starts again from the initial state and not from the 0.25
  // above.
  const auto n = Starten({"--headless", "type:CB_fo:0.3", "--report"});
  EXPECT_NE(n.aus.find("fo = 5.000000000000000000000e-01\n"), std::string::npos) << n.aus;
}

TEST_F(Kommandozeile, BadArgumentsAreRefusedBeforeAnythingRuns) {
  // Folder and links must exist before the listing below is taken, since each case compares the
  // folder with it.
  fs::create_directories(dir / "verzeichnis");
  // The link itself exists but its target's folder does not. The refusal has to name that target
  // folder, so the link must have been followed.
  fs::create_symlink("/nonexistent-holdeq/x.txt", dir / "ins_leere");
  // A relative target counts from the link's own folder, so "verweis" and "x.txt" mean the same
  // file, even though x.txt does not exist yet.
  fs::create_symlink("x.txt", dir / "verweis");
  const std::vector<std::string> vorher = Dateien();
  const std::string hier = dir.string();
  // File names, and arguments with a line break, are expected in quotes with the break written as
  // \n, which keeps the message on one line. An entry may give just a part of the argument, as
  // with the very long index, because the message is searched for it.
  const struct {
    std::vector<std::string> argumente;
    std::string genannt;  // what the message must name
    std::string grund;    // and say about it
    bool mitDateien;      // the run also asks for files, which must not appear
  } faelle[] = {
      {{"--window"}, "\"--window\"", "unbekanntes Argument", true},
      {{"--window\nx"}, "\"--window\\nx\"", "unbekanntes Argument", false},
      {{"--headless", "zoom:CB_fo:1"}, "zoom:CB_fo:1", "unbekannte Aktion", true},
      {{"--headless", "select:CB_fmx:1"}, "select:CB_fmx:1", "unbekanntes Steuerelement", true},
      {{"--headless", "select:CB_fmax:9"}, "select:CB_fmax:9", "außerhalb", true},
      {{"--headless", "select:CB_fmax:0009"}, "select:CB_fmax:0009", "außerhalb", true},
      {{"--headless", "select:CB_fmax:99999999999999999999999999"}, "select:CB_fmax:999", "außerhalb", true},
      {{"--headless", "select:RG_Ordnung:2"}, "select:RG_Ordnung:2", "außerhalb", true},
      {{"--headless", "select:cb_max:9"}, "select:cb_max:9", "außerhalb", true},
      {{"--headless", "select:cb_min:8"}, "select:cb_min:8", "außerhalb", true},
      {{"--headless", "select:CB_fo:3"}, "select:CB_fo:3", "außerhalb", true},
      {{"--headless", "select:CB_fo:-1"}, "select:CB_fo:-1", "keine Dezimalzahl", true},
      {{"--headless", "select:CB_fo:+1"}, "select:CB_fo:+1", "keine Dezimalzahl", true},
      {{"--headless", "select:CB_fo:x"}, "select:CB_fo:x", "keine Dezimalzahl", true},
      {{"--headless", "select:CB_fo:1\n"}, "\"select:CB_fo:1\\n\"", "keine Dezimalzahl", true},
      {{"--headless", "select:CB_fo"}, "select:CB_fo", "Index fehlt", true},
      {{"--headless", "select:CB_fo:"}, "select:CB_fo:", "Index fehlt", true},
      {{"--headless", "click:CB_fo"}, "click:CB_fo", "Schaltfläche", true},
      {{"--headless", "type:CB_fmax:0.3"}, "type:CB_fmax:0.3", "CB_fo", true},
      {{"--headless", "--verbose"}, "--verbose", "unbekannte Aktion", true},
      {{"--headless", "--trace"}, "--trace", "ohne Dateinamen", false},
      {{"--headless", "--png", "--report"}, "\"--report\"", "./--report", false},
      {{"--headless", "--trace", "--png", "p.png"}, "\"--png\"", "ohne Dateinamen", false},
      {{"--headless", "--png", "fehlt/p.png"}, "\"fehlt/p.png\"", "fehlt", false},
      {{"--headless", "--png", "fehlt\n/p.png"}, "\"fehlt\\n/p.png\"", "fehlt", false},
      {{"--headless", "--trace", "verzeichnis"}, "\"verzeichnis\"", "Verzeichnis", false},
      {{"--headless", "--report", "--trace", "ins_leere"}, "\"ins_leere\"", "\"/nonexistent-holdeq\" fehlt", false},
      {{"--headless", "--report", "--trace", "/proc/version"}, "\"/proc/version\"", "erlaubt", false},
      {{"--headless", "--report", "--report"}, "--report", "doppelt", true},
      {{"--headless", "--png", "a.png", "--png", "b.png"}, "--png", "doppelt", false},
      {{"--headless", "--trace", "x.png", "--png", "x.png"}, "\"x.png\"", "dieselbe Datei", false},
      {{"--headless", "--trace", "x.txt", "--png", hier + "/x.txt"}, "\"x.txt\"", "dieselbe Datei", false},
      {{"--headless", "--trace", "verzeichnis/../x.txt", "--png", "x.txt"}, "x.txt", "dieselbe Datei", false},
      {{"--headless", "--trace", "verweis", "--png", "./x.txt"}, "\"verweis\"", "dieselbe Datei", false},
      {{"--headless", "--svg"}, "--svg", "ohne Dateinamen", false},
      {{"--headless", "--csv", "--json", "e.json"}, "\"--json\"", "ohne Dateinamen", false},
      {{"--headless", "--csv", "fehlt/k.csv"}, "\"fehlt/k.csv\"", "fehlt", false},
      {{"--headless", "--json", "verzeichnis"}, "\"verzeichnis\"", "Verzeichnis", false},
      {{"--headless", "--json", "a.json", "--json", "b.json"}, "--json", "doppelt", false},
      {{"--headless", "--png", "x.png", "--svg", "./x.png"}, "--svg \"./x.png\"", "dieselbe Datei", false},
      {{"--headless", "--csv", "k.csv", "--json", "verzeichnis/../k.csv"}, "--json", "dieselbe Datei", false},
      {{"--headless", "--json", "verweis", "--svg", "x.svg", "--csv", "x.txt"}, "--csv", "dieselbe Datei", false},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> argumente = f.argumente;
    // The flag is false where the extra options would change the error under test: after a bare
    // "--trace", for instance, the next argument would be taken into account, and a second --png
    // would count as a duplicate.
    if (f.mitDateien) argumente.insert(argumente.end(), {"--trace", "t.txt", "--png", "p.png"});
    const auto r = Starten(argumente);
    SCOPED_TRACE(f.genannt);
    // Status 2 stands for refused arguments; a missing font or display ends with 1 in the tests
    // further down.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.aus, "");
    // Together with the next check this means exactly one line, ended by its line break. For
    // "--window\nx" an unescaped break would raise the count to 2.
    EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    EXPECT_EQ(r.fehler.back(), '\n') << r.fehler;
    EXPECT_NE(r.fehler.find(f.genannt), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find(f.grund), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find("erlaubt"), std::string::npos) << r.fehler;
    // The listing was taken once before the loop, so a file left behind by one case also fails the
    // cases after it.
    EXPECT_EQ(Dateien(), vorher);
  }
}

// One way to read an index: decimal digits, leading zeros allowed, any length.
TEST_F(Kommandozeile, AnIndexMayHaveLeadingZeros) {
  // The plain spelling gives the reference report. Its status is asserted first, because two
  // failed runs could otherwise agree on an empty output.
  const auto soll = Starten({"--headless", "select:CB_fmax:8", "select:cb_min:0", "--report"});
  ASSERT_EQ(soll.status, 0) << soll.fehler;
  // The longest run of zeros has more digits than a 64-bit integer can hold, so the length of the
  // text must not be mistaken for overflow. With "000" the arguments become "0008" and "000"; the
  // value decides, as "0009" is refused above.
  for (const std::string nullen : {"0", "000", "00000000000000000000000000"}) {
    const auto r = Starten({"--headless", "select:CB_fmax:" + nullen + "8", "select:cb_min:" + nullen, "--report"});
    EXPECT_EQ(r.status, 0) << r.fehler;
    EXPECT_EQ(r.aus, soll.aus) << nullen;
  }
}

// Without the window font nothing could show a number: both modes stop at once and say which
// font is missing and which package brings it.
TEST_F(Kommandozeile, AMissingFontStopsBothModesAtStart) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program starts. The configuration names no font folder, which leaves fontconfig without fonts.
  std::ofstream(dir / "leer.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const test::Umstaende ohneSchrift{{"FONTCONFIG_FILE=" + (dir / "leer.conf").string()}};
  // The empty list is the window mode, the other one the headless mode.
  for (const auto& argumente : {std::vector<std::string>{"--headless", "--report", "--png", "p.png"},
                                std::vector<std::string>{}}) {
    const auto r = Starten(argumente, ohneSchrift);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.aus, "");
    EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
    EXPECT_NE(r.fehler.find("Liberation Sans"), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find("fonts-liberation"), std::string::npos) << r.fehler;
    // p.png was requested but must not appear; leer.conf is there because the test wrote it.
    EXPECT_EQ(Dateien(), std::vector<std::string>{"leer.conf"});
  }
}

// An existing file that may not be written is refused for what it is, and stays as it was: a
// read-only file of one's own (root may write it all the same), and a kernel setting that nobody
// may write, root included. (Other files under /proc are refused for their folder instead.)
TEST_F(Kommandozeile, AnUnwritableExistingFileIsRefused) {
  // The content has to be written before the permission is taken away on the next line.
  std::ofstream(dir / "nur_lesen.png") << "x";
  fs::permissions(dir / "nur_lesen.png", fs::perms::owner_read);
  int geprueft = 0;
  for (const fs::path& ziel : {dir / "nur_lesen.png", fs::path("/proc/sys/kernel/osrelease")}) {
    // A target is skipped if it is not a regular file here or if this user may write it, as root
    // may with the first one. Without this the run would really overwrite it.
    if (!fs::is_regular_file(ziel) || ::access(ziel.c_str(), W_OK) == 0) continue;
    ++geprueft;
    const std::string vorher = Lesen(ziel);
    const auto r = Starten({"--headless", "--png", ziel.string()});
    EXPECT_EQ(r.status, 2) << ziel;
    const std::string grund = '"' + ziel.string() + "\": Datei schreibgeschützt";
    EXPECT_NE(r.fehler.find(grund), std::string::npos) << r.fehler;
    EXPECT_EQ(Lesen(ziel), vorher);
  }
  // Skipped only if neither target could be tried; one that was checked is enough for a result.
  if (geprueft == 0) GTEST_SKIP() << "keine Datei, die dieser Benutzer nicht schreiben darf";
}

// With no arguments the program wants its window. The arguments are valid, so the status is 1 and
// not 2, and the single line of the message points to --headless as the way to run without a
// display.
TEST_F(Kommandozeile, WithoutADisplayTheWindowIsRefusedWithAClearMessage) {
  const auto r = Starten({});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(std::count(r.fehler.begin(), r.fehler.end(), '\n'), 1) << r.fehler;
  EXPECT_NE(r.fehler.find("--headless"), std::string::npos) << r.fehler;
}

}  // namespace
}  // namespace holdeq

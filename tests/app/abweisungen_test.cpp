// Every kind of refusal of the command line, word for word as recorded from the program before
// its options became one table (one case noted; the lists of what is allowed name --lang since it
// came): one line on stderr, status 2, nothing on stdout, no file made. And the usage that --help
// prints, byte for byte as recorded. The same in English: every refusal without a German word.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "programm_start.h"

namespace holdeq {
namespace {

namespace fs = std::filesystem;
using Abweisungen = test::ProgrammStart;

// The usage named by a refusal of the first argument.
const std::string kAufruf =
    "erlaubt: holdeq [--lang de|en] [--scale S]  |  holdeq --headless [select:CONTROL:INDEX | click:B_invertieren | "
    "click:Button1 | type:CB_fo:TEXT ...] [--report] [--trace FILE] [--png FILE] [--svg FILE] [--csv FILE] [--json FILE] "
    "[--fs HZ [--fpass HZ] [--series E12|E24|E48|E96|exakt] [--series-r E12|E24|E48|E96|exakt] [--series-c E12|E24|E48|E96|exakt] "
    "[--topology sk|mfb] [--design window|optimum|k1] [--gbw HZ] [--opamp ideal|single-pole] [--predistort on|off] "
    "[--r0 auto|OHM] [--target-db DB] [--netlist FILE] [--response FILE] [--response-png FILE] [--response-svg FILE]] [--lang de|en] [--scale S]  |  holdeq --version  |  "
    "holdeq --help";
// Everything allowed after --headless, as an unknown action or option lists it.
const std::string kAlles =
    " (erlaubt: select:CONTROL:INDEX, click:B_invertieren, click:Button1, type:CB_fo:TEXT, --report, --trace FILE, "
    "--png FILE, --svg FILE, --csv FILE, --json FILE, --fs HZ, --fpass HZ, --series E12|E24|E48|E96|exakt, "
    "--series-r E12|E24|E48|E96|exakt, --series-c E12|E24|E48|E96|exakt, --topology sk|mfb, "
    "--design window|optimum|k1, --gbw HZ, --opamp ideal|single-pole, --predistort on|off, --r0 auto|OHM, "
    "--target-db DB, --netlist FILE, --response FILE, --response-png FILE, --response-svg FILE, --lang de|en, --scale S)";
// Begins with a space because it is appended directly to a message. The limits are those the rows
// probe: 20000G is 2·10^13 Hz and exceeds 10 THz = 10^13 Hz, while 10MHz fails earlier, at the H
// after the allowed suffix M.
const std::string kGbw = " (erlaubt: --gbw HZ, eine Zahl in Hz, auch mit k, M oder G: 10M, 2.5G; 1 Hz bis 10 THz)";
// The word auto is matched in its exact case: "Auto" is taken for a number and refused as none,
// while 50 is a number but lies below the 100 Ω limit.
const std::string kR0 = " (erlaubt: --r0 auto|OHM, auto oder eine Zahl in Ω, auch mit k oder M: 4.7k; 100 Ω bis 1 MΩ)";
// Names no suffix, unlike the tails for Hz and Ω, so "0.05k" is refused at the k and not read as
// 50. Zero gets the message "größer als 0" of its own; 20 gets the one about the range.
const std::string kZiel = " (erlaubt: --target-db DB, eine Zahl in dB: 0.05; 0.001 bis 10)";
// Also follows "doppelt angegeben": a value option given twice repeats its full hint, where an
// option naming a file says only "einmal". 10.1G is 1.01·10^10 Hz, just above the limit of 10 GHz.
const std::string kFs =
    " (erlaubt: --fs HZ, eine Zahl in Hz, auch mit k, M oder G: 48000, 44.1k, 1M; 1 Hz bis 10 GHz)";
// The scale is a choice from a list, not a range: 1.3 lies between two steps and is refused just
// as 0 and 5 are. The same tail must appear whether --scale follows --headless or stands alone.
const std::string kScale = " (erlaubt: --scale S, eine der Stufen 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4)";
// Ends three different refusals of a file name: its directory is missing, the name is itself a
// directory, or the directory exists but takes no new file, as with /proc.
const std::string kSchreibbar = " (erlaubt: eine schreibbare Datei in einem vorhandenen Verzeichnis)";
// Begins with the verb because a row puts the two options with their names as typed in front of
// it. What counts is the file meant, not the spelling: x.png and ./x.png are the same file.
const std::string kVerschieden = " nennen dieselbe Datei (erlaubt: zwei verschiedene Dateien)";

// One refused call: the arguments handed to Starten and the line they must produce. Each argument
// is a string of its own, so an empty one or one with a newline inside reaches the call as a
// single argument.
struct Fall {
  std::vector<std::string> argumente;
  // A control character from an argument stands here in its escaped form, as a backslash and a
  // letter, since the message has to stay on one line. The prefix and the closing newline are
  // added in the comparison.
  std::string meldung;  // the line on stderr after "holdeq: ", without its newline
};

// The rows are independent of each other, since a refusal leaves no file behind, so a new one can
// go wherever it fits. A row with several faults fixes which one is reported. Where a limit
// depends on another option, the expected text holds the computed value: --fs 44.1k allows --fpass
// up to 44100/2 = 22050 Hz, so 22.1k = 22100 is refused with "22.05 kHz". The strings joined here
// are defined above the table, and within one source file such objects are initialised in the
// order of their definition.
const Fall kFaelle[] = {
    // The first argument.
    {{"--window"}, "unbekanntes Argument \"--window\"; " + kAufruf},
    {{"--window\nx"}, "unbekanntes Argument \"--window\\nx\"; " + kAufruf},
    {{"-h"}, "unbekanntes Argument \"-h\"; " + kAufruf},
    {{"--Version"}, "unbekanntes Argument \"--Version\"; " + kAufruf},
    {{"headless"}, "unbekanntes Argument \"headless\"; " + kAufruf},
    {{""}, "unbekanntes Argument \"\"; " + kAufruf},
    {{"--version", "--help"}, "--version steht allein, nicht mit \"--help\" (erlaubt: holdeq --version)"},
    {{"--help", "x"}, "--help steht allein, nicht mit \"x\" (erlaubt: holdeq --help)"},
    {{"--version", "--headless"}, "--version steht allein, nicht mit \"--headless\" (erlaubt: holdeq --version)"},
    // Not as recorded: the second argument went out unquoted, and a newline in it broke the line.
    {{"--help", "a\nb"}, "--help steht allein, nicht mit \"a\\nb\" (erlaubt: holdeq --help)"},
    // The window's language, alone or after --headless (a refusal speaks the --lang of its call).
    {{"--lang"}, "--lang ohne Wert (erlaubt: --lang de|en)"},
    {{"--lang", "fr"}, "--lang \"fr\": unbekannte Sprache (erlaubt: --lang de|en)"},
    {{"--lang", "EN"}, "--lang \"EN\": unbekannte Sprache (erlaubt: --lang de|en)"},
    {{"--lang", "de", "--lang", "en"}, "--lang doppelt angegeben (erlaubt: --lang de|en)"},
    {{"--lang", "de", "--report"}, "unbekanntes Argument \"--report\"; " + kAufruf},
    {{"--lang", "de", "--headless"}, "unbekanntes Argument \"--headless\"; " + kAufruf},
    {{"--headless", "--lang", "--report"}, "--lang ohne Wert vor \"--report\" (erlaubt: --lang de|en)"},
    {{"--headless", "--lang", "de_DE"}, "--lang \"de_DE\": unbekannte Sprache (erlaubt: --lang de|en)"},
    // The scale, after --headless and alone before the window.
    {{"--headless", "--scale", "0"}, "--scale \"0\": Maßstab ist keine der Stufen" + kScale},
    {{"--headless", "--scale", "5"}, "--scale \"5\": Maßstab ist keine der Stufen" + kScale},
    {{"--headless", "--scale", "1.3"}, "--scale \"1.3\": Maßstab ist keine der Stufen" + kScale},
    {{"--headless", "--scale", "abc"}, "--scale \"abc\": Maßstab ist keine Zahl" + kScale},
    {{"--headless", "--scale", "nan"}, "--scale \"nan\": Maßstab ist keine Zahl" + kScale},
    {{"--headless", "--scale", "2,5"}, "--scale \"2,5\": Maßstab: Dezimalpunkt \".\" statt Komma verwenden" + kScale},
    {{"--headless", "--scale"}, "--scale ohne Wert" + kScale},
    {{"--scale", "5"}, "--scale \"5\": Maßstab ist keine der Stufen" + kScale},
    {{"--scale", "2", "--report"}, "unbekanntes Argument \"--report\"; " + kAufruf},
    // Actions.
    {{"--headless", "zoom:CB_fo:1"}, "unbekannte Aktion oder Option \"zoom:CB_fo:1\"" + kAlles},
    {{"--headless", "--verbose"}, "unbekannte Aktion oder Option \"--verbose\"" + kAlles},
    {{"--headless", "--help"}, "unbekannte Aktion oder Option \"--help\"" + kAlles},
    {{"--headless", "--headless"}, "unbekannte Aktion oder Option \"--headless\"" + kAlles},
    {{"--headless", "select"}, "unbekannte Aktion oder Option \"select\"" + kAlles},
    {{"--headless", "click"}, "unbekannte Aktion oder Option \"click\"" + kAlles},
    {{"--headless", ""}, "unbekannte Aktion oder Option \"\"" + kAlles},
    {{"--headless", "select:CB_fmx:1"},
     "unbekanntes Steuerelement in \"select:CB_fmx:1\" (erlaubt: select:CB_fmax|RG_Ordnung|cb_max|cb_min|CB_fo:INDEX)"},
    {{"--headless", "select:CB_fmax:9"},
     "Index außerhalb der Einträge in \"select:CB_fmax:9\" (erlaubt für CB_fmax: 0 bis 8)"},
    {{"--headless", "select:RG_Ordnung:2"},
     "Index außerhalb der Einträge in \"select:RG_Ordnung:2\" (erlaubt für RG_Ordnung: 0 bis 1)"},
    {{"--headless", "select:cb_min:0009"},
     "Index außerhalb der Einträge in \"select:cb_min:0009\" (erlaubt für cb_min: 0 bis 7)"},
    {{"--headless", "select:CB_fo:99999999999999999999"},
     "Index außerhalb der Einträge in \"select:CB_fo:99999999999999999999\" (erlaubt für CB_fo: 0 bis 2)"},
    {{"--headless", "select:CB_fo:-1"},
     "Index ist keine Dezimalzahl in \"select:CB_fo:-1\" (erlaubt für CB_fo: 0 bis 2)"},
    {{"--headless", "select:CB_fo:1\n"},
     "Index ist keine Dezimalzahl in \"select:CB_fo:1\\n\" (erlaubt für CB_fo: 0 bis 2)"},
    {{"--headless", "select:CB_fo"}, "Index fehlt in \"select:CB_fo\" (erlaubt für CB_fo: 0 bis 2)"},
    {{"--headless", "select:CB_fo:"}, "Index fehlt in \"select:CB_fo:\" (erlaubt für CB_fo: 0 bis 2)"},
    {{"--headless", "click:CB_fo"},
     "unbekannte Schaltfläche in \"click:CB_fo\" (erlaubt: click:B_invertieren, click:Button1)"},
    {{"--headless", "click:"}, "unbekannte Schaltfläche in \"click:\" (erlaubt: click:B_invertieren, click:Button1)"},
    {{"--headless", "type:CB_fmax:0.3"},
     "Eingabe nur in das Eingabefeld von CB_fo: \"type:CB_fmax:0.3\" (erlaubt: type:CB_fo:TEXT)"},
    {{"--headless", "type:CB_fo"},
     "Eingabe nur in das Eingabefeld von CB_fo: \"type:CB_fo\" (erlaubt: type:CB_fo:TEXT)"},
    // A flag, and the options that name a file.
    {{"--headless", "--report", "--report"}, "--report doppelt angegeben (erlaubt: einmal --report)"},
    {{"--headless", "--trace"}, "--trace ohne Dateinamen (erlaubt: --trace FILE)"},
    {{"--headless", "--png", ""}, "--png braucht einen Dateinamen (erlaubt: --png FILE)"},
    {{"--headless", "--png", "--report"},
     "--png ohne Dateinamen vor \"--report\" (erlaubt: --png FILE; eine Datei dieses Namens als \"./--report\")"},
    {{"--headless", "--trace", "--png", "p.png"},
     "--trace ohne Dateinamen vor \"--png\" (erlaubt: --trace FILE; eine Datei dieses Namens als \"./--png\")"},
    {{"--headless", "--png", "fehlt/p.png"}, "--png \"fehlt/p.png\": Verzeichnis \"fehlt\" fehlt" + kSchreibbar},
    {{"--headless", "--png", "fehlt\n/p.png"},
     "--png \"fehlt\\n/p.png\": Verzeichnis \"fehlt\\n\" fehlt" + kSchreibbar},
    {{"--headless", "--trace", "verzeichnis"}, "--trace \"verzeichnis\": ein Verzeichnis, keine Datei" + kSchreibbar},
    {{"--headless", "--svg", "/proc/version"},
     "--svg \"/proc/version\": im Verzeichnis \"/proc\" lässt sich keine Datei anlegen" + kSchreibbar},
    {{"--headless", "--png", "a.png", "--png", "b.png"}, "--png doppelt angegeben (erlaubt: einmal --png FILE)"},
    {{"--headless", "--csv", "a.csv", "--csv", ""}, "--csv doppelt angegeben (erlaubt: einmal --csv FILE)"},
    {{"--headless", "--fs", "48k", "--netlist"}, "--netlist ohne Dateinamen (erlaubt: --netlist FILE)"},
    {{"--headless", "--fs", "48k", "--netlist", "a.cir", "--netlist", "b.cir"},
     "--netlist doppelt angegeben (erlaubt: einmal --netlist FILE)"},
    // Two options on one file: the pair named in the order of the options' list.
    {{"--headless", "--trace", "x.png", "--png", "x.png"}, "--trace \"x.png\" und --png \"x.png\"" + kVerschieden},
    {{"--headless", "--png", "x.png", "--svg", "./x.png"}, "--png \"x.png\" und --svg \"./x.png\"" + kVerschieden},
    {{"--headless", "--json", "verweis", "--svg", "x.svg", "--csv", "x.txt"},
     "--csv \"x.txt\" und --json \"verweis\"" + kVerschieden},
    {{"--headless", "--fs", "48k", "--netlist", "x.cir", "--json", "verzeichnis/../x.cir"},
     "--json \"verzeichnis/../x.cir\" und --netlist \"x.cir\"" + kVerschieden},
    // The circuit's values.
    {{"--headless", "--fs"}, "--fs ohne Wert" + kFs},
    {{"--headless", "--fs", "--netlist", "n.cir"}, "--fs ohne Wert vor \"--netlist\"" + kFs},
    {{"--headless", "--fs", ""}, "--fs \"\": f_s fehlt" + kFs},
    {{"--headless", "--fs", "abc"}, "--fs \"abc\": f_s ist keine Zahl" + kFs},
    {{"--headless", "--fs", "48,5k"}, "--fs \"48,5k\": f_s: Dezimalpunkt \".\" statt Komma verwenden" + kFs},
    {{"--headless", "--fs", "4\n8"}, "--fs \"4\\n8\": f_s: unerwartetes Zeichen nach der Zahl" + kFs},
    {{"--headless", "--fs", "-48k"}, "--fs \"-48k\": f_s muss größer als 0 sein" + kFs},
    {{"--headless", "--fs", "10.1G"}, "--fs \"10.1G\": f_s muss zwischen 1 Hz und 10 GHz liegen" + kFs},
    {{"--headless", "--fs", "48k", "--fs", "96k"}, "--fs doppelt angegeben" + kFs},
    {{"--headless", "--fs", "48k", "--series", "e24\t"},
     "--series \"e24\\t\": unbekannte Reihe (erlaubt: --series E12|E24|E48|E96|exakt)"},
    {{"--headless", "--fs", "48k", "--series"}, "--series ohne Wert (erlaubt: --series E12|E24|E48|E96|exakt)"},
    {{"--headless", "--fs", "48k", "--topology", "lead"},
     "--topology \"lead\": unbekannte Topologie (erlaubt: --topology sk|mfb)"},
    {{"--headless", "--fs", "48k", "--topology", "sk", "--topology", "sk"},
     "--topology doppelt angegeben (erlaubt: --topology sk|mfb)"},
    {{"--headless", "--fs", "48k", "--design", "minimax"},
     "--design \"minimax\": unbekannter Entwurf (erlaubt: --design window|optimum|k1)"},
    {{"--headless", "--fs", "48k", "--design"}, "--design ohne Wert (erlaubt: --design window|optimum|k1)"},
    {{"--headless", "--fs", "48k", "--design", "window", "--design", "window"},
     "--design doppelt angegeben (erlaubt: --design window|optimum|k1)"},
    // The op-amp, the series of R and C, the impedance level and the tolerance target.
    {{"--headless", "--fs", "48k", "--series-r", "E6"},
     "--series-r \"E6\": unbekannte Reihe (erlaubt: --series-r E12|E24|E48|E96|exakt)"},
    {{"--headless", "--fs", "48k", "--series-c"}, "--series-c ohne Wert (erlaubt: --series-c E12|E24|E48|E96|exakt)"},
    {{"--headless", "--fs", "48k", "--fpass", "0"},
     "--fpass \"0\": f_pass muss größer als 0 sein (erlaubt: --fpass HZ, eine Zahl in Hz, auch mit k, M oder G: 20k; "
     "über 0, höchstens f_s/2)"},
    {{"--headless", "--fs", "44.1k", "--fpass", "22.1k"},
     "--fpass 22100 zu groß für --fs 44100 (erlaubt: --fpass HZ über 0 und höchstens f_s/2 = 22.05 kHz)"},
    {{"--headless", "--fs", "48k", "--response"}, "--response ohne Dateinamen (erlaubt: --response FILE)"},
    // The window "Frequenzgang" as a picture: a file of its own, with the circuit's f_s.
    {{"--headless", "--response-png", "x.png"}, "--response-png ohne --fs (erlaubt: --response-png nur zusammen mit --fs HZ)"},
    {{"--headless", "--fs", "48k", "--response-svg"}, "--response-svg ohne Dateinamen (erlaubt: --response-svg FILE)"},
    {{"--headless", "--fs", "48k", "--response", "f", "--response-png", "f"},
     "--response \"f\" und --response-png \"f\" nennen dieselbe Datei (erlaubt: zwei verschiedene Dateien)"},
    {{"--headless", "--fs", "48k", "--gbw", "0"}, "--gbw \"0\": GBW muss größer als 0 sein" + kGbw},
    {{"--headless", "--fs", "48k", "--gbw", "20000G"}, "--gbw \"20000G\": GBW muss zwischen 1 Hz und 10 THz liegen" + kGbw},
    {{"--headless", "--fs", "48k", "--gbw", "10MHz"}, "--gbw \"10MHz\": GBW: unerwartetes Zeichen nach der Zahl" + kGbw},
    {{"--headless", "--fs", "48k", "--gbw", "1M", "--gbw", "2M"}, "--gbw doppelt angegeben" + kGbw},
    {{"--headless", "--fs", "48k", "--opamp", "real"},
     "--opamp \"real\": unbekanntes Modell (erlaubt: --opamp ideal|single-pole)"},
    {{"--headless", "--fs", "48k", "--predistort", "ja"},
     "--predistort \"ja\": weder on noch off (erlaubt: --predistort on|off)"},
    {{"--headless", "--fs", "48k", "--r0", "50"}, "--r0 \"50\": R0 muss zwischen 100 Ω und 1 MΩ liegen" + kR0},
    {{"--headless", "--fs", "48k", "--r0", "Auto"}, "--r0 \"Auto\": R0 ist keine Zahl" + kR0},
    {{"--headless", "--fs", "48k", "--target-db", "0"}, "--target-db \"0\": Ziel muss größer als 0 sein" + kZiel},
    {{"--headless", "--fs", "48k", "--target-db", "0.05k"},
     "--target-db \"0.05k\": Ziel: unerwartetes Zeichen nach der Zahl" + kZiel},
    {{"--headless", "--fs", "48k", "--target-db", "20"},
     "--target-db \"20\": Ziel muss zwischen 0.001 und 10 dB liegen" + kZiel},
    // What the circuit's options ask of each other.
    {{"--headless", "--fs", "48k", "--opamp", "ideal", "--gbw", "10M"},
     "--gbw mit --opamp ideal (erlaubt: --gbw HZ nur mit dem Ein-Pol-Modell, --opamp single-pole)"},
    {{"--headless", "--fs", "48k", "--predistort", "off"},
     "--predistort ohne --gbw (erlaubt: --predistort on|off nur zusammen mit --gbw HZ)"},
    // Options that need --fs; of several, the netlist first, then the values in the list's order.
    {{"--headless", "--netlist", "n.cir"}, "--netlist ohne --fs (erlaubt: --netlist nur zusammen mit --fs HZ)"},
    {{"--headless", "--series", "E96"}, "--series ohne --fs (erlaubt: --series nur zusammen mit --fs HZ)"},
    {{"--headless", "--design", "optimum"}, "--design ohne --fs (erlaubt: --design nur zusammen mit --fs HZ)"},
    {{"--headless", "--gbw", "10M"}, "--gbw ohne --fs (erlaubt: --gbw nur zusammen mit --fs HZ)"},
    {{"--headless", "--target-db", "0.1", "--r0", "auto"},
     "--r0 ohne --fs (erlaubt: --r0 nur zusammen mit --fs HZ)"},
    {{"--headless", "--design", "optimum", "--topology", "mfb"},
     "--topology ohne --fs (erlaubt: --topology nur zusammen mit --fs HZ)"},
    {{"--headless", "--design", "optimum", "--topology", "mfb", "--series", "E12", "--netlist", "n.cir"},
     "--netlist ohne --fs (erlaubt: --netlist nur zusammen mit --fs HZ)"},
    // Which refusal comes first: the first bad argument, then two options on one file, then --fs.
    {{"--headless", "--fs", "abc", "zoom:x", "--report", "--report"}, "--fs \"abc\": f_s ist keine Zahl" + kFs},
    {{"--headless", "select:CB_fo:9", "--fs", "abc"},
     "Index außerhalb der Einträge in \"select:CB_fo:9\" (erlaubt für CB_fo: 0 bis 2)"},
    {{"--headless", "--report", "--trace", "t.txt", "--png", "p.png", "--trace", "u.txt"},
     "--trace doppelt angegeben (erlaubt: einmal --trace FILE)"},
    {{"--headless", "--netlist", "x.txt", "--png", "x.txt"}, "--png \"x.txt\" und --netlist \"x.txt\"" + kVerschieden},
};

// One test walks the whole table. The checks in the loop are EXPECT, not ASSERT, so a wrong row is
// reported and the remaining rows still run.
TEST_F(Abweisungen, EachBadCommandLineGetsItsRecordedLine) {
  // Needed by two rows: --trace "verzeichnis" must meet an existing directory, and
  // "verzeichnis/../x.cir" leads through it back to x.cir. The directory "fehlt" of other rows
  // must not be created here.
  fs::create_directories(dir / "verzeichnis");
  // The link's target is relative and therefore resolved from dir, where the link lies. This test
  // never creates x.txt, so the row with --csv "x.txt" and --json "verweis" asks that the two be
  // recognised as one file before that file exists.
  fs::create_symlink("x.txt", dir / "verweis");
  // Taken after the setup, so that the directory and the link made by the test itself cannot count
  // as files left by a refusal.
  const std::vector<std::string> vorher = Dateien();
  for (const Fall& f : kFaelle) {
    const auto r = Starten(f.argumente);
    // All rows fail at the same source lines, so the expected message is what tells them apart in
    // a failure report. The trace ends with each pass of the loop.
    SCOPED_TRACE(f.meldung);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.aus, "");
    // Compares all of stderr, so a second line, a missing newline or a raw newline from an
    // argument fails as well as a wrong word.
    EXPECT_EQ(r.fehler, "holdeq: " + f.meldung + "\n");
    // Each row is held against the same first listing. In the row with --png a.png and --png
    // b.png, even the first, valid name must not have been opened for writing. A file left by one
    // row also fails the rows after it, so the first failing row is the one to look at.
    EXPECT_EQ(Dateien(), vorher);
  }
}

// The refusal speaks the language of the call: the environment's as gettext reads it (whether or
// not that locale is generated), else --lang's wherever it stands.
TEST_F(Abweisungen, TheRefusalSpeaksTheLanguageOfTheCall) {
  // Written out in full, next to its English counterpart. Its tail is the same text as kFs, so a
  // change of that wording has to be made in both places. The value 5x is a number followed by a
  // character that is not one of the suffixes k, M and G.
  const std::string de = "holdeq: --fs \"5x\": f_s: unerwartetes Zeichen nach der Zahl (erlaubt: --fs HZ, eine Zahl "
                         "in Hz, auch mit k, M oder G: 48000, 44.1k, 1M; 1 Hz bis 10 GHz)\n";
  // Only the words differ from the German line: the option, the quoted argument, f_s, the examples
  // and the limits stay the same.
  const std::string en = "holdeq: --fs \"5x\": f_s: unexpected character after the number (allowed: --fs HZ, a "
                         "number in Hz, also with k, M or G: 48000, 44.1k, 1M; 1 Hz to 10 GHz)\n";
  // vorn goes before the faulty --fs and hinten after it; umgebung holds the variables set for the
  // call. The rows fix the precedence: --lang beats the environment, LC_MESSAGES beats LANG (de_DE
  // with LC_MESSAGES=en_GB gives English), and a language that is neither German nor English, such
  // as fr_FR, falls back to German.
  const struct {
    std::vector<std::string> umgebung, vorn, hinten;
    // A reference to de or en above, which outlive the table, so the long lines are not copied
    // into each row.
    const std::string& meldung;
  } faelle[] = {
      {{"LANG=en_US.UTF-8"}, {}, {}, en},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=en_GB"}, {}, {}, en},
      {{"LANG=C"}, {"--lang", "en"}, {}, en},
      {{"LANG=C"}, {}, {"--lang", "en"}, en},
      {{"LANG=en_US.UTF-8"}, {"--lang", "de"}, {}, de},
      {{"LANG=fr_FR.UTF-8"}, {}, {}, de},
      {{"LANG=C", "LANGUAGE=en"}, {}, {}, de},  // gettext leaves LANGUAGE aside in the C locale
  };
  // Every row makes the same mistake, so any difference between the outputs comes from the
  // language alone.
  for (const auto& f : faelle) {
    std::vector<std::string> argumente{"--headless"};
    argumente.insert(argumente.end(), f.vorn.begin(), f.vorn.end());
    argumente.insert(argumente.end(), {"--fs", "5x"});
    // With --lang en in hinten the language comes after the bad value. The refusal must be English
    // all the same, so the program cannot word it before it has looked at the later arguments.
    argumente.insert(argumente.end(), f.hinten.begin(), f.hinten.end());
    // Only the environment is set for this start; the other settings that Starten takes keep their
    // defaults.
    const auto r = Starten(argumente, {.umgebung = f.umgebung});
    // front() needs at least one variable in every row. The label is short and not unique: the two
    // rows with --lang en both read "LANG=C --lang", whether the option stands before or after
    // --fs.
    SCOPED_TRACE(f.umgebung.front() + (f.vorn.empty() && f.hinten.empty() ? "" : " --lang"));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.fehler, f.meldung);
  }
}

// Passes no environment of its own, so the defaults of Starten have to lead to the language in
// which hilfe.txt was recorded.
TEST_F(Abweisungen, HelpIsTheRecordedUsage) {
  const auto r = Starten({"--help"});
  EXPECT_EQ(r.status, 0);
  // Help that was asked for belongs on stdout alone; only the usage quoted in a refusal goes to
  // stderr.
  EXPECT_EQ(r.fehler, "");
  // The whole output is compared, line ends included, so any new or reworded option needs
  // hilfe.txt to be updated with it.
  EXPECT_EQ(r.aus, test::Lesen(fs::path(HOLDEQ_GOLDEN_DIR) / "hilfe.txt"));
}

// `--lang en --help` is how a user asks for the English usage; a bad value still refuses.
TEST_F(Abweisungen, HelpAndVersionTakeTheLanguageOfTheCall) {
  // Serves as the expected beginning of the German row, which thereby checks the complete recorded
  // text; the other rows check only a few characters.
  const std::string hilfe = test::Lesen(fs::path(HOLDEQ_GOLDEN_DIR) / "hilfe.txt");
  // The language is accepted before and after --help. The refused rows show that it changes
  // nothing else: xx is still an unknown language, and --help with --version is still one option
  // too many.
  const struct {
    std::vector<std::string> argumente;
    int status;
    // Kept short where the rest may change: "holdeq " does not tie the test to a version number.
    // The colon in "holdeq: " distinguishes a refusal from that version line.
    std::string anfang;  // of stdout, or of stderr when refused
  } faelle[] = {
      {{"--lang", "en", "--help"}, 0, "Usage: holdeq "},
      {{"--help", "--lang", "en"}, 0, "Usage: holdeq "},
      {{"--lang", "de", "--help"}, 0, hilfe},
      {{"--lang", "en", "--version"}, 0, "holdeq "},
      {{"--lang", "xx", "--help"}, 2, "holdeq: "},
      {{"--lang", "en", "--help", "--version"}, 2, "holdeq: "},
  };
  for (const auto& f : faelle) {
    // The call as typed, joined with spaces, only to name the row in a failure report.
    std::string aufruf;
    for (const std::string& a : f.argumente) aufruf += a + " ";
    SCOPED_TRACE(aufruf);
    // In the C locale the program falls back to German, as the test above fixes, so an English
    // usage here can only come from --lang.
    const auto r = Starten(f.argumente, {.umgebung = {"LANG=C"}});
    EXPECT_EQ(r.status, f.status);
    // Chosen by the expected status, not the actual one, so a row that is refused unexpectedly is
    // compared on stdout and fails there too. Both branches are members of r, so the reference
    // binds to one of them without a copy.
    const std::string& aus = f.status == 0 ? r.aus : r.fehler;
    // substr shortens the count where the output is shorter than the expected beginning, so an
    // empty output fails the comparison and does not throw. The full output is printed with a
    // failure.
    EXPECT_EQ(aus.substr(0, f.anfang.size()), f.anfang) << aus;
    // In a refused row aus is already stderr, which must not be empty, so this check applies to
    // the successful rows only.
    if (f.status == 0) {
      EXPECT_EQ(r.fehler, "");
    }
  }
}

}  // namespace
}  // namespace holdeq

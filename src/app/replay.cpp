#include "app/replay.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "app/form1.h"
#include "app/parameter.h"
#include "app/state.h"

namespace holdeq {

namespace {

const char* const kErlaubt =
    "erlaubt: select:CONTROL:INDEX, click:B_invertieren, click:Button1, type:CB_fo:TEXT, "
    "--report, --trace FILE, --png FILE";

std::string Zitat(const std::string& s) { return "\"" + s + "\""; }

std::optional<Aktion> AktionLesen(const std::string& arg, std::string& fehler) {
  const auto doppelpunkt = arg.find(':');
  const std::string art = arg.substr(0, doppelpunkt);
  const std::string rest = doppelpunkt == std::string::npos ? "" : arg.substr(doppelpunkt + 1);
  if (doppelpunkt != std::string::npos && art == "click") {
    if (rest == "B_invertieren" || rest == "Button1") return Aktion{Aktion::Art::Klick, rest, 0, ""};
    fehler = "unbekannte Schaltfläche in " + Zitat(arg) + " (erlaubt: click:B_invertieren, click:Button1)";
    return std::nullopt;
  }
  if (doppelpunkt != std::string::npos && art == "select") {
    const auto zweiter = rest.find(':');
    const std::string name = rest.substr(0, zweiter);
    const Parameterliste* liste = ParameterlisteNamens(name);
    if (!liste) {
      fehler = "unbekanntes Steuerelement in " + Zitat(arg) +
               " (erlaubt: select:CB_fmax|RG_Ordnung|cb_max|cb_min|CB_fo:INDEX)";
      return std::nullopt;
    }
    const std::string zahl = zweiter == std::string::npos ? "" : rest.substr(zweiter + 1);
    const bool ziffern = !zahl.empty() && zahl.size() <= 3 && zahl.find_first_not_of("0123456789") == std::string::npos;
    const std::size_t anzahl = liste->eintraege.size();
    const std::size_t index = ziffern ? std::stoul(zahl) : anzahl;
    if (index >= anzahl) {
      fehler = "Index außerhalb der Einträge in " + Zitat(arg) + " (erlaubt für " + name + ": 0 bis " +
               std::to_string(anzahl - 1) + ")";
      return std::nullopt;
    }
    return Aktion{Aktion::Art::Auswahl, name, static_cast<int>(index), ""};
  }
  if (doppelpunkt != std::string::npos && art == "type") {
    const auto zweiter = rest.find(':');
    if (zweiter == std::string::npos || rest.substr(0, zweiter) != "CB_fo") {
      fehler = "Eingabe nur in das Eingabefeld von CB_fo: " + Zitat(arg) + " (erlaubt: type:CB_fo:TEXT)";
      return std::nullopt;
    }
    return Aktion{Aktion::Art::Tippen, "CB_fo", 0, rest.substr(zweiter + 1)};
  }
  fehler = "unbekannte Aktion oder Option " + Zitat(arg) + " (" + kErlaubt + ")";
  return std::nullopt;
}

// True when `pfad` can be written without creating anything now: an existing file must be a
// writable regular file, a new one needs an existing writable directory.
bool Schreibbar(const std::string& option, const std::string& pfad, std::string& fehler) {
  const std::string wer = option + " " + Zitat(pfad);
  struct stat st {};
  if (pfad.empty()) {
    fehler = option + " braucht einen Dateinamen";
    return false;
  }
  if (::stat(pfad.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      fehler = wer + ": keine gewöhnliche Datei (erlaubt: eine schreibbare Datei)";
      return false;
    }
    if (::access(pfad.c_str(), W_OK) != 0) {
      fehler = wer + ": Datei nicht schreibbar (erlaubt: eine schreibbare Datei)";
      return false;
    }
    return true;
  }
  if (errno != ENOENT) {
    fehler = wer + ": Pfad nicht erreichbar (erlaubt: eine Datei in einem schreibbaren Verzeichnis)";
    return false;
  }
  std::filesystem::path verzeichnis = std::filesystem::path(pfad).parent_path();
  if (verzeichnis.empty()) verzeichnis = ".";
  struct stat vst {};
  if (::stat(verzeichnis.c_str(), &vst) != 0 || !S_ISDIR(vst.st_mode) ||
      ::access(verzeichnis.c_str(), W_OK | X_OK) != 0) {
    fehler = wer + ": Verzeichnis fehlt oder ist nicht schreibbar (erlaubt: eine Datei in einem schreibbaren Verzeichnis)";
    return false;
  }
  return true;
}

bool DateiOption(const std::vector<std::string>& arg, std::size_t& i, std::optional<std::string>& ziel,
                 std::string& fehler) {
  const std::string& option = arg[i];
  if (ziel) {
    fehler = option + " doppelt angegeben (erlaubt: einmal " + option + " FILE)";
    return false;
  }
  if (i + 1 >= arg.size()) {
    fehler = option + " ohne Dateinamen (erlaubt: " + option + " FILE)";
    return false;
  }
  if (!Schreibbar(option, arg[i + 1], fehler)) return false;
  ziel = arg[++i];
  return true;
}

TControl* Steuerelement(const std::string& name) {
  for (TControl* c : Form1->Controls())
    if (c->Name == name) return c;
  throw std::logic_error("kein Steuerelement " + name);
}

void Ausfuehren(const Aktion& a) {
  TControl* c = Steuerelement(a.steuerelement);
  switch (a.art) {
    case Aktion::Art::Auswahl:
      if (auto* box = dynamic_cast<TComboBox*>(c))
        box->UserSelect(a.index);
      else
        dynamic_cast<TRadioGroup&>(*c).UserSelect(a.index);
      break;
    case Aktion::Art::Klick:
      dynamic_cast<TButton&>(*c).UserClick();
      break;
    case Aktion::Art::Tippen:
      dynamic_cast<TComboBox&>(*c).UserType(a.text);
      break;
  }
}

std::string Zeile(const char* name, extended v) {
  char text[96];
  std::snprintf(text, sizeof text, "%s = %.21Le\n", name, v);
  return text;
}

}  // namespace

std::optional<Wiedergabe> WiedergabeLesen(const std::vector<std::string>& arg, std::string& fehler) {
  Wiedergabe w;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    const std::string& a = arg[i];
    if (a == "--report") {
      if (w.bericht) {
        fehler = "--report doppelt angegeben (erlaubt: einmal --report)";
        return std::nullopt;
      }
      w.bericht = true;
    } else if (a == "--trace") {
      if (!DateiOption(arg, i, w.trace, fehler)) return std::nullopt;
    } else if (a == "--png") {
      if (!DateiOption(arg, i, w.png, fehler)) return std::nullopt;
    } else if (auto aktion = AktionLesen(a, fehler)) {
      w.aktionen.push_back(*aktion);
    } else {
      return std::nullopt;
    }
  }
  if (w.trace && w.png && std::filesystem::path(*w.trace).lexically_normal() ==
                              std::filesystem::path(*w.png).lexically_normal()) {
    fehler = "--trace und --png nennen dieselbe Datei " + Zitat(*w.png) + " (erlaubt: zwei verschiedene Dateien)";
    return std::nullopt;
  }
  return w;
}

std::string Bericht() {
  std::string s;
  s += Zeile("fmax", fmax);
  s += Zeile("fo", fo);
  s += Zeile("gmax", gmax);
  s += Zeile("gmin", gmin);
  s += "ordnung = " + std::to_string(ordnung) + "\n";
  s += std::string("invertiert = ") + (invertiert ? "true" : "false") + "\n";
  s += Zeile("df", df);
  s += Zeile("koeff[1]", koeff[1]);
  s += Zeile("koeff[2]", koeff[2]);
  s += Zeile("koeff[3]", koeff[3]);
  s += Zeile("restwert", restwert);
  s += Zeile("maxfehler", maxfehler);
  return s;
}

int WiedergabeAusfuehren(const Wiedergabe& w, std::ostream& aus) {
  TTrace aufzeichnung;
  Application->Initialize(TBackendKind::Headless);
  AufzeichnungBeimStart = w.trace ? &aufzeichnung : nullptr;
  Application->CreateForm(Form1);
  AufzeichnungBeimStart = nullptr;
  for (const Aktion& a : w.aktionen) {
    if (Form1->Closed()) break;
    Ausfuehren(a);
  }
  Application->Run();
  if (w.bericht) aus << Bericht() << std::flush;
  if (w.trace) aufzeichnung.WriteFile(*w.trace);
  if (w.png) Form1->WriteClientPng(*w.png);
  Form1->Canvas->SetTrace(nullptr);
  Application->Finish();
  Form1 = nullptr;
  return 0;
}

}  // namespace holdeq

// Test helper: an independent small-signal solver for the netlists holdeq writes (V, R, C, E and G
// lines, subcircuits with X lines, .param and values in braces), by modified nodal analysis.
// Checks the netlist text itself, not the library's formulas.
#pragma once
#include <cctype>
#include <cmath>
#include <complex>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace holdeq::test {

using Komplex = std::complex<long double>;

// A SPICE number with its suffix: "4.7n", "10k", "1.5meg", "1e6".
inline long double SpiceWertLesen(const std::string& text) {
  std::size_t ende = 0;
  const long double zahl = std::stold(text, &ende);
  std::string endung;
  for (char z : text.substr(ende)) endung += static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
  static const std::map<std::string, long double> faktor = {{"", 1.0L},   {"f", 1e-15L}, {"p", 1e-12L}, {"n", 1e-9L},
                                                            {"u", 1e-6L}, {"m", 1e-3L},  {"k", 1e3L},   {"meg", 1e6L},
                                                            {"g", 1e9L},  {"t", 1e12L}};
  const auto f = faktor.find(endung);
  if (f == faktor.end()) throw std::invalid_argument("unbekannte Endung: " + text);
  return zahl * f->second;
}

// An expression in braces of numbers, parameters, + − * / and parentheses: "{1/(6.28*gbw)}".
class Ausdruck {
 public:
  Ausdruck(const std::string& text, const std::map<std::string, long double>& param) : t_(text), p_(param) {}
  long double Wert() {
    const long double w = Summe();
    if (i_ != t_.size()) throw std::invalid_argument("Ausdruck: " + t_);
    return w;
  }

 private:
  long double Summe() {
    long double w = Produkt();
    while (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) w = t_[i_++] == '+' ? w + Produkt() : w - Produkt();
    return w;
  }
  long double Produkt() {
    long double w = Faktor();
    while (i_ < t_.size() && (t_[i_] == '*' || t_[i_] == '/')) w = t_[i_++] == '*' ? w * Faktor() : w / Faktor();
    return w;
  }
  long double Faktor() {
    if (t_[i_] == '(') {
      ++i_;
      const long double w = Summe();
      ++i_;  // ')'
      return w;
    }
    const std::size_t anfang = i_;
    while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.' || t_[i_] == '_')) ++i_;
    const std::string wort = t_.substr(anfang, i_ - anfang);
    if (std::isdigit(static_cast<unsigned char>(wort[0])) || wort[0] == '.') return SpiceWertLesen(wort);
    return p_.at(wort);
  }
  std::string t_;
  const std::map<std::string, long double>& p_;
  std::size_t i_ = 0;
};

class NetzLoeser {
 public:
  explicit NetzLoeser(const std::string& netzliste) {
    std::istringstream zeilen(netzliste);
    std::vector<std::string> haupt;
    std::string zeile, teilschaltung;
    while (std::getline(zeilen, zeile)) {
      if (zeile.empty() || zeile[0] == '*') continue;
      std::istringstream w(zeile);
      std::string kopf;
      w >> kopf;
      if (kopf == ".param") {
        std::string name, gleich, wert;
        w >> name >> gleich >> wert;
        param_[name] = SpiceWertLesen(wert);
      } else if (kopf == ".subckt") {
        w >> teilschaltung;
        std::string pin;
        while (w >> pin) pins_[teilschaltung].push_back(pin);
      } else if (kopf == ".ends") {
        teilschaltung.clear();
      } else if (kopf[0] == '.') {
        continue;
      } else if (!teilschaltung.empty()) {
        inhalt_[teilschaltung].push_back(zeile);
      } else {
        haupt.push_back(zeile);
      }
    }
    for (const std::string& z : haupt) Element_(z, "", {});
  }

  // V(out) at frequency f in hertz (the source has amplitude 1).
  Komplex Antwort(long double f) const { return Loesen(f).at(Knotennummer("out")); }
  void ParamSetzen(const std::string& name, long double wert) { param_[name] = wert; }

  // The loop gain through the controlled current source `g` ("XU1/G1") at f: its control voltage
  // replaced by 1, every voltage source off, T = −(the control voltage that comes back).
  Komplex Rueckfuehrung(long double f, const std::string& g) const {
    const std::vector<Komplex> v = Loesen(f, g);
    for (const Element& e : elemente_)
      if (e.name == g) return -(Spannung(v, e.knoten[2]) - Spannung(v, e.knoten[3]));
    throw std::runtime_error("keine Quelle " + g);
  }

 private:
  struct Element {
    char art;
    std::string name;
    std::vector<int> knoten;
    std::string wert;  // a number, or an expression in braces
  };

  // One line of the main circuit or, with `vorsatz`, of a subcircuit instance whose pins are `anschluss`.
  void Element_(const std::string& zeile, const std::string& vorsatz,
                const std::map<std::string, std::string>& anschluss) {
    std::istringstream w(zeile);
    std::vector<std::string> teile;
    for (std::string t; w >> t;) teile.push_back(t);
    const char art = static_cast<char>(std::toupper(static_cast<unsigned char>(teile[0][0])));
    auto knoten = [&](const std::string& k) {
      const auto a = anschluss.find(k);
      const std::string name = k == "0" ? "0" : a != anschluss.end() ? a->second : vorsatz + k;
      return name == "0" ? 0 : Knoten(name);
    };
    if (art == 'X') {
      const std::string name = teile.back();
      std::map<std::string, std::string> pins;
      for (std::size_t i = 0; i < pins_.at(name).size(); ++i) {
        const std::string k = teile[i + 1];
        const auto a = anschluss.find(k);
        pins[pins_.at(name)[i]] = k == "0" ? "0" : a != anschluss.end() ? a->second : vorsatz + k;
      }
      for (const std::string& z : inhalt_.at(name)) Element_(z, vorsatz + teile[0] + "/", pins);
      return;
    }
    Element e{art, vorsatz + teile[0], {}, ""};
    const std::size_t anzahl = art == 'E' || art == 'G' ? 4 : 2;
    for (std::size_t i = 1; i <= anzahl; ++i) e.knoten.push_back(knoten(teile.at(i)));
    e.wert = teile.at(art == 'V' ? anzahl + 2 : anzahl + 1);  // V: "AC 1"
    elemente_.push_back(e);
  }

  long double Wert(const Element& e) const {
    if (e.wert[0] != '{') return SpiceWertLesen(e.wert);
    return Ausdruck(e.wert.substr(1, e.wert.size() - 2), param_).Wert();
  }

  int Knoten(const std::string& name) {
    const auto [it, neu] = knoten_.emplace(name, static_cast<int>(knoten_.size()) + 1);
    return it->second;
  }
  int Knotennummer(const std::string& name) const {
    const auto k = knoten_.find(name);
    if (k == knoten_.end()) throw std::runtime_error("kein Knoten " + name);
    return k->second - 1;
  }

  static Komplex Spannung(const std::vector<Komplex>& v, int knoten) { return knoten == 0 ? Komplex() : v[knoten - 1]; }

  // Node voltages (from node 1) and branch currents at f; `geschnitten`: that G source is driven by 1
  // instead of its control voltage, and the voltage sources are off.
  std::vector<Komplex> Loesen(long double f, const std::string& geschnitten = "") const {
    int zweige = 0;
    for (const Element& e : elemente_) zweige += e.art == 'V' || e.art == 'E';
    const int n = static_cast<int>(knoten_.size()) + zweige;  // node 0 is not an unknown
    std::vector<std::vector<Komplex>> A(n, std::vector<Komplex>(n + 1));
    auto stempel = [&](int i, int j, Komplex y) {
      if (i > 0 && j > 0) A[i - 1][j - 1] += y;
    };
    const long double omega = 2.0L * 3.14159265358979323846264338327950288L * f;
    int zweig = static_cast<int>(knoten_.size());
    for (const Element& e : elemente_) {
      const int a = e.knoten[0], b = e.knoten[1];
      const long double wert = Wert(e);
      if (e.art == 'R' || e.art == 'C') {
        const Komplex y = e.art == 'R' ? Komplex(1.0L / wert) : Komplex(0.0L, omega * wert);
        stempel(a, a, y), stempel(b, b, y), stempel(a, b, -y), stempel(b, a, -y);
        continue;
      }
      if (e.art == 'G') {  // wert·(V(c) − V(d)) flows from a through the source to b
        const int c = e.knoten[2], d = e.knoten[3];
        if (e.name == geschnitten) {
          if (a > 0) A[a - 1][n] -= wert;
          if (b > 0) A[b - 1][n] += wert;
        } else {
          stempel(a, c, wert), stempel(a, d, -wert), stempel(b, c, -wert), stempel(b, d, wert);
        }
        continue;
      }
      // Voltage source branch: current unknown in column `zweig`, its equation in row `zweig`.
      auto spalte = [&](int k, long double v) {
        if (k > 0) A[k - 1][zweig] += v, A[zweig][k - 1] += v;
      };
      spalte(a, 1.0L), spalte(b, -1.0L);
      if (e.art == 'V')
        A[zweig][n] = geschnitten.empty() ? wert : 0.0L;
      else {  // V(a) − V(b) − gain·(V(c) − V(d)) = 0
        if (e.knoten[2] > 0) A[zweig][e.knoten[2] - 1] -= wert;
        if (e.knoten[3] > 0) A[zweig][e.knoten[3] - 1] += wert;
      }
      ++zweig;
    }
    // Gaussian elimination with partial pivoting.
    for (int s = 0; s < n; ++s) {
      int p = s;
      for (int i = s + 1; i < n; ++i)
        if (std::abs(A[i][s]) > std::abs(A[p][s])) p = i;
      std::swap(A[s], A[p]);
      if (std::abs(A[s][s]) == 0.0L) throw std::runtime_error("singuläres Netz");
      for (int i = s + 1; i < n; ++i) {
        const Komplex q = A[i][s] / A[s][s];
        for (int j = s; j <= n; ++j) A[i][j] -= q * A[s][j];
      }
    }
    std::vector<Komplex> x(n);
    for (int i = n - 1; i >= 0; --i) {
      Komplex summe = A[i][n];
      for (int j = i + 1; j < n; ++j) summe -= A[i][j] * x[j];
      x[i] = summe / A[i][i];
    }
    return x;
  }

  std::map<std::string, long double> param_;
  std::map<std::string, std::vector<std::string>> pins_, inhalt_;
  std::map<std::string, int> knoten_;
  std::vector<Element> elemente_;
};

}  // namespace holdeq::test

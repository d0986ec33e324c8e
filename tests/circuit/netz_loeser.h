// Test helper: an independent small-signal solver for the netlists holdeq writes (V, R, C and E
// lines), by modified nodal analysis. Checks the netlist text itself, not the library's formulas.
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

class NetzLoeser {
 public:
  explicit NetzLoeser(const std::string& netzliste) {
    std::istringstream zeilen(netzliste);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
      if (zeile.empty() || zeile[0] == '*' || zeile[0] == '.') continue;
      std::istringstream w(zeile);
      Element e;
      w >> e.name;
      std::string k;
      const int knoten = e.name[0] == 'E' ? 4 : 2;
      for (int i = 0; i < knoten && w >> k; ++i) e.knoten.push_back(Knoten(k));
      std::string wert, rest;
      if (e.name[0] == 'V') w >> rest;  // "AC"
      w >> wert;
      if (static_cast<int>(e.knoten.size()) != knoten || wert.empty()) throw std::invalid_argument("Zeile: " + zeile);
      e.wert = SpiceWertLesen(wert);
      elemente_.push_back(e);
    }
  }

  // V(out) at frequency f in hertz (the source has amplitude 1).
  Komplex Antwort(long double f) const {
    int zweige = 0;
    for (const Element& e : elemente_) zweige += e.name[0] == 'V' || e.name[0] == 'E';
    const int n = static_cast<int>(knoten_.size()) + zweige;  // node 0 is not an unknown
    std::vector<std::vector<Komplex>> A(n, std::vector<Komplex>(n + 1));
    auto stempel = [&](int i, int j, Komplex y) {
      if (i > 0 && j > 0) A[i - 1][j - 1] += y;
    };
    const long double omega = 2.0L * 3.14159265358979323846264338327950288L * f;
    int zweig = static_cast<int>(knoten_.size());
    for (const Element& e : elemente_) {
      const int a = e.knoten[0], b = e.knoten[1];
      if (e.name[0] == 'R' || e.name[0] == 'C') {
        const Komplex y = e.name[0] == 'R' ? Komplex(1.0L / e.wert) : Komplex(0.0L, omega * e.wert);
        stempel(a, a, y), stempel(b, b, y), stempel(a, b, -y), stempel(b, a, -y);
        continue;
      }
      // Voltage source branch: current unknown in column `zweig`, its equation in row `zweig`.
      auto spalte = [&](int k, long double v) {
        if (k > 0) A[k - 1][zweig] += v, A[zweig][k - 1] += v;
      };
      spalte(a, 1.0L), spalte(b, -1.0L);
      if (e.name[0] == 'V')
        A[zweig][n] = e.wert;
      else {  // V(a) − V(b) − gain·(V(c) − V(d)) = 0
        if (e.knoten[2] > 0) A[zweig][e.knoten[2] - 1] -= e.wert;
        if (e.knoten[3] > 0) A[zweig][e.knoten[3] - 1] += e.wert;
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
    const auto aus = knoten_.find("out");
    if (aus == knoten_.end()) throw std::runtime_error("kein Knoten out");
    return x[aus->second - 1];
  }

 private:
  struct Element {
    std::string name;
    std::vector<int> knoten;
    long double wert = 0.0L;
  };
  int Knoten(const std::string& name) {
    if (name == "0") return 0;
    const auto [it, neu] = knoten_.emplace(name, static_cast<int>(knoten_.size()) + 1);
    return it->second;
  }
  std::map<std::string, int> knoten_;
  std::vector<Element> elemente_;
};

}  // namespace holdeq::test

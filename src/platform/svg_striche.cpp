#include "platform/svg_striche.h"

#include <algorithm>
#include <cmath>

#include "zahl/dezimaltext.h"

namespace holdeq::svg {

std::string Zahl(double v) {
  std::string s = DezimalText(v, Dezimalform::fest, 3);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Farbe(TColor c) {
  static const char ziffern[] = "0123456789abcdef";
  std::string s = "#";
  for (int shift : {0, 8, 16}) {  // $00BBGGRR: red in the low byte
    const unsigned b = (c >> shift) & 0xFF;
    s += ziffern[b >> 4];
    s += ziffern[b & 0xF];
  }
  return s;
}

namespace {

// Narrows the steps first … last of a stroke to those whose centre a + i·d/n on one axis lies in
// [lo, hi]. The step counts are clamped before rounding, so huge coordinates cannot overflow.
void Sichtbar(double a, double d, double n, double lo, double hi, long long& first, long long& last) {
  if (d == 0.0) {
    if (a < lo || a > hi) first = last + 1;
    return;
  }
  double t1 = (lo - a) * n / d, t2 = (hi - a) * n / d;
  if (t1 > t2) std::swap(t1, t2);
  first = std::max(first, static_cast<long long>(std::ceil(std::clamp(t1, -1.0, n + 1.0))));
  last = std::min(last, static_cast<long long>(std::floor(std::clamp(t2, -1.0, n + 1.0))));
}

}  // namespace

void TStriche::Strich(long long x1, long long y1, long long x2, long long y2, const TPen& pen, int einheit,
                      const std::string& extra) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const long long n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  if (n == 0) return;  // draws nothing and leaves an open path as it is
  const int w = std::max(pen.Width, 1);
  einheit = std::max(einheit, 1);
  // The stamp's centre: the pixel's for an odd width, half a pixel right and down for an even one.
  const double versatz = w % 2 == 0 ? 1.0 : 0.5;
  const double fx = static_cast<double>(dx), fy = static_cast<double>(dy), fn = static_cast<double>(n);
  auto mitte = [&](long long i) {
    return Punkt{static_cast<double>(x1) + static_cast<double>(i) * fx / fn + versatz,
                 static_cast<double>(y1) + static_cast<double>(i) * fy / fn + versatz};
  };
  // The steps whose stamp can reach the canvas: centres within the canvas widened by the pen.
  const double rand = w + 2.0;
  long long first = 0, last = std::max(n - einheit, 0LL);
  const long long ende = last;
  Sichtbar(static_cast<double>(x1) + versatz, fx, fn, -rand, width_ + rand, first, last);
  Sichtbar(static_cast<double>(y1) + versatz, fy, fn, -rand, height_ + rand, first, last);
  // A dotted pen sets every (2·einheit)-th step; where its stamps touch it draws solid.
  const long long periode = 2LL * einheit;
  const bool punktiert = pen.Style == TPenStyle::psDot;
  if (punktiert) {
    first += (periode - first % periode) % periode;
    last -= last % periode;
  }
  if (first > last) return;
  const Punkt a = mitte(first), b = mitte(last);

  if (punktiert && w < periode) {
    Abschliessen();
    // Dashes as long as a stamp, centred on the stamped steps' centres.
    const double laenge = std::hypot(fx, fy), schritt = laenge / fn;
    const double ux = fx / laenge * schritt * w / 2, uy = fy / laenge * schritt * w / 2;
    const std::string an = Zahl(schritt * w), aus = Zahl(schritt * static_cast<double>(periode - w));
    out_ += "<path d=\"M " + Zahl(a.x - ux) + ' ' + Zahl(a.y - uy) + " L " + Zahl(b.x + ux) + ' ' + Zahl(b.y + uy) +
            "\" fill=\"none\" stroke=\"" + Farbe(pen.Color) + '"' +
            (w == 1 ? std::string() : " stroke-width=\"" + std::to_string(w) + '"') + " stroke-dasharray=\"" + an +
            (an == aus ? std::string() : ' ' + aus) + '"' + extra + "/>\n";
    return;
  }
  const bool ganz = first == 0 && last == ende;
  const bool gleich = pen.Color == stift_.Color && w == stift_.Width && extra == extra_;
  const bool flach = static_cast<double>(dx) * static_cast<double>(richtungX_) +
                         static_cast<double>(dy) * static_cast<double>(richtungY_) >= 0;
  if (ganz && !punkte_.empty() && gleich && flach && x1 == weiterX_ && y1 == weiterY_)
    punkte_.push_back(a);  // through the vertex: the last stroke's end is this one's start
  else
    Offen(pen, extra, a);
  stift_.Width = w;
  ende_ = b;
  weiterX_ = x2, weiterY_ = y2;
  richtungX_ = dx, richtungY_ = dy;
  if (!ganz) Abschliessen();
}

void TStriche::Offen(const TPen& pen, const std::string& extra, Punkt start) {
  Abschliessen();
  punkte_.assign(1, start);
  stift_ = pen;
  extra_ = extra;
}

void TStriche::Abschliessen() {
  if (punkte_.empty()) return;
  if (!(ende_ == punkte_.back())) punkte_.push_back(ende_);
  const std::string farbe = Farbe(stift_.Color);
  if (punkte_.size() == 1) {
    // One pixel: a zero-length path draws nothing in some renderers, so its stamp as a square.
    const double h = stift_.Width / 2.0;
    out_ += "<rect x=\"" + Zahl(punkte_[0].x - h) + "\" y=\"" + Zahl(punkte_[0].y - h) + "\" width=\"" +
            std::to_string(stift_.Width) + "\" height=\"" + std::to_string(stift_.Width) + "\" fill=\"" + farbe + '"' +
            extra_ + "/>\n";
  } else {
    std::string d = "M";
    for (std::size_t i = 0; i < punkte_.size(); ++i) {
      d += i == 1 ? " L " : " ";
      d += Zahl(punkte_[i].x) + ' ' + Zahl(punkte_[i].y);
    }
    out_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + farbe + "\" stroke-width=\"" +
            std::to_string(stift_.Width) + "\" stroke-linecap=\"square\" stroke-miterlimit=\"2\"" + extra_ + "/>\n";
  }
  punkte_.clear();
}

}  // namespace holdeq::svg

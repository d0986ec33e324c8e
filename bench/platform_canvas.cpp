// What one redraw asks of the canvas: clear the client area, three 1001-point curves of
// width 3 and 40 short texts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/format.h"

namespace holdeq {
namespace {

// The main window's client area.
constexpr int kBreite = 1007, kHoehe = 705;

struct TCurve {
  std::vector<int> x, y;
};

// Plot samples as the chart makes them: x0 + Round(i/1000·xb), y inside the plot area.
std::vector<TCurve> Curves() {
  std::vector<TCurve> out(3);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i <= 1000; ++i) {
      double f = i / 1000.0;
      double g = k == 0 ? std::sin(M_PI * f / 2) / (M_PI * f / 2 + 1e-300) : k == 1 ? 1 + 0.6 * f * f : 1 + 0.01 * std::sin(9 * f);
      // At f = 0 the formula gives 0 / 1e-300 = 0, not the limit of sin(x)/x, so the first sample
      // is set to 1 by hand.
      if (i == 0 && k == 0) g = 1;
      // 1001 samples fall on 881 columns, 70 to 950, so some neighbouring points share an x and
      // their segment is vertical or a single pixel.
      out[k].x.push_back(70 + static_cast<int>(std::lround(f * 880)));
      // Screen y grows downwards: g = 0 lies at 610, g = 1 at 610 - 285 = 325 and g = 2 would lie
      // at 40.
      out[k].y.push_back(610 - static_cast<int>(std::lround(g / 2 * 570)));
    }
  return out;
}

std::vector<std::string> Texts() {
  std::vector<std::string> t;
  for (int k = 0; k <= 10; ++k) t.push_back(FormatFixed(k * 0.05L, 5, 3));
  for (int k = 0; k <= 10; ++k) t.push_back(FormatFixed(k * 0.2L, 6, 3));
  while (t.size() < 40) t.push_back("G entz (s) = " + FormatFixed(1.0123L, 9, 6));
  return t;
}

// Sets brush and pen anew on every call, because DrawTexts leaves the brush at bsClear and
// DrawCurves leaves the pen 3 wide. The rectangle is larger than the 1007 by 705 canvas, so its
// right and bottom edges fall outside.
void Clear(TCanvas& c) {
  c.Brush = TBrush{0x000000, TBrushStyle::bsSolid};
  c.Pen = TPen{0x000000, TPenStyle::psSolid, 1};
  c.Rectangle(0, 0, 1023, 750);
}

void DrawCurves(TCanvas& c, const std::vector<TCurve>& curves) {
  const TColor colours[] = {0x00FF00, 0x00FFFF, 0xFFFF00};
  c.Pen.Width = 3;
  for (int k = 0; k < 3; ++k) {
    c.Pen.Color = colours[k];
    c.MoveTo(curves[k].x[0], curves[k].y[0]);
    for (std::size_t i = 1; i < curves[k].x.size(); ++i) c.LineTo(curves[k].x[i], curves[k].y[i]);
  }
}

// Four columns 240 pixels apart and rows 8 pixels apart: text 39 goes to column 3, row 9, that is
// to (740, 692), still inside the canvas height.
void DrawTexts(TCanvas& c, const std::vector<std::string>& texts) {
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font.Color = 0xFFFFFF;
  for (std::size_t i = 0; i < texts.size(); ++i)
    c.TextOut(20 + static_cast<int>(i % 4) * 240, 620 + static_cast<int>(i / 4) * 8, texts[i]);
}

void BM_Redraw(benchmark::State& state) {
  TCanvas c(kBreite, kHoehe);
  auto curves = Curves();
  auto texts = Texts();
  DrawTexts(c, texts);  // glyphs are loaded once per process
  for (auto _ : state) {
    Clear(c);
    DrawCurves(c, curves);
    DrawTexts(c, texts);
    benchmark::DoNotOptimize(c.Pixels().data());
  }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

void BM_Clear(benchmark::State& state) {
  TCanvas c(kBreite, kHoehe);
  for (auto _ : state) {
    Clear(c);
    benchmark::DoNotOptimize(c.Pixels().data());
  }
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

// Draws over the same pixels in each pass without a Clear, so the time is that of the lines alone.
void BM_Curves(benchmark::State& state) {
  TCanvas c(kBreite, kHoehe);
  auto curves = Curves();
  for (auto _ : state) {
    DrawCurves(c, curves);
    benchmark::DoNotOptimize(c.Pixels().data());
  }
}
BENCHMARK(BM_Curves)->Unit(benchmark::kMicrosecond);

void BM_Texts(benchmark::State& state) {
  TCanvas c(kBreite, kHoehe);
  auto texts = Texts();
  // This unmeasured pass keeps the loading of the glyphs out of the timed loop.
  DrawTexts(c, texts);
  for (auto _ : state) {
    DrawTexts(c, texts);
    benchmark::DoNotOptimize(c.Pixels().data());
  }
}
BENCHMARK(BM_Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdeq

// The template search and the colour count on synthetic 24-bit images of
// the sizes one read cycle meets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "screen/CxImage.h"
#include "screen/PixelMatching.h"

namespace {

void FillNoise(CxImage& image, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (std::uint32_t y = 0; y < image.GetHeight(); ++y) {
    std::uint8_t* row = image.GetBits(y);
    for (std::uint32_t i = 0; i < image.GetWidth() * 3; ++i)
      row[i] = static_cast<std::uint8_t>(random());
  }
}

void FillSolid(CxImage& image, ColorRef color) {
  for (std::uint32_t y = 0; y < image.GetHeight(); ++y)
    for (std::uint32_t x = 0; x < image.GetWidth(); ++x) image.SetPixelColor(x, y, color);
}

// The anchor search without a match: a 7 x 23 template over a 960 x 540
// region of noise at tolerance 35, so every candidate is tried.
void BM_FindSubImageNoMatchNoise(benchmark::State& state) {
  CxImage haystack, tmpl;
  haystack.Create(960, 540, 24);
  tmpl.Create(7, 23, 24);
  FillNoise(haystack, 1);
  FillNoise(tmpl, 2);
  ImagePoint centre;
  for (auto _ : state) benchmark::DoNotOptimize(FindSubImage(haystack, tmpl, 35, centre));
}
BENCHMARK(BM_FindSubImageNoMatchNoise)->Unit(benchmark::kMillisecond);

// The same search where every candidate fails only at the template's last
// pixel: a flat region in the template's colour, the template's bottom-right
// pixel far off.
void BM_FindSubImageNoMatchFlat(benchmark::State& state) {
  CxImage haystack, tmpl;
  haystack.Create(960, 540, 24);
  tmpl.Create(7, 23, 24);
  const ColorRef felt = MakeColorRef(20, 110, 40);
  FillSolid(haystack, felt);
  FillSolid(tmpl, felt);
  tmpl.SetPixelColor(6, 0, MakeColorRef(250, 250, 250));
  ImagePoint centre;
  for (auto _ : state) benchmark::DoNotOptimize(FindSubImage(haystack, tmpl, 35, centre));
}
BENCHMARK(BM_FindSubImageNoMatchFlat)->Unit(benchmark::kMillisecond);

void BM_CountColorPixels1080p(benchmark::State& state) {
  CxImage image;
  image.Create(1920, 1080, 24);
  FillNoise(image, 3);
  for (auto _ : state)
    benchmark::DoNotOptimize(CountColorPixels(image, MakeColorRef(200, 30, 30), 20));
}
BENCHMARK(BM_CountColorPixels1080p)->Unit(benchmark::kMillisecond);

}  // namespace

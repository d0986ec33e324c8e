#include "platform/png.h"

#ifndef HOLDEQ_WEB
#include <png.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/datei.h"
#include "platform/rgb.h"
#include "text/text.h"

namespace holdeq {

namespace {

// The pixels as RGB bytes, row by row, once their number fits the size.
std::vector<unsigned char> GeprueftesRgb(int width, int height, const std::vector<TColor>& pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::runtime_error(_("PNG: Bildgröße passt nicht zu den Pixeln"));
  std::vector<unsigned char> rgb;
  ToRgb(pixels, rgb);
  return rgb;
}

}  // namespace

#ifdef HOLDEQ_WEB
// The web build has no libpng: a plain PNG with the image data in stored (uncompressed) deflate
// blocks, which every reader takes. The pixels are the same; only the desktop's bytes are
// compressed.
namespace {

std::uint32_t Crc32(const std::string& bytes, std::size_t von) {
  static const std::array<std::uint32_t, 256> tabelle = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = von; i < bytes.size(); ++i)
    c = tabelle[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Gross32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// A chunk: length, type and data, then the CRC of type and data.
void Abschnitt(std::string& out, const char* typ, const std::string& daten) {
  Gross32(out, static_cast<std::uint32_t>(daten.size()));
  const std::size_t von = out.size();
  out += typ;
  out += daten;
  Gross32(out, Crc32(out, von));
}

}  // namespace

std::string EncodePng(int width, int height, const std::vector<TColor>& pixels) {
  const std::vector<unsigned char> rgb = GeprueftesRgb(width, height, pixels);
  // Each row: filter 0 (none), then its bytes.
  const std::size_t zeile = static_cast<std::size_t>(width) * 3;
  std::string roh;
  roh.reserve((zeile + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    roh.push_back('\0');
    roh.append(reinterpret_cast<const char*>(rgb.data()) + zeile * static_cast<std::size_t>(y), zeile);
  }
  std::string z = "\x78\x01";  // zlib: deflate, 32 KiB window, no preset dictionary
  std::uint32_t s1 = 1, s2 = 0;   // Adler-32 of the raw data
  for (unsigned char b : roh) {
    s1 = (s1 + b) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  for (std::size_t pos = 0; pos < roh.size() || pos == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, roh.size() - pos);
    const bool letzter = pos + n == roh.size();
    z.push_back(letzter ? '\1' : '\0');
    z.push_back(static_cast<char>(n & 0xFF));
    z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xFF));
    z.push_back(static_cast<char>((~n >> 8) & 0xFF));
    z.append(roh, pos, n);
    pos += n;
    if (letzter) break;
  }
  Gross32(z, (s2 << 16) | s1);
  std::string kopf;
  Gross32(kopf, static_cast<std::uint32_t>(width));
  Gross32(kopf, static_cast<std::uint32_t>(height));
  kopf += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter choice, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  Abschnitt(png, "IHDR", kopf);
  Abschnitt(png, "IDAT", z);
  Abschnitt(png, "IEND", "");
  return png;
}
#else
std::string EncodePng(int width, int height, const std::vector<TColor>& pixels) {
  const std::vector<unsigned char> rgb = GeprueftesRgb(width, height, pixels);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // First the size, then the bytes.
  png_alloc_size_t size = 0;
  std::string bytes;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    bytes.resize(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
      bytes.resize(size);
      return bytes;
    }
  }
  std::string msg = image.message;
  png_image_free(&image);
  throw std::runtime_error(Einsetzen(_("PNG nicht erzeugbar: {0}"), {msg}));
}
#endif

void WritePng(const std::string& path, int width, int height, const std::vector<TColor>& pixels) {
  WriteWholeFile(path, EncodePng(width, height, pixels));
}

#ifdef HOLDEQ_WEB
std::vector<TColor> ReadPng(const std::string& path, int&, int&) {
  throw std::runtime_error(Einsetzen(_("PNG nicht lesbar: {0}: {1}"), {path, "libpng"}));
}
#else
std::vector<TColor> ReadPng(const std::string& path, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error(Einsetzen(_("PNG nicht lesbar: {0}: {1}"), {path, image.message}));
  image.format = PNG_FORMAT_RGB;  // an alpha channel is composed onto black
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    std::string msg = image.message;
    png_image_free(&image);
    throw std::runtime_error(Einsetzen(_("PNG nicht lesbar: {0}: {1}"), {path, msg}));
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return FromRgb(rgb.data(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}
#endif

}  // namespace holdeq

#include "platform/png.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

#include "platform/datei.h"
#include "platform/rgb.h"
#include "text/text.h"

namespace holdeq {

std::string EncodePng(int width, int height, const std::vector<TColor>& pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::runtime_error(_("PNG: Bildgröße passt nicht zu den Pixeln"));
  std::vector<unsigned char> rgb;
  ToRgb(pixels, rgb);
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

void WritePng(const std::string& path, int width, int height, const std::vector<TColor>& pixels) {
  WriteWholeFile(path, EncodePng(width, height, pixels));
}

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

}  // namespace holdeq

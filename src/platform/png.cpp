#include "platform/png.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

#include "platform/rgb.h"

namespace holdeq {

void WritePng(const std::string& path, int width, int height, const std::vector<TColor>& pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::runtime_error("PNG: Bildgröße passt nicht zu den Pixeln: " + path);
  std::vector<unsigned char> rgb;
  ToRgb(pixels, rgb);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    std::string msg = image.message;
    png_image_free(&image);
    throw std::runtime_error("PNG nicht schreibbar: " + path + ": " + msg);
  }
}

std::vector<TColor> ReadPng(const std::string& path, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error("PNG nicht lesbar: " + path + ": " + image.message);
  image.format = PNG_FORMAT_RGB;  // an alpha channel is composed onto black
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    std::string msg = image.message;
    png_image_free(&image);
    throw std::runtime_error("PNG nicht lesbar: " + path + ": " + msg);
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return FromRgb(rgb.data(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

}  // namespace holdeq

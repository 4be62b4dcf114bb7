#include "tools/art/BmpFile.h"

#include <cstdint>
#include <fstream>

namespace {

class Bytes {
 public:
  void U8(std::uint32_t v) { data_.push_back(static_cast<char>(v & 0xFF)); }
  void U16(std::uint32_t v) { U8(v), U8(v >> 8); }
  void U32(std::uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  void Pad4(size_t start) {
    while ((data_.size() - start) % 4) U8(0);
  }
  size_t size() const { return data_.size(); }
  const std::string& data() const { return data_; }

 private:
  std::string data_;
};

int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

void InfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize) {
  out.U32(40);
  out.U32(static_cast<std::uint32_t>(width));
  out.U32(static_cast<std::uint32_t>(height));
  out.U16(1);
  out.U16(static_cast<std::uint32_t>(bits));
  out.U32(0);  // no compression
  out.U32(imageSize);
  out.U32(2835), out.U32(2835);  // 72 dpi
  out.U32(0), out.U32(0);
}

// Colour rows from the bottom up, blue-green-red.
void ColourRows(Bytes& out, const Canvas& canvas) {
  for (int y = canvas.height - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < canvas.width; ++x) {
      const Rgb c = canvas.At(x, y);
      out.U8(c), out.U8(c >> 8), out.U8(c >> 16);
    }
    out.Pad4(start);
  }
}

bool Save(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data().data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

bool WriteBmp(const std::string& path, const Canvas& canvas) {
  const auto imageSize = static_cast<std::uint32_t>(RowBytes(canvas.width, 24) * canvas.height);
  Bytes out;
  out.U8('B'), out.U8('M');
  out.U32(14 + 40 + imageSize);
  out.U32(0);
  out.U32(14 + 40);
  InfoHeader(out, canvas.width, canvas.height, 24, imageSize);
  ColourRows(out, canvas);
  return Save(path, out);
}

bool WriteIco(const std::string& path, const std::vector<Canvas>& sizes) {
  std::vector<Bytes> images;
  for (const Canvas& canvas : sizes) {
    Bytes image;
    const int colourBytes = RowBytes(canvas.width, 24) * canvas.height;
    const int maskBytes = RowBytes(canvas.width, 1) * canvas.height;
    InfoHeader(image, canvas.width, canvas.height * 2, 24, static_cast<std::uint32_t>(colourBytes + maskBytes));
    ColourRows(image, canvas);
    for (int y = canvas.height - 1; y >= 0; --y) {  // AND mask: 1 = transparent
      const size_t start = image.size();
      for (int x = 0; x < canvas.width; x += 8) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 8 && x + b < canvas.width; ++b) {
          if (canvas.At(x + b, y) == kWhite) bits |= 0x80u >> b;
        }
        image.U8(bits);
      }
      image.Pad4(start);
    }
    images.push_back(image);
  }
  Bytes out;
  out.U16(0), out.U16(1), out.U16(static_cast<std::uint32_t>(sizes.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    out.U8(static_cast<std::uint32_t>(sizes[i].width)), out.U8(static_cast<std::uint32_t>(sizes[i].height));
    out.U8(0), out.U8(0);     // no palette
    out.U16(1), out.U16(24);  // planes, bits
    out.U32(static_cast<std::uint32_t>(images[i].size()));
    out.U32(offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  std::string all = out.data();
  for (const Bytes& image : images) all += image.data();
  std::ofstream file(path, std::ios::binary);
  file.write(all.data(), static_cast<std::streamsize>(all.size()));
  return static_cast<bool>(file);
}

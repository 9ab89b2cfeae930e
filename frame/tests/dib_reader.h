// Reads a stored 4-bit bitmap the way a display driver would, independently
// of the code that wrote it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace frame::test {

inline std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

inline std::uint16_t read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// A bottom-up 4-bit DIB with a 16-entry palette; (x, y) counted from the top-left.
class DibReader {
 public:
  explicit DibReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  int width() const { return static_cast<int>(read32(bytes_, 4)); }
  int height() const { return static_cast<int>(read32(bytes_, 8)); }
  std::size_t stride() const { return ((static_cast<std::size_t>(width()) * 4 + 31) / 32) * 4; }
  std::size_t pixels_offset() const { return 40 + 16 * 4; }

  // The bytes of the row shown at y (y = 0 is the top of the picture).
  std::size_t row_offset(int y) const { return pixels_offset() + static_cast<std::size_t>(height() - 1 - y) * stride(); }

  int pixel(int x, int y) const {
    const std::uint8_t byte = bytes_[row_offset(y) + static_cast<std::size_t>(x) / 2];
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
};

}  // namespace frame::test

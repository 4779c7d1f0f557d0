/*
 * Reads pixels straight from the bytes of a .bmp file, without copying them. The constructor
 * checks the header and the length once, and at() relies on that: it tests nothing, so its column
 * and row must lie within the picture.
 */
#include "forms/bitmap.h"

#include <cstdint>

#include "forms/error.h"

namespace forms {
namespace {

struct HeaderField {
    std::size_t offset;
    std::size_t size;
};

constexpr HeaderField rowsOffsetField{10, 4};
constexpr HeaderField widthField{18, 4};
constexpr HeaderField heightField{22, 4};
constexpr HeaderField bitsPerPixelField{28, 2};
constexpr HeaderField compressionField{30, 4};

constexpr std::size_t bytesPerPixel = 3;

// Numbers are stored lowest byte first, so the loop starts at the last byte: 36 01 in hexadecimal
// gives 0x0136, or 310.
std::uint32_t read(std::string_view file, HeaderField field) {
    require(field.offset + field.size <= file.size(), failure::picture);
    std::uint32_t value = 0;
    for (std::size_t i = field.size; i > 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(file[field.offset + i - 1]);
    }
    return value;
}

}  // namespace

Bitmap::Bitmap(std::string_view file)
    : width_(static_cast<int>(read(file, widthField))),
      height_(static_cast<int>(read(file, heightField))) {
    const std::size_t rowsOffset = read(file, rowsOffsetField);
    // The signs are tested before the length, as a negative width would become a huge size_t.
    // Files with a negative height, which store the top row first, are refused here.
    require(file.starts_with("BM") && read(file, bitsPerPixelField) == 8 * bytesPerPixel &&
                read(file, compressionField) == 0 && width_ > 0 && height_ > 0 &&
                rowsOffset + rowSize() * static_cast<std::size_t>(height_) <= file.size(),
            failure::picture);
    rows_ = file.substr(rowsOffset);
}

Colour Bitmap::at(int column, int row) const {
    // The file holds the bottom row first, and each pixel as blue, green, red.
    const std::size_t start = static_cast<std::size_t>(height_ - 1 - row) * rowSize() +
                              static_cast<std::size_t>(column) * bytesPerPixel;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(rows_[start + i]); };
    return {.red = byte(2), .green = byte(1), .blue = byte(0)};
}

std::size_t Bitmap::rowSize() const {
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    return (static_cast<std::size_t>(width_) * bytesPerPixel + 3) / 4 * 4;
}

}  // namespace forms

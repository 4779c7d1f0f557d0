/*
 * Builds .bmp and .ico files in memory as byte strings. Both formats share the 40-byte info
 * header, store numbers with the lowest byte first and rows from the bottom up, and pad rows to
 * four bytes. Sizes and offsets are taken from the strings already built, so pixel data is made
 * before the headers that describe it.
 */
#include "tools/image_files.h"

namespace tools {
namespace {

constexpr std::size_t infoHeaderSize = 40;

// Writes the lowest byte first: 395 is 0x018B and becomes 8B 01 00 00 in four bytes. Higher bytes
// that do not fit are dropped.
template <int bytes>
std::string littleEndian(auto value) {
    std::string result;
    for (int i = 0; i < bytes; ++i) {
        result += static_cast<char>(value >> (8 * i));
    }
    return result;
}

std::string infoHeader(int width, int height, int bitsPerPixel) {
    std::string header = littleEndian<4>(infoHeaderSize) + littleEndian<4>(width) +
                         littleEndian<4>(height) + littleEndian<2>(1) +
                         littleEndian<2>(bitsPerPixel);
    header.resize(infoHeaderSize);  // No compression, resolution or palette.
    return header;
}

// Rounds the whole string up, which pads just the last row because earlier ones are already
// multiples of 4. A row of 395 pixels takes 1185 bytes and becomes 1188.
void padRow(std::string& rows) {
    rows.resize((rows.size() + 3) / 4 * 4);
}

std::string iconImage(int size, std::uint32_t (*pixelAt)(int, int, int)) {
    std::string colours;
    std::string mask;
    for (int row = size - 1; row >= 0; --row) {
        unsigned transparent = 0;
        for (int column = 0; column < size; ++column) {
            const std::uint32_t pixel = pixelAt(size, column, row);
            colours += littleEndian<4>(pixel);
            // A set mask bit marks a transparent pixel, the leftmost in the highest bit. Older
            // bits fall away in the cast to char, so a byte is written after each eighth column
            // and the size must be a multiple of 8.
            transparent = transparent << 1 | (pixel >> 24 == 0 ? 1 : 0);
            if (column % 8 == 7) {
                mask += static_cast<char>(transparent);
            }
        }
        padRow(mask);
    }
    return infoHeader(size, 2 * size, 32) + colours + mask;  // The height counts the mask too.
}

}  // namespace

std::string bitmapFile(int width, int height, std::span<const std::uint8_t> greys) {
    const auto rowLength = static_cast<std::size_t>(width);
    std::string rows;
    // Takes rows off the end, so greys must hold a whole number of rows.
    for (; !greys.empty(); greys = greys.first(greys.size() - rowLength)) {
        for (const std::uint8_t grey : greys.last(rowLength)) {
            rows.append(3, static_cast<char>(grey));
        }
        padRow(rows);
    }
    constexpr std::size_t rowsOffset = 14 + infoHeaderSize;
    return "BM" + littleEndian<4>(rowsOffset + rows.size()) + littleEndian<4>(0) +
           littleEndian<4>(rowsOffset) + infoHeader(width, height, 24) + rows;
}

std::string iconFile(const std::vector<int>& sizes,
                     std::uint32_t (*pixelAt)(int size, int column, int row)) {
    std::string directory = littleEndian<2>(0) + littleEndian<2>(1) + littleEndian<2>(sizes.size());
    // The images follow 6 bytes of header and 16 per entry, so with three sizes the first begins
    // at 54.
    const std::size_t imagesOffset = directory.size() + 16 * sizes.size();
    std::string images;
    for (const int size : sizes) {
        const std::string image = iconImage(size, pixelAt);
        // The size has one byte here, where the format reads 0 as 256.
        directory += littleEndian<1>(size) + littleEndian<1>(size) + littleEndian<2>(0) +
                     littleEndian<2>(1) + littleEndian<2>(32) + littleEndian<4>(image.size()) +
                     littleEndian<4>(imagesOffset + images.size());
        images += image;
    }
    return directory + images;
}

}  // namespace tools

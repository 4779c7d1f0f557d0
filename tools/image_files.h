#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tools {

/// The bytes of a 24-bit .bmp file with these grey levels, given row by row from the top.
std::string bitmapFile(int width, int height, std::span<const std::uint8_t> greys);

/// The bytes of an .ico file with a square image for each size. `pixelAt` gives 0xAARRGGBB.
std::string iconFile(const std::vector<int>& sizes,
                     std::uint32_t (*pixelAt)(int size, int column, int row));

}  // namespace tools

/*
 * Stores pictures as rows of 0xRRGGBB pixels and finds the ink in them. Reading outside the image
 * gives the background and writing there does nothing, so callers may pass areas that reach over
 * the edge. clear() and ink() rely on this, as they go through at() and set() for each pixel.
 */
#include "tests/image.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

#include "forms/bitmap.h"

namespace {

std::size_t indexOf(int column, int row, int width) {
    const int index = row * width + column;
    return static_cast<std::size_t>(index);
}

bool contains(const Image& image, int column, int row) {
    return column >= 0 && column < image.width && row >= 0 && row < image.height;
}

}  // namespace

// The index just past the last row is also the number of pixels: 480 by 40 gives 19200.
Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(indexOf(0, rows, columns), background) {}

std::uint32_t Image::at(int column, int row) const {
    return contains(*this, column, row) ? pixels[indexOf(column, row, width)] : background;
}

int Image::grey(int column, int row) const {
    // Green stands for the grey, which is exact where all channels are equal. A pure dark blue
    // such as 0x000080 counts as black.
    return static_cast<int>(at(column, row) >> 8 & 0xFF);
}

void Image::set(int column, int row, std::uint32_t colour) {
    if (contains(*this, column, row)) {
        pixels[indexOf(column, row, width)] = colour;
    }
}

void Image::clear(Rect area) {
    forEachPixel(area, [this](int column, int row) { set(column, row, background); });
}

Rect Image::ink(Rect area, int lightest) const {
    // These starting values give way to the first ink pixel. Where there is none, right stays -1
    // and the result is an empty Rect.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
    forEachPixel(area, [&](int column, int row) {
        if (grey(column, row) <= lightest) {
            left = std::min(left, column);
            top = std::min(top, row);
            right = std::max(right, column);
            // Taking the latest row without a comparison relies on forEachPixel() going through
            // the rows from top to bottom.
            bottom = row;
        }
    });
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an exception.
    return {std::istreambuf_iterator<char>(file), {}};
}

Image questionPicture(int question) {
    const std::string file = readFile(ASSETS "/question" + std::to_string(question) + ".bmp");
    const forms::Bitmap bitmap(file);
    Image image(bitmap.width(), bitmap.height());
    forEachPixel({0, 0, image.width, image.height}, [&](int column, int row) {
        const auto [red, green, blue] = bitmap.at(column, row);
        image.set(column, row, static_cast<std::uint32_t>(red << 16 | green << 8 | blue));
    });
    return image;
}

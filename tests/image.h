#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/geometry.h"

using Rect = forms::PixelRect;

/// A picture or a screenshot. Pixels are 0xRRGGBB; outside the image there is only background.
struct Image {
    static constexpr std::uint32_t background = 0xDDDDDD;

    Image() = default;
    Image(int columns, int rows);

    [[nodiscard]] std::uint32_t at(int column, int row) const;
    [[nodiscard]] int grey(int column, int row) const;
    void set(int column, int row, std::uint32_t colour);
    void clear(Rect area);

    /// The smallest rectangle around the pixels of `area` that are this grey or darker.
    [[nodiscard]] Rect ink(Rect area, int lightest = 154) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

std::string readFile(const std::string& path);

/// The committed picture of a question, counted from 1.
Image questionPicture(int question);

constexpr int lastColumn(Rect rect) {
    return rect.left + rect.width - 1;
}

constexpr int lastRow(Rect rect) {
    return rect.top + rect.height - 1;
}

void forEachPixel(Rect area, const auto& visit) {
    for (int row = area.top; row <= lastRow(area); ++row) {
        for (int column = area.left; column <= lastColumn(area); ++column) {
            visit(column, row);
        }
    }
}

#pragma once

#include <cstddef>
#include <string_view>

#include "forms/style.h"

namespace forms {

/// A view of the bytes of an uncompressed 24-bit .bmp file, which must outlive it.
class Bitmap {
public:
    explicit Bitmap(std::string_view file);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    /// Rows count from the top.
    [[nodiscard]] Colour at(int column, int row) const;

private:
    [[nodiscard]] std::size_t rowSize() const;

    int width_;
    int height_;
    std::string_view rows_;
};

}  // namespace forms

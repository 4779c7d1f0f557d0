#pragma once

#include <cstdint>
#include <string_view>

#include "forms/geometry.h"

namespace forms {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

/// The background of every window and control.
inline constexpr Colour background{0xDD, 0xDD, 0xDD};

enum class TextColour { black, systemWindowText };

enum class Weight { regular = 400, bold = 700 };

/// Always with the Cyrillic character set; where the family is missing, a serif stands in.
struct Font {
    std::string_view family;
    double points;
    Weight weight;

    [[nodiscard]] constexpr int pixelSize() const {
        constexpr int twipsPerPoint = 20;
        return toPixels(static_cast<int>(points * twipsPerPoint));
    }
};

}  // namespace forms

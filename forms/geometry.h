#pragma once

namespace forms {

// Layouts are in twips and back ends work in pixels; the types keep the two apart.

struct TwipPoint {
    int left;
    int top;
};

struct TwipSize {
    int width;
    int height;
};

struct TwipRect {
    TwipPoint place;
    TwipSize size;
};

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

/// The scale ignores the screen's dpi: pictures are shown pixel for pixel, and the controls over
/// them must keep in step.
constexpr int toPixels(int twips) {
    constexpr int twipsPerPixel = 15;
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr PixelRect toPixels(const TwipRect& rect) {
    return {toPixels(rect.place.left), toPixels(rect.place.top), toPixels(rect.size.width),
            toPixels(rect.size.height)};
}

constexpr PixelRect centred(int width, int height, const PixelRect& area) {
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width,
            height};
}

}  // namespace forms

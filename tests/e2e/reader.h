#pragma once

#include <string>
#include <vector>

#include "tests/image.h"

struct Typeface {
    std::string file;
    unsigned pixelSize;
};

inline const Typeface captionFont{LIBERATION_FONTS "/LiberationSerif-Regular.ttf", 19};
inline const Typeface largeFont{LIBERATION_FONTS "/LiberationSerif-Bold.ttf", 27};

/// How much `area` looks like the text, up to 1 for the very same.
double likeness(const Image& image, Rect area, const Typeface& typeface, const std::string& text);

/// Reads a line off a screenshot: gives the candidate that `area` shows in this typeface, "" for
/// a blank area, and "(illegible)" for anything else.
std::string readText(const Image& image, Rect area, const Typeface& typeface,
                     const std::vector<std::string>& candidates);

#pragma once

#include <string_view>

#include "forms/geometry.h"
#include "forms/style.h"

namespace forms {

// What is stored of a window and of each kind of control. Texts are UTF-8. Labels never take the
// focus, so they have no place in the tab order.

struct FormLayout {
    std::string_view caption;
    TwipSize clientArea;
};

struct PictureBoxLayout {
    TwipRect bounds;
    std::string_view bitmapFile;  ///< The file's bytes, not its name.
    int tabIndex;
};

struct OptionButtonLayout {
    TwipRect bounds;
    std::string_view caption;  ///< A name only: the button shows nothing but its circle.
    int tabIndex;
};

struct CommandButtonLayout {
    TwipRect bounds;
    std::string_view caption;
    Font font;
    int tabIndex;
};

struct LabelLayout {
    TwipRect bounds;
    std::string_view text;
    Font font;
    TextColour colour;
};

}  // namespace forms

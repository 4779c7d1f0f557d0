#pragma once

#include <array>
#include <ostream>
#include <string>

#include "tests/e2e/desktop.h"

/// What a pupil sees of the quiz.
struct Scene {
    std::string title;
    std::string focus = "button";  ///< "button", "option 1" and so on, or "" where none shows.
    int selected = 0;              ///< The option, from 1, or 0 for none.
    std::string label{};           ///< The feedback or the mark.
    std::string flaws{};           ///< Whatever is out of place.

    bool operator==(const Scene&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Scene& scene);
};

/// Where a window's controls belong, in pixels of its client area.
struct Places {
    int width;
    int height;
    Rect picture;
    std::array<Rect, 3> options;
    Rect label;
    Rect button;
};

Places placesOf(const std::string& title);

/// Looks at the active window, which is to be the only one. `grown` is how much it was enlarged.
Scene lookAtQuiz(Desktop& desktop, int grown = 0);

/// Tabs from the push button to an option, selects it and tabs on to the button.
void selectWithKeys(Desktop& desktop, int option);

constexpr Rect inset(Rect rect, int margin) {
    return {rect.left + margin, rect.top + margin, rect.width - 2 * margin,
            rect.height - 2 * margin};
}

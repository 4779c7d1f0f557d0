#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/backend.h"

/// A back end without a screen. When the event loop runs out of work it returns, so a test can
/// send an event, run the loop and look at what came of it.
namespace fake {

struct Control {
    std::string text;
    bool selected = false;
};

struct Window {
    std::string caption;
    forms::backend::Listener& listener;
    std::vector<Control> controls{};
    forms::backend::ControlId focus = 0;
    std::string lastLabelText{};
    forms::PixelRect lastLabelBounds{};

    [[nodiscard]] forms::backend::ControlId find(std::string_view text) const;
    void click(std::string_view text) const { listener.clicked(find(text)); }
};

struct Platform {
    std::vector<Window*> shown;
    /// "show 2", "hide 1", "label ?" and the like, in order.
    std::vector<std::string> log;
    /// Called for each window to be created, and free to throw.
    std::function<void(std::string_view caption)> onCreate;
    /// Replaces the return from the event loop.
    std::function<void()> onIdle;
    /// Stands still unless a test moves it.
    forms::backend::Seconds time{};
};

inline Platform platform;

inline constexpr int characterWidth = 14;

}  // namespace fake

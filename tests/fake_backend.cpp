/*
 * Implements the back end in memory, with the global fake::platform as the meeting point between
 * tests and library. Each FakeWindow keeps its controls in a fake::Window and logs what happens to
 * it. A control's id is its index in the order of adding, which is how click() can turn a text
 * into an id for the listener.
 */
#include "tests/fake_backend.h"

#include <algorithm>

#include "forms/event_loop.h"

using fake::platform;

// The first match wins among equal texts, such as several labels. An unknown text gives
// controls.size(), which is no control's id.
forms::backend::ControlId fake::Window::find(std::string_view text) const {
    return static_cast<std::size_t>(std::ranges::find(controls, text, &Control::text) -
                                    controls.begin());
}

namespace forms::backend {
namespace {

class FakeWindow final : public Window {
public:
    FakeWindow(std::string_view caption, Listener& listener)
        : state_{.caption = std::string(caption), .listener = listener} {}

    // The address must leave the shown list before state_ is destroyed. A window that was never
    // shown is logged as hidden all the same.
    ~FakeWindow() override {
        std::erase(platform.shown, &state_);
        platform.log.push_back("hide " + state_.caption);
    }

    void addPictureBox(PixelRect, const Bitmap&) override { add("picture"); }
    void addOptionButton(PixelRect, std::string_view caption) override { add(caption); }
    void addCommandButton(PixelRect, std::string_view text, const Font&) override { add(text); }
    void addLabel(const Font&, TextColour) override { add("label"); }

    // Keeps only the latest text and bounds, whichever label they were for; earlier texts remain
    // in the log.
    void setLabel(ControlId, PixelRect bounds, std::string_view text) override {
        state_.lastLabelText = text;
        state_.lastLabelBounds = bounds;
        platform.log.push_back("label " + state_.lastLabelText);
    }

    void setSelected(ControlId option, bool selected) override {
        state_.controls.at(option).selected = selected;
    }

    void setFocus(ControlId control) override { state_.focus = control; }

    void show() override {
        platform.shown.push_back(&state_);
        platform.log.push_back("show " + state_.caption);
    }

private:
    void add(std::string_view text) { state_.controls.push_back({.text = std::string(text)}); }

    fake::Window state_;
};

}  // namespace

void start() {}

PixelRect mainScreen() {
    return {0, 0, 1024, 768};
}

int textWidth(std::string_view text, const Font&) {
    // Counts bytes, so a Cyrillic letter in UTF-8 is as wide as two Latin ones.
    return fake::characterWidth * static_cast<int>(text.size());
}

std::unique_ptr<Window> createWindow(std::string_view caption, PixelRect, const Window*,
                                     Listener& listener) {
    if (platform.onCreate) {
        // The hook runs before the window exists, so if it throws, neither the log nor the shown
        // list changes.
        platform.onCreate(caption);
    }
    return std::make_unique<FakeWindow>(caption, listener);
}

Seconds monotonicTime() {
    return platform.time;
}

void waitForEvents() {
    if (platform.onIdle) {
        platform.onIdle();
    } else {
        // With nobody to send further events, the loop has to end here or it would wait forever.
        endRun();
    }
}

void reportWithoutWindow(const char* text) noexcept {
    platform.log.push_back(std::string("without a window: ") + text);
}

}  // namespace forms::backend

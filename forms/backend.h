#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

#include "forms/bitmap.h"
#include "forms/geometry.h"
#include "forms/style.h"

/// All that the run time needs of a platform. A back end makes native controls and passes events
/// up; what an event means, for the focus and the selection too, is decided above it.
namespace forms::backend {

/// The controls of a window are numbered from 0 as they are added.
using ControlId = std::size_t;

using Seconds = std::chrono::duration<double>;

enum class Key { tab, backTab, space, enter, leftOrUp, rightOrDown };

/// Called from inside the toolkit, so it only takes note and never throws.
class Listener {
public:
    virtual void mouseDown(ControlId button) noexcept = 0;
    virtual void clicked(ControlId button) noexcept = 0;
    /// `repeated`: the key has stayed down since its last report, to whichever window.
    virtual void keyDown(Key key, bool repeated) noexcept = 0;
    virtual void closeRequested() noexcept = 0;

protected:
    ~Listener() = default;
};

/// A resizable top-level window whose controls stay put. It leaves the screen when destroyed.
class Window {
public:
    virtual ~Window() = default;

    // Each control goes behind those added before it.
    virtual void addPictureBox(PixelRect bounds, const Bitmap& picture) = 0;
    virtual void addOptionButton(PixelRect bounds, std::string_view caption) = 0;
    virtual void addCommandButton(PixelRect bounds, std::string_view caption, const Font& font) = 0;
    virtual void addLabel(const Font& font, TextColour colour) = 0;

    /// The text is centred along the top of `bounds`.
    virtual void setLabel(ControlId label, PixelRect bounds, std::string_view text) = 0;
    virtual void setSelected(ControlId option, bool selected) = 0;
    virtual void setFocus(ControlId control) = 0;

    /// Returns once the window is on the screen, in front.
    virtual void show() = 0;
};

/// Comes before everything below.
void start();

PixelRect mainScreen();
int textWidth(std::string_view text, const Font& font);

/// `clientArea` is in screen pixels. A window with an `owner` stays in front of it.
std::unique_ptr<Window> createWindow(std::string_view caption, PixelRect clientArea,
                                     const Window* owner, Listener& listener);

/// Reads a clock that nobody can set. MinGW's steady_clock is not one: it is the time of day.
Seconds monotonicTime();

/// Sleeps until there are events, and handles at least one.
void waitForEvents();

/// The last resort, for when no window can be opened. Needs no start().
void reportWithoutWindow(const char* text) noexcept;

}  // namespace forms::backend

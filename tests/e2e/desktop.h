#pragma once

#include <X11/keysym.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/image.h"

// Xlib's own header has macros that clash with GoogleTest.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier)

/// A virtual screen with a window manager, and the eyes and hands of the person in front of it.
/// It sets DISPLAY for the processes started afterwards.
class Desktop {
public:
    using WindowId = unsigned long;
    using KeySymbol = unsigned long;

    static constexpr int width = 1024;
    static constexpr int height = 768;

    Desktop();
    ~Desktop();

    /// All top-level windows, from back to front.
    std::vector<WindowId> windows();
    /// The window with the keyboard, or 0.
    WindowId active();
    std::string title(WindowId window);
    Rect clientArea(WindowId window);
    /// What the screen shows there, whichever window is in front.
    Image look(Rect area);

    void moveMouse(int x, int y);
    void mouseButton(bool down, unsigned button = 1);
    void key(KeySymbol symbol, bool down);
    void tap(KeySymbol symbol);
    /// Waits while a held key repeats into `window`.
    bool awaitKeyRepeats(WindowId window, int count);

    void resize(WindowId window, int columns, int rows);
    /// Gives false if the window would not minimise.
    bool minimiseAndRestore(WindowId window);
    /// As the title bar's button does.
    void close(WindowId window);

private:
    std::string property(WindowId window, const char* name);
    std::vector<WindowId> windowList(const char* name);
    void askWindowManager(WindowId window, const char* request);

    std::optional<Process> server_;
    std::optional<Process> windowManager_;
    _XDisplay* display_ = nullptr;
};

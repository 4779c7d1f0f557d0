/*
 * Drives a private X server for the tests. The constructor starts Xvfb, connects to it, and then
 * starts Openbox on the same display. Input is sent through XTest, pictures are read from the root
 * window, and questions about windows go through properties that the window manager keeps. Calls
 * that change something end in `XSync`, so the server has handled the request on return, though
 * the program under test may not have reacted yet; callers wait for that with `eventually`.
 */
#include "tests/e2e/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

Desktop::Desktop() {
    // Xvfb picks a free display and writes its number to the pipe once it is ready.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const std::string size = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                             "-screen", "0", size, "-noreset"});
    ::close(ends[1]);
    std::string name = ":";
    // Reads up to the newline, so "99" gives ":99". The parent's copy of the writing end is closed
    // by now, so if Xvfb dies the read meets the end of the pipe instead of waiting forever.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        name += digit;
    }
    ::close(ends[0]);
    // Set before Openbox starts, because child processes inherit it.
    setenv("DISPLAY", name.c_str(), 1);
    display_ = XOpenDisplay(name.c_str());
    if (display_ == nullptr) {
        throw std::runtime_error("Xvfb did not start: " + server_->errors());
    }
    // Windows vanish while they are looked at; the callers look again.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    // Openbox runs its start-up command once it manages windows, which is later than it says so.
    windowManager_.emplace(std::vector<std::string>{"openbox", "--config-file", OPENBOX_SETTINGS,
                                                    "--startup", "sh -c 'echo ready >&2'"});
    if (!eventually([this] { return windowManager_->errors().ends_with("ready\n"); })) {
        throw std::runtime_error("Openbox did not start: " + windowManager_->errors());
    }
}

// The connection closes before the members go; these are destroyed in reverse order, the window
// manager before its server.
Desktop::~Desktop() {
    XCloseDisplay(display_);
}

std::vector<Desktop::WindowId> Desktop::windows() {
    return windowList("_NET_CLIENT_LIST_STACKING");
}

Desktop::WindowId Desktop::active() {
    const std::vector<WindowId> list = windowList("_NET_ACTIVE_WINDOW");
    return list.empty() ? 0 : list.front();
}

std::string Desktop::title(WindowId window) {
    return property(window, "_NET_WM_NAME");
}

Rect Desktop::clientArea(WindowId window) {
    XWindowAttributes attributes{};
    Rect area{};
    Window child = 0;
    // A window manager may put the window inside a frame, so its own x and y would be relative to
    // that frame. Translating its corner (0, 0) to the root gives the place on the screen. A
    // window that has vanished gives an empty area.
    if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
        XTranslateCoordinates(display_, window, attributes.root, 0, 0, &area.left, &area.top,
                              &child) != 0) {
        area.width = attributes.width;
        area.height = attributes.height;
    }
    return area;
}

Image Desktop::look(Rect area) {
    Image image(area.width, area.height);
    // X refuses an image without width or height, so an empty area ends here.
    if (image.pixels.empty()) {
        return image;
    }
    if (XImage* shot = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top,
                                 static_cast<unsigned>(area.width),
                                 static_cast<unsigned>(area.height), AllPlanes, ZPixmap)) {
        forEachPixel({0, 0, area.width, area.height}, [&](int column, int row) {
            // Keeps the 24 colour bits and drops whatever lies above them.
            image.set(column, row, XGetPixel(shot, column, row) & 0xFFFFFF);
        });
        XDestroyImage(shot);
    }
    return image;
}

void Desktop::moveMouse(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
}

void Desktop::mouseButton(bool down, unsigned button) {
    XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void Desktop::key(KeySymbol symbol, bool down) {
    // Only the key itself is sent, without modifiers; for Shift+Tab the caller must hold Shift.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down ? True : False,
                      CurrentTime);
    XSync(display_, False);
}

void Desktop::tap(KeySymbol symbol) {
    key(symbol, true);
    key(symbol, false);
}

bool Desktop::awaitKeyRepeats(WindowId window, int count) {
    XSelectInput(display_, window, KeyPressMask);
    const bool repeated = eventually([&] {
        // Drains the presses that have arrived without blocking, so `count` can fall below zero.
        for (XEvent event{}; XCheckWindowEvent(display_, window, KeyPressMask, &event) != 0;) {
            --count;
        }
        return count <= 0;
    });
    XSelectInput(display_, window, NoEventMask);
    return repeated;
}

void Desktop::resize(WindowId window, int columns, int rows) {
    XResizeWindow(display_, window, static_cast<unsigned>(columns), static_cast<unsigned>(rows));
    XSync(display_, False);
}

bool Desktop::minimiseAndRestore(WindowId window) {
    XIconifyWindow(display_, window, DefaultScreen(display_));
    // Being unmapped is not enough: the window must also have lost the keyboard, or the request
    // below could come too early.
    const bool minimised = eventually([&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state != IsViewable && active() != window;
    });
    // Activating a minimised window restores it. The result tells only of the minimising, so
    // callers wait for the restored window themselves.
    askWindowManager(window, "_NET_ACTIVE_WINDOW");
    return minimised;
}

void Desktop::close(WindowId window) {
    askWindowManager(window, "_NET_CLOSE_WINDOW");
}

std::string Desktop::property(WindowId window, const char* name) {
    Atom type = 0;
    int bits = 0;
    unsigned long count = 0;
    unsigned long unread = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so at most 4096 bytes of a property are read.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1024, False,
                           AnyPropertyType, &type, &bits, &count, &unread, &data) != Success ||
        data == nullptr) {
        return {};
    }
    // Xlib hands over 32-bit items as longs.
    std::string bytes(reinterpret_cast<char*>(data), count * (bits == 32 ? sizeof(long) : 1));
    XFree(data);
    return bytes;
}

std::vector<Desktop::WindowId> Desktop::windowList(const char* name) {
    const std::string bytes = property(DefaultRootWindow(display_), name);
    // Three windows on a 64-bit system arrive as 24 bytes and give three ids; an absent property
    // gives an empty list.
    std::vector<WindowId> list(bytes.size() / sizeof(WindowId));
    bytes.copy(reinterpret_cast<char*>(list.data()), bytes.size());
    return list;
}

void Desktop::askWindowManager(WindowId window, const char* request) {
    constexpr long fromTheUser = 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, request, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = fromTheUser;
    // The request goes to the root window with these masks because that is where a window manager
    // listens.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display_, False);
}

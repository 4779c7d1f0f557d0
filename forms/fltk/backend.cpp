#include "forms/backend.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <poll.h>

#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "forms/error.h"
#include "forms/event_loop.h"
#include "forms/fltk/fonts.h"
#include "forms/fltk/widgets.h"

namespace forms::backend {
namespace {

/// Waits for the window manager without handling any event. It may have its reasons to keep a
/// window off the screen, so the wait has a limit.
void awaitMapping(::Window window) {
    constexpr int stepMilliseconds = 5;
    constexpr int steps = 200;
    for (int step = 0; step < steps; ++step) {
        XWindowAttributes attributes{};
        require(XGetWindowAttributes(fl_display, window, &attributes), failure::window);
        if (attributes.map_state == IsViewable) {
            return;
        }
        pollfd connection{.fd = ConnectionNumber(fl_display), .events = POLLIN, .revents = 0};
        poll(&connection, 1, stepMilliseconds);
    }
}

class FltkWindow final : public Window {
public:
    FltkWindow(std::string_view caption, PixelRect area, bool owned, Listener& listener)
        : native_(area.left, area.top, area.width, area.height), listener_(listener) {
        native_.end();
        native_.copy_label(std::string(caption).c_str());
        native_.xclass("quiz");
        // With no resizable() child, this lets the window resize around controls that stay put.
        native_.size_range(1, 1);
        native_.callback([](Fl_Widget*, void* to) { static_cast<Listener*>(to)->closeRequested(); },
                         &listener);
        if (owned) {
            native_.set_non_modal();
        }
    }

    void addPictureBox(PixelRect bounds, const Bitmap& picture) override {
        add<fltk::PictureBox>(bounds, picture);
    }

    void addOptionButton(PixelRect bounds, std::string_view /*caption*/) override {
        add<fltk::OptionButton>(bounds, widgets_.size(), listener_);
    }

    void addCommandButton(PixelRect bounds, std::string_view caption, const Font& font) override {
        fltk::Widget& button = add<fltk::CommandButton>(bounds, widgets_.size(), listener_);
        button.setFont(font);
        button.setText(caption);
    }

    void addLabel(const Font& font, TextColour colour) override {
        add<fltk::Label>(colour).setFont(font);
    }

    void setLabel(ControlId label, PixelRect bounds, std::string_view text) override {
        widgets_.at(label)->resize(bounds.left, bounds.top, bounds.width, bounds.height);
        widgets_.at(label)->setText(text);
        native_.redraw();
    }

    void setSelected(ControlId option, bool selected) override {
        widgets_.at(option)->setSelected(selected);
    }

    void setFocus(ControlId control) override {
        for (const auto& widget : widgets_) {
            widget->setFocused(widget == widgets_.at(control));
        }
    }

    void show() override {
        native_.show();
        awaitMapping(fl_xid(&native_));
    }

private:
    template <typename Kind>
    fltk::Widget& add(auto&&... arguments) {
        fltk::Widget& widget = *widgets_.emplace_back(std::make_unique<Kind>(arguments...));
        native_.insert(widget, 0);  // FLTK draws its children from back to front.
        return widget;
    }

    Fl_Double_Window native_;
    Listener& listener_;
    std::vector<std::unique_ptr<fltk::Widget>> widgets_;
};

std::optional<Key> keyOf(XKeyEvent& event) {
    if ((event.state & Mod1Mask) != 0) {
        return std::nullopt;  // With Alt, a key is meant for the window manager.
    }
    KeySym symbol = NoSymbol;
    XLookupString(&event, nullptr, 0, &symbol, nullptr);
    switch (symbol) {
        case XK_Tab:
        case XK_ISO_Left_Tab:
            return (event.state & ShiftMask) != 0 ? Key::backTab : Key::tab;
        case XK_space:
            return Key::space;
        case XK_Return:
        case XK_KP_Enter:
            return Key::enter;
        case XK_Left:
        case XK_KP_Left:
        case XK_Up:
        case XK_KP_Up:
            return Key::leftOrUp;
        case XK_Right:
        case XK_KP_Right:
        case XK_Down:
        case XK_KP_Down:
            return Key::rightOrDown;
        default:
            return std::nullopt;
    }
}

/// Takes the keyboard away from FLTK, which would move the focus by its own rules, close a window
/// on Escape and pass a held key off as many presses. Gives 1 for an event that FLTK is not to see.
int filterKeyboard(void* xevent, void* /*data*/) noexcept {
    static std::bitset<256> held;
    XEvent& event = *static_cast<XEvent*>(xevent);
    switch (event.type) {
        case KeyPress: {
            const Fl_Window* window = fl_find(event.xkey.window);
            const std::optional<Key> key = keyOf(event.xkey);
            if (window != nullptr && key) {
                static_cast<Listener*>(window->user_data())
                    ->keyDown(*key, held[event.xkey.keycode]);
            }
            held[event.xkey.keycode] = true;
            return 1;
        }
        case KeyRelease:
            held[event.xkey.keycode] = false;
            return 1;
        case KeymapNotify:
            // Comes with the focus, and makes up for the keys that moved while it was elsewhere.
            for (std::size_t code = 8; code < held.size(); ++code) {
                held[code] = (event.xkeymap.key_vector[code / 8] >> (code % 8) & 1) != 0;
            }
            return 0;
        default:
            return 0;
    }
}

/// For the failures after which neither Xlib nor FLTK can go on.
[[noreturn]] void giveUp(const char* text) {
    reportWithoutWindow(text);
    std::_Exit(EXIT_FAILURE);
}

void onFatalError(const char* /*englishFormat*/, ...) {
    giveUp(failure::unexpected);
}

}  // namespace

void start() {
    Display* display = require(XOpenDisplay(nullptr), failure::display);
    XSetErrorHandler([](Display*, XErrorEvent*) noexcept {
        shielded([] { throw Error(failure::window); });
        return 0;
    });
    XSetIOErrorHandler([](Display*) -> int { giveUp(failure::display); });
    Fl::fatal = onFatalError;
    fl_open_display(display);

    // Otherwise a held key arrives as pairs of release and press.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    Fl::add_system_handler(filterKeyboard, nullptr);

    Fl::get_system_colors();
    Fl::background(background.red, background.green, background.blue);
}

PixelRect mainScreen() {
    PixelRect screen{};
    Fl::screen_xywh(screen.left, screen.top, screen.width, screen.height, 0);
    return screen;
}

int textWidth(std::string_view text, const Font& font) {
    fl_font(fltk::faceOf(font), font.pixelSize());
    return static_cast<int>(fl_width(text.data(), static_cast<int>(text.size())));
}

std::unique_ptr<Window> createWindow(std::string_view caption, PixelRect clientArea,
                                     const Window* owner, Listener& listener) {
    return std::make_unique<FltkWindow>(caption, clientArea, owner != nullptr, listener);
}

Seconds monotonicTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void waitForEvents() {
    Fl::wait();
}

void reportWithoutWindow(const char* text) noexcept {
    std::fprintf(stderr, "%s\n", text);
}

}  // namespace forms::backend

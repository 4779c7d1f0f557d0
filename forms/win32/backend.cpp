#include "forms/backend.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "forms/error.h"
#include "forms/event_loop.h"
#include "forms/win32/painting.h"
#include "forms/win32/resources.h"

namespace forms::backend {
namespace {

using win32::toUtf16;

constexpr const wchar_t* windowClass = L"Form";
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr WORD iconResource = 1;

/// Messages carry their pointers and handles as numbers.
template <typename Pointer>
Pointer as(auto number) {
    return reinterpret_cast<Pointer>(number);  // NOLINT(performance-no-int-to-ptr)
}

std::optional<Key> keyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_TAB:
            return GetKeyState(VK_SHIFT) < 0 ? Key::backTab : Key::tab;
        case VK_SPACE:
            return Key::space;
        case VK_RETURN:
            return Key::enter;
        case VK_LEFT:
        case VK_UP:
            return Key::leftOrUp;
        case VK_RIGHT:
        case VK_DOWN:
            return Key::rightOrDown;
        default:
            return std::nullopt;
    }
}

class Win32Window final : public Window {
public:
    Win32Window(std::string_view caption, PixelRect area, const Win32Window* owner,
                Listener& listener)
        : listener_(listener) {
        RECT frame{area.left, area.top, area.left + area.width, area.top + area.height};
        require(AdjustWindowRect(&frame, windowStyle, FALSE), failure::window);
        // WS_EX_APPWINDOW: an owned window too is one to switch to, and so is given the keyboard.
        handle_.reset(
            require(CreateWindowExW(WS_EX_APPWINDOW, windowClass, toUtf16(caption).c_str(),
                                    windowStyle, frame.left, frame.top, frame.right - frame.left,
                                    frame.bottom - frame.top,
                                    owner != nullptr ? owner->handle_.get() : nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr),
                    failure::window));
        SetWindowLongPtrW(handle_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        require(of(handle_.get()) == this, failure::window);
    }

    ~Win32Window() override {
        // The messages that destruction sends must not reach this object.
        SetWindowLongPtrW(handle_.get(), GWLP_USERDATA, 0);
    }

    void addPictureBox(PixelRect bounds, const Bitmap& picture) override {
        add(WC_STATICW, SS_OWNERDRAW, bounds, "").picture.emplace(picture);
    }

    void addOptionButton(PixelRect bounds, std::string_view caption) override {
        // Not BS_AUTORADIOBUTTON: which one is selected is decided above.
        add(WC_BUTTONW, BS_RADIOBUTTON, bounds, caption).isOption = true;
    }

    void addCommandButton(PixelRect bounds, std::string_view caption, const Font& font) override {
        add(WC_BUTTONW, BS_PUSHBUTTON, bounds, caption).setFont(font);
    }

    void addLabel(const Font& font, TextColour colour) override {
        Control& label = add(WC_STATICW, SS_CENTER | SS_NOPREFIX, {}, "");
        label.setFont(font);
        label.colour = colour;
    }

    void setLabel(ControlId label, PixelRect bounds, std::string_view text) override {
        HWND handle = controls_.at(label).handle;
        require(MoveWindow(handle, bounds.left, bounds.top, bounds.width, bounds.height, TRUE),
                failure::window);
        require(SetWindowTextW(handle, toUtf16(text).c_str()), failure::window);
    }

    void setSelected(ControlId option, bool selected) override {
        SendMessageW(controls_.at(option).handle, BM_SETCHECK,
                     selected ? BST_CHECKED : BST_UNCHECKED, 0);
    }

    void setFocus(ControlId control) override {
        focus_ = controls_.at(control).handle;
        applyFocus();
    }

    void show() override {
        // Windows would hide the focus frames until it sees the keyboard used in a dialog.
        SendMessageW(handle_.get(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        ShowWindow(handle_.get(), SW_SHOWNORMAL);
        RedrawWindow(handle_.get(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    /// Sees a queued message before its control does, and gives true to keep it from the control.
    static bool intercept(const MSG& message) {
        const Win32Window* window = of(GetAncestor(message.hwnd, GA_ROOT));
        if (window == nullptr) {
            return false;
        }
        if (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) {
            if (const auto id = window->idOf(message.hwnd)) {
                window->listener_.mouseDown(*id);
            }
        } else if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) {
            if (const auto key = keyOf(message.wParam)) {
                if (message.message == WM_KEYDOWN) {
                    window->listener_.keyDown(*key, (HIWORD(message.lParam) & KF_REPEAT) != 0);
                }
                return true;
            }
        }
        return false;
    }

    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
        std::optional<LRESULT> result;
        if (Win32Window* window = of(handle)) {
            shielded([&] { result = window->answer(message, wParam, lParam); });
        }
        return result ? *result : DefWindowProcW(handle, message, wParam, lParam);
    }

private:
    struct Control {
        HWND handle = nullptr;  ///< Destroyed with the window.
        win32::OwnedFont font{};
        TextColour colour = TextColour::black;
        std::optional<win32::Picture> picture{};
        bool isOption = false;

        void setFont(const Font& wanted) {
            font = win32::createFont(wanted);
            SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        }
    };

    /// Null for a window that the system made, such as an input method's.
    static Win32Window* of(HWND handle) {
        const bool ours =
            GetClassLongPtrW(handle, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(&procedure);
        return ours ? as<Win32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA)) : nullptr;
    }

    Control& add(const wchar_t* kind, DWORD style, PixelRect bounds, std::string_view text) {
        // A new child goes behind the others, and WS_CLIPSIBLINGS keeps it from painting over them.
        HWND handle =
            require(CreateWindowW(kind, toUtf16(text).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, bounds.left,
                                  bounds.top, bounds.width, bounds.height, handle_.get(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr),
                    failure::window);
        return controls_.emplace_back(Control{.handle = handle});
    }

    [[nodiscard]] std::optional<ControlId> idOf(HWND handle) const {
        for (ControlId id = 0; id < controls_.size(); ++id) {
            if (controls_[id].handle == handle) {
                return id;
            }
        }
        return std::nullopt;
    }

    /// Does nothing while the window cannot have the keyboard, and is called again when it can.
    void applyFocus() {
        if (GetActiveWindow() != handle_.get() || IsIconic(handle_.get())) {
            return;
        }
        // A radio button may report a click when it merely gets the focus.
        movingFocus_ = true;
        const bool moved = SetFocus(focus_) != nullptr || GetFocus() == focus_;
        movingFocus_ = false;
        require(moved, failure::window);
    }

    std::optional<LRESULT> answer(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CLOSE:
                listener_.closeRequested();
                return 0;
            case WM_SETFOCUS:
            case WM_SIZE:  // A minimised window may become active first and be restored after.
                applyFocus();
                return 0;
            case WM_COMMAND:
                if (const auto id = idOf(as<HWND>(lParam));
                    id && HIWORD(wParam) == BN_CLICKED && !movingFocus_) {
                    listener_.clicked(*id);
                }
                return 0;
            case WM_CTLCOLORBTN:
            case WM_CTLCOLORSTATIC:
                return chooseColours(as<HDC>(wParam), as<HWND>(lParam));
            case WM_DRAWITEM: {
                const auto& box = *as<const DRAWITEMSTRUCT*>(lParam);
                controls_[idOf(box.hwndItem).value()].picture.value().paint(box);
                return TRUE;
            }
            case WM_NOTIFY:
                return drawIfOption(*as<const NMHDR*>(lParam));
            default:
                return std::nullopt;
        }
    }

    LRESULT chooseColours(HDC context, HWND control) const {
        const auto id = idOf(control);
        const bool followsSystem = id && controls_[*id].colour == TextColour::systemWindowText;
        const COLORREF text = followsSystem ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0);
        SetTextColor(context, text);
        SetBkColor(context, win32::backgroundColour());
        return reinterpret_cast<LRESULT>(win32::backgroundBrush());
    }

    [[nodiscard]] std::optional<LRESULT> drawIfOption(const NMHDR& notice) const {
        const auto id = idOf(notice.hwndFrom);
        if (notice.code != NM_CUSTOMDRAW || !id || !controls_[*id].isOption) {
            return std::nullopt;
        }
        const auto& drawing = reinterpret_cast<const NMCUSTOMDRAW&>(notice);
        if (drawing.dwDrawStage != CDDS_PREPAINT) {
            return CDRF_DODEFAULT;
        }
        win32::paintOptionButton(drawing);
        return CDRF_SKIPDEFAULT;
    }

    Listener& listener_;
    std::vector<Control> controls_;
    HWND focus_ = nullptr;
    bool movingFocus_ = false;
    win32::Owned<HWND, DestroyWindow> handle_;  ///< Last, so that it goes before the fonts.
};

}  // namespace

void start() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    require(InitCommonControlsEx(&controls), failure::window);

    WNDCLASSW form{};
    form.lpfnWndProc = Win32Window::procedure;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hIcon =
        require(LoadIconW(form.hInstance, MAKEINTRESOURCEW(iconResource)), failure::window);
    form.hCursor = require(LoadCursorW(nullptr, IDC_ARROW), failure::window);
    form.hbrBackground = win32::backgroundBrush();
    form.lpszClassName = windowClass;
    require(RegisterClassW(&form), failure::window);
}

PixelRect mainScreen() {
    return {0, 0, require(GetSystemMetrics(SM_CXSCREEN), failure::display),
            require(GetSystemMetrics(SM_CYSCREEN), failure::display)};
}

int textWidth(std::string_view text, const Font& font) {
    return win32::textWidth(text, win32::createFont(font).get());
}

std::unique_ptr<Window> createWindow(std::string_view caption, PixelRect clientArea,
                                     const Window* owner, Listener& listener) {
    return std::make_unique<Win32Window>(caption, clientArea,
                                         static_cast<const Win32Window*>(owner), listener);
}

Seconds monotonicTime() {
    LARGE_INTEGER ticks{};
    LARGE_INTEGER perSecond{};
    require(QueryPerformanceCounter(&ticks), failure::unexpected);
    require(QueryPerformanceFrequency(&perSecond), failure::unexpected);
    return Seconds(static_cast<double>(ticks.QuadPart) / static_cast<double>(perSecond.QuadPart));
}

void waitForEvents() {
    // GetMessage would go on sleeping after a message that was sent rather than queued.
    require(MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) !=
                WAIT_FAILED,
            failure::window);
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && !Win32Window::intercept(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void reportWithoutWindow(const char* text) noexcept {
    std::fprintf(stderr, "%s\n", text);
    // Hardly anyone sees a window program's standard error, and the system's box may still open.
    shielded([text] {
        MessageBoxExW(nullptr, toUtf16(text).c_str(), toUtf16(errorCaption).c_str(), MB_ICONERROR,
                      MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
    });
}

}  // namespace forms::backend

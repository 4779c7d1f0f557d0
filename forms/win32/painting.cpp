#include "forms/win32/painting.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include "forms/error.h"

namespace forms::win32 {
namespace {

int themedLook(LRESULT state) {
    const bool selected = (state & BST_CHECKED) != 0;
    if ((state & BST_PUSHED) != 0) {
        return selected ? RBS_CHECKEDPRESSED : RBS_UNCHECKEDPRESSED;
    }
    if ((state & BST_HOT) != 0) {
        return selected ? RBS_CHECKEDHOT : RBS_UNCHECKEDHOT;
    }
    return selected ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL;
}

UINT classicLook(LRESULT state) {
    return DFCS_BUTTONRADIO | ((state & BST_CHECKED) != 0 ? DFCS_CHECKED : 0U) |
           ((state & BST_PUSHED) != 0 ? DFCS_PUSHED : 0U);
}

}  // namespace

Picture::Picture(const Bitmap& bitmap) : width_(bitmap.width()), height_(bitmap.height()) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width_;
    format.bmiHeader.biHeight = -height_;  // Negative: the top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    handle_.reset(require(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0),
                          failure::drawing));

    auto* out = static_cast<RGBQUAD*>(pixels);
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const Colour colour = bitmap.at(column, row);
            *out++ = {colour.blue, colour.green, colour.red, 0};
        }
    }
}

void Picture::paint(const DRAWITEMSTRUCT& box) const {
    const Owned<HDC, DeleteDC> source(CreateCompatibleDC(box.hDC));
    SelectObject(source.get(), handle_.get());
    FillRect(box.hDC, &box.rcItem, backgroundBrush());
    BitBlt(box.hDC, 0, 0, width_, height_, source.get(), 0, 0, SRCCOPY);
}

void paintOptionButton(const NMCUSTOMDRAW& button) {
    const LRESULT state = SendMessageW(button.hdr.hwndFrom, BM_GETSTATE, 0, 0);
    const RECT& box = button.rc;
    RECT circle{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};

    FillRect(button.hdc, &box, backgroundBrush());
    // There is no theme under the classic and the high-contrast looks.
    if (const Owned<HTHEME, CloseThemeData> theme{OpenThemeData(button.hdr.hwndFrom, L"Button")}) {
        DrawThemeBackground(theme.get(), button.hdc, BP_RADIOBUTTON, themedLook(state), &circle,
                            nullptr);
    } else {
        DrawFrameControl(button.hdc, &circle, DFC_BUTTON, classicLook(state));
    }
    if (GetFocus() == button.hdr.hwndFrom) {
        DrawFocusRect(button.hdc, &box);
    }
}

}  // namespace forms::win32

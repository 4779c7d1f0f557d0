#include "forms/win32/painting.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <vector>

#include "forms/error.h"
#include "forms/win32/resources.h"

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

void paintPictureBox(const DRAWITEMSTRUCT& box, const Bitmap& picture) {
    std::vector<RGBQUAD> pixels;
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Colour colour = picture.at(column, row);
            pixels.push_back({colour.blue, colour.green, colour.red, 0});
        }
    }
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture.width();
    format.bmiHeader.biHeight = -picture.height();  // Negative: the top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;

    const Owned<HBITMAP, DeleteObject> bitmap(
        require(CreateDIBitmap(box.hDC, &format.bmiHeader, CBM_INIT, pixels.data(), &format,
                               DIB_RGB_COLORS),
                failure::drawing));
    const Owned<HDC, DeleteDC> source(require(CreateCompatibleDC(box.hDC), failure::drawing));
    require(SelectObject(source.get(), bitmap.get()), failure::drawing);
    require(FillRect(box.hDC, &box.rcItem, backgroundBrush()), failure::drawing);
    require(BitBlt(box.hDC, 0, 0, picture.width(), picture.height(), source.get(), 0, 0, SRCCOPY),
            failure::drawing);
}

void paintOptionButton(const NMCUSTOMDRAW& button) {
    const LRESULT state = SendMessageW(button.hdr.hwndFrom, BM_GETSTATE, 0, 0);
    const RECT& box = button.rc;
    RECT circle{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};

    require(FillRect(button.hdc, &box, backgroundBrush()), failure::drawing);
    // There is no theme under the classic and the high-contrast looks.
    if (const Owned<HTHEME, CloseThemeData> theme{OpenThemeData(button.hdr.hwndFrom, L"Button")}) {
        require(SUCCEEDED(DrawThemeBackground(theme.get(), button.hdc, BP_RADIOBUTTON,
                                              themedLook(state), &circle, nullptr)),
                failure::drawing);
    } else {
        require(DrawFrameControl(button.hdc, &circle, DFC_BUTTON, classicLook(state)),
                failure::drawing);
    }
    if (GetFocus() == button.hdr.hwndFrom) {
        require(DrawFocusRect(button.hdc, &box), failure::drawing);
    }
}

}  // namespace forms::win32

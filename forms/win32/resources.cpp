#include "forms/win32/resources.h"

#include "forms/error.h"

namespace forms::win32 {

OwnedFont createFont(const Font& font) {
    LOGFONTW wanted{};
    wanted.lfHeight = -font.pixelSize();  // Negative: the size of the letters, not of their cell.
    wanted.lfWeight = static_cast<LONG>(font.weight);
    wanted.lfCharSet = RUSSIAN_CHARSET;
    wanted.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;  // A serif, if the family is missing.
    toUtf16(font.family).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    return OwnedFont(require(CreateFontIndirectW(&wanted), failure::font));
}

int textWidth(std::string_view text, HFONT font) {
    const Owned<HDC, DeleteDC> context(require(CreateCompatibleDC(nullptr), failure::font));
    require(SelectObject(context.get(), font), failure::font);
    const std::wstring wide = toUtf16(text);
    SIZE size{};
    require(GetTextExtentPoint32W(context.get(), wide.data(), static_cast<int>(wide.size()), &size),
            failure::font);
    return size.cx;
}

COLORREF backgroundColour() {
    return RGB(background.red, background.green, background.blue);
}

HBRUSH backgroundBrush() {
    static const Owned<HBRUSH, DeleteObject> brush(
        require(CreateSolidBrush(backgroundColour()), failure::drawing));
    return brush.get();
}

std::wstring toUtf16(std::string_view utf8) {
    // UTF-16 never takes more units than UTF-8.
    std::wstring wide(utf8.size(), L'\0');
    if (!utf8.empty()) {
        const int size = static_cast<int>(utf8.size());
        const int used = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
        wide.resize(static_cast<std::size_t>(require(used, failure::unexpected)));
    }
    return wide;
}

}  // namespace forms::win32

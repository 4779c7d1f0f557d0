/*
 * Declares the Win32 helpers for fonts, text width, background and UTF-16 text, and ties handles
 * to `unique_ptr` with a deleter fixed at compile time.
 */
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "forms/style.h"

namespace forms::win32 {

template <auto release>
struct Releaser {
    // `unique_ptr` skips this call for a null handle.
    void operator()(auto handle) const { release(handle); }
};

/// Owns a handle that `release` gives back to the system.
template <typename Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

using OwnedFont = Owned<HFONT, DeleteObject>;

OwnedFont createFont(const Font& font);
int textWidth(std::string_view text, HFONT font);

COLORREF backgroundColour();
HBRUSH backgroundBrush();

std::wstring toUtf16(std::string_view utf8);

}  // namespace forms::win32

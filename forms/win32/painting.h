#pragma once

#include <windows.h>

#include <commctrl.h>

#include "forms/bitmap.h"

namespace forms::win32 {

void paintPictureBox(const DRAWITEMSTRUCT& box, const Bitmap& picture);

/// Left to itself the button would show the focus around its caption, for which it has no room.
/// This draws the system's circle in the middle and the focus frame around it.
void paintOptionButton(const NMCUSTOMDRAW& button);

}  // namespace forms::win32

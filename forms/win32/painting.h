#pragma once

#include <windows.h>

#include <commctrl.h>

#include "forms/bitmap.h"
#include "forms/win32/resources.h"

namespace forms::win32 {

// Throughout this back end, calls that only serve to put pixels on the screen go unchecked. They
// can fail while the screen is locked, which must not cost the run: the next repaint makes up.

/// A bitmap in the system's own form, ready to paint.
class Picture {
public:
    explicit Picture(const Bitmap& bitmap);

    void paint(const DRAWITEMSTRUCT& box) const;

private:
    int width_;
    int height_;
    Owned<HBITMAP, DeleteObject> handle_;
};

/// Left to itself the button would show the focus around its caption, for which it has no room.
/// This draws the system's circle in the middle and the focus frame around it.
void paintOptionButton(const NMCUSTOMDRAW& button);

}  // namespace forms::win32

/*
 * Draws the controls and reports the mouse to the listener. Setters and mouse events store state
 * and ask for a redraw, and draw() works from that state alone. A click does not select an option
 * button here: handle() only reports it, and the selection comes back from above through the
 * window.
 */
#include "forms/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <string>

#include "forms/fltk/fonts.h"

namespace forms::fltk {

Widget::Widget(PixelRect bounds) : Fl_Widget(bounds.left, bounds.top, bounds.width, bounds.height) {
    labelcolor(FL_BLACK);
}

void Widget::setFont(const Font& font) {
    labelfont(faceOf(font));
    labelsize(font.pixelSize());
}

void Widget::setText(std::string_view text) {
    // A string_view need not end in a zero, which copy_label() relies on, hence the string in
    // between.
    copy_label(std::string(text).c_str());
}

// Does nothing if the value is unchanged, so a stream of drag events costs no redraws. The widget
// must already be in a window.
void Widget::change(bool& state, bool value) {
    if (state != value) {
        state = value;
        window()->redraw();  // Drawn alone, a picture would cover the buttons in front of it.
    }
}

void Widget::drawText(Fl_Align alignment, int shift) const {
    if (label() != nullptr) {
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        // The final 0 turns off FLTK's symbols, so an @ in the text is drawn as it is.
        fl_draw(label(), x() + shift, y() + shift, w(), h(), alignment, nullptr, 0);
    }
}

void Widget::drawFocusFrame(int inset) const {
    if (focused_) {
        fl_color(FL_BLACK);
        fl_line_style(FL_DOT);
        fl_rect(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
        // The line style is shared by all drawing, so it must be set back.
        fl_line_style(FL_SOLID);
    }
}

void PictureBox::draw() {
    const auto copyRow = [](void* bitmap, int left, int row, int width, uchar* out) noexcept {
        for (int column = left; column < left + width; ++column) {
            const Colour colour = static_cast<const Bitmap*>(bitmap)->at(column, row);
            *out++ = colour.red;
            *out++ = colour.green;
            *out++ = colour.blue;
        }
    };
    // FLTK asks for the picture row by row. The smaller of the two sizes keeps at() within the
    // bitmap and the drawing within the widget.
    fl_draw_image(copyRow, &picture_, x(), y(), std::min(w(), picture_.width()),
                  std::min(h(), picture_.height()));
}

// Has no size until setLabel() gives it bounds.
Label::Label(TextColour colour) : Widget({}) {
    labelcolor(colour == TextColour::systemWindowText ? FL_FOREGROUND_COLOR : FL_BLACK);
}

void Label::draw() {
    drawText(FL_ALIGN_TOP, 0);
}

int Button::handle(int event) {
    switch (event) {
        case FL_PUSH:
            if (Fl::event_button() == FL_LEFT_MOUSE) {
                change(down_, true);
                listener_.mouseDown(id_);
            }
            // Taking the press makes FLTK send the drags and the release here too, even from
            // outside the button.
            return 1;
        case FL_DRAG:
            change(down_, Fl::event_button1() != 0 && Fl::event_inside(this) != 0);
            return 1;
        case FL_RELEASE:
            // Not down_: FLTK leaves out the last drag if the release follows close behind.
            if (Fl::event_button() == FL_LEFT_MOUSE && Fl::event_inside(this)) {
                listener_.clicked(id_);
            }
            change(down_, false);
            return 1;
        default:
            return 0;
    }
}

void OptionButton::draw() {
    // FLTK's circles are jagged at this size, so each pixel is shaded by how much of it they cover.
    const Fl_Color face = down() ? FL_BACKGROUND_COLOR : FL_WHITE;
    const Fl_Color rim = fl_rgb_color(0x44);
    // Pixels count from 0, so a width of 17 has its middle at 8.
    const float middle = static_cast<float>(w() - 1) / 2;
    for (int row = 0; row < h(); ++row) {
        for (int column = 0; column < w(); ++column) {
            const float distance =
                std::hypot(static_cast<float>(column) - middle, static_cast<float>(row) - middle);
            const auto disc = [distance](Fl_Color colour, float radius, Fl_Color under) {
                // The weight falls from 1 to 0 over one pixel at the edge: with radius 6, a
                // distance of 5.5 gives half of each colour.
                return fl_color_average(colour, under, std::clamp(radius - distance, 0.F, 1.F));
            };
            // Built from the bottom up: the rim over the background, then the face over the rim,
            // which leaves a ring one pixel wide.
            const Fl_Color empty = disc(face, 6, disc(rim, 7, FL_BACKGROUND_COLOR));
            fl_color(selected() ? disc(FL_BLACK, 3.7F, empty) : empty);
            fl_point(x() + column, y() + row);
        }
    }
    drawFocusFrame(0);
}

void CommandButton::draw() {
    fl_draw_box(down() ? FL_DOWN_BOX : FL_UP_BOX, x(), y(), w(), h(), FL_BACKGROUND_COLOR);
    // While the button is down its text moves one pixel right and down with it.
    drawText(FL_ALIGN_CENTER, down() ? 1 : 0);
    drawFocusFrame(3);
}

}  // namespace forms::fltk

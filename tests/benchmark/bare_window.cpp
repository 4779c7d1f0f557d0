// The least that a program on FLTK can do: one window with one line of text.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

int main() {
    Fl::background(0xDD, 0xDD, 0xDD);
    Fl::set_font(FL_FREE_FONT, " Times New Roman");
    Fl_Window window(308, 308, 407, 152, "1");
    Fl_Box caption(184, 112, 81, 33, "Далее");
    caption.labelfont(FL_FREE_FONT);
    caption.labelsize(19);
    window.show();
    return Fl::run();
}

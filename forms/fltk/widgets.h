#pragma once

#include <FL/Fl_Widget.H>

#include "forms/backend.h"

namespace forms::fltk {

/// The controls draw themselves, because FLTK's stock buttons create the toolkit's preference
/// files as soon as they meet the focus. A control only shows the state that it is given.
class Widget : public Fl_Widget {
public:
    explicit Widget(PixelRect bounds);

    void setFont(const Font& font);
    void setText(std::string_view text);
    void setFocused(bool focused) { change(focused_, focused); }
    void setSelected(bool selected) { change(selected_, selected); }

protected:
    [[nodiscard]] bool selected() const { return selected_; }
    void change(bool& state, bool value);
    void drawText(Fl_Align alignment, int shift) const;
    void drawFocusFrame(int inset) const;

private:
    bool focused_ = false;
    bool selected_ = false;
};

class PictureBox : public Widget {
public:
    PictureBox(PixelRect bounds, const Bitmap& picture) : Widget(bounds), picture_(picture) {}

private:
    void draw() override;

    Bitmap picture_;
};

class Label : public Widget {
public:
    explicit Label(TextColour colour);

private:
    void draw() override;
};

/// Follows the mouse from press to release.
class Button : public Widget {
public:
    Button(PixelRect bounds, backend::ControlId id, backend::Listener& listener)
        : Widget(bounds), id_(id), listener_(listener) {}

protected:
    [[nodiscard]] bool down() const { return down_; }

private:
    int handle(int event) override;

    backend::ControlId id_;
    backend::Listener& listener_;
    bool down_ = false;
};

class OptionButton : public Button {
public:
    using Button::Button;

private:
    void draw() override;
};

class CommandButton : public Button {
public:
    using Button::Button;

private:
    void draw() override;
};

}  // namespace forms::fltk

/*
 * Turns layouts into back-end controls, and clicks and keys into changes of state. The selection
 * and the text live in the control, and the window only mirrors them. So addTo() passes on the
 * present state as well as the layout, and later changes go through window().
 */
#include "forms/controls.h"

#include <algorithm>
#include <utility>

#include "forms/event_loop.h"
#include "forms/neighbour.h"

namespace forms {

using backend::Key;

PictureBox::PictureBox(Form& form, const PictureBoxLayout& layout)
    : Control(form, layout.tabIndex), layout_(layout) {}

void PictureBox::addTo(backend::Window& window) const {
    window.addPictureBox(toPixels(layout_.bounds), Bitmap(layout_.bitmapFile));
}

OptionButton::OptionButton(Form& form, const OptionButtonLayout& layout)
    : Control(form, layout.tabIndex), layout_(layout) {}

void OptionButton::addTo(backend::Window& window) const {
    window.addOptionButton(toPixels(layout_.bounds), layout_.caption);
    // Only after the option button is added does its id() name a control in the window.
    window.setSelected(id(), selected_);
}

void OptionButton::click() {
    // The group includes this button, so one pass selects it and clears the others. The window
    // must exist, as window() is used unchecked.
    for (OptionButton* option : group()) {
        option->selected_ = option == this;
        window()->setSelected(option->id(), option->selected_);
    }
    takeFocus();
}

void OptionButton::keyPress(Key key) {
    if (key == Key::space) {
        click();
    } else if (key == Key::leftOrUp || key == Key::rightOrDown) {
        // An arrow key selects the neighbour as well as moving the focus, since click() does both.
        neighbour(group(), this, key == Key::rightOrDown).click();
    }
}

// Follows the tab order, so that is also the order in which the arrow keys step.
std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> options;
    for (Control* control : tabOrder()) {
        if (auto* option = dynamic_cast<OptionButton*>(control)) {
            options.push_back(option);
        }
    }
    return options;
}

CommandButton::CommandButton(Form& form, const CommandButtonLayout& layout,
                             std::function<void()> onClick)
    : Control(form, layout.tabIndex), layout_(layout), Click(std::move(onClick)) {}

void CommandButton::addTo(backend::Window& window) const {
    window.addCommandButton(toPixels(layout_.bounds), layout_.caption, layout_.font);
}

void CommandButton::click() {
    Click();
}

void CommandButton::keyPress(Key key) {
    if (key == Key::space || key == Key::enter) {
        click();
    }
}

Label::Label(Form& form, const LabelLayout& layout)
    : Control(form, std::nullopt), layout_(layout), text_(layout.text) {}

void Label::setText(std::string_view text) {
    text_ = text;
    // The step reads text_ when it runs, so after two calls in one handler both steps show the
    // later text. The label must outlive the step.
    post([this] {
        if (backend::Window* shown = window()) {
            showText(*shown);
        }
    });
}

void Label::addTo(backend::Window& window) const {
    window.addLabel(layout_.font, layout_.colour);
    // An empty label must not cost the first window the loading of a font.
    if (!text_.empty()) {
        showText(window);
    }
}

void Label::showText(backend::Window& window) const {
    const PixelRect stored = toPixels(layout_.bounds);
    // Text of 61 pixels in a label 49 wide gets the full 61, centred on the stored bounds.
    const int width = std::max(stored.width, backend::textWidth(text_, layout_.font));
    window.setLabel(id(), centred(width, stored.height, stored), text_);
}

}  // namespace forms

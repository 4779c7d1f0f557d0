#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/layout.h"

namespace forms {

/// Shows a bitmap at its top left corner, unscaled and without a border.
class PictureBox : public Control {
public:
    PictureBox(Form& form, const PictureBoxLayout& layout);

private:
    void addTo(backend::Window& window) const override;

    PictureBoxLayout layout_;
};

/// Of a form's option buttons at most one is selected.
class OptionButton : public Control {
public:
    OptionButton(Form& form, const OptionButtonLayout& layout);

    [[nodiscard]] bool selected() const { return selected_; }

private:
    void addTo(backend::Window& window) const override;
    void click() override;
    void keyPress(backend::Key key) override;
    [[nodiscard]] std::vector<OptionButton*> group() const;

    OptionButtonLayout layout_;
    bool selected_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, const CommandButtonLayout& layout, std::function<void()> onClick);

private:
    void addTo(backend::Window& window) const override;
    void click() override;
    void keyPress(backend::Key key) override;

    CommandButtonLayout layout_;
    std::function<void()> Click;
};

/// One centred line of text, shown whole even where it is wider than the label.
class Label : public Control {
public:
    Label(Form& form, const LabelLayout& layout);

    [[nodiscard]] const std::string& text() const { return text_; }

    /// The screen follows when the current handler ends, so a form that the same handler hides
    /// never shows the text.
    void setText(std::string_view text);

private:
    void addTo(backend::Window& window) const override;
    void showText(backend::Window& window) const;

    LabelLayout layout_;
    std::string text_;
};

}  // namespace forms

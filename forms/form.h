#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "forms/backend.h"
#include "forms/layout.h"

namespace forms {

class Form;

/// A control is a member of its form's class and joins the form when constructed, so the members
/// are declared from front to back.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

protected:
    /// Without a tab index the control takes no focus.
    Control(Form& form, std::optional<int> tabIndex);
    virtual ~Control() = default;

    [[nodiscard]] backend::ControlId id() const { return id_; }

    /// Null while the form is hidden.
    [[nodiscard]] backend::Window* window() const;

    /// The form's controls that take the focus.
    [[nodiscard]] const std::vector<Control*>& tabOrder() const;

    void takeFocus();

private:
    friend class Form;

    virtual void addTo(backend::Window& window) const = 0;
    virtual void click() {}
    virtual void keyPress(backend::Key /*key*/) {}

    Form& form_;
    backend::ControlId id_;
    std::optional<int> tabIndex_;
};

/// A window. It and its controls hold all their state themselves; a native window exists only
/// while the form is shown. Of the forms on the screen, the one shown last takes the input, and
/// closing any of them ends the run.
class Form : private backend::Listener {
public:
    explicit Form(const FormLayout& layout) : layout_(layout) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    /// Raised once, on the form's first use.
    virtual void Load() {}

    /// Opens the form centred on the screen.
    void show();
    /// The same, and keeps it in front of the form that took the input until now.
    void showOnTop();
    void hide();

    /// How long ago the form came onto the screen.
    [[nodiscard]] backend::Seconds timeShown() const;

private:
    friend class Control;

    void open(const backend::Window* owner);
    void setFocus(Control& control);
    void keyPress(backend::Key key);
    void postInput(const auto& step) noexcept;

    void mouseDown(backend::ControlId button) noexcept override;
    void clicked(backend::ControlId button) noexcept override;
    void keyDown(backend::Key key, bool repeated) noexcept override;
    void closeRequested() noexcept override;

    FormLayout layout_;
    std::vector<Control*> controls_;
    std::vector<Control*> tabOrder_;
    Control* focus_ = nullptr;
    std::unique_ptr<backend::Window> window_;
    backend::Seconds shownAt_{};
};

/// The reference to the single instance of a form, which its first use creates and loads.
template <typename FormClass>
class Instance {
public:
    template <typename... Arguments>
    FormClass& use(Arguments&... arguments) {
        if (!form_) {
            form_.emplace(arguments...).Load();
        }
        return *form_;
    }

private:
    std::optional<FormClass> form_;
};

}  // namespace forms

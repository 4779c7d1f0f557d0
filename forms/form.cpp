#include "forms/form.h"

#include <algorithm>

#include "forms/event_loop.h"
#include "forms/neighbour.h"

namespace forms {
namespace {

Form* activeForm = nullptr;

}  // namespace

Control::Control(Form& form, std::optional<int> tabIndex)
    : form_(form), id_(form.controls_.size()), tabIndex_(tabIndex) {
    form.controls_.push_back(this);
    if (tabIndex) {
        form.tabOrder_.push_back(this);
        std::ranges::sort(form.tabOrder_, {}, &Control::tabIndex_);
    }
}

backend::Window* Control::window() const {
    return form_.window_.get();
}

const std::vector<Control*>& Control::tabOrder() const {
    return form_.tabOrder_;
}

void Control::takeFocus() {
    form_.setFocus(*this);
}

Form::~Form() {
    hide();
}

void Form::show() {
    open(nullptr);
}

void Form::showOnTop() {
    open(activeForm != nullptr ? activeForm->window_.get() : nullptr);
}

void Form::hide() {
    if (activeForm == this) {
        activeForm = nullptr;
    }
    window_.reset();
}

backend::Seconds Form::timeShown() const {
    return backend::monotonicTime() - shownAt_;
}

void Form::open(const backend::Window* owner) {
    const PixelRect clientArea =
        centred(toPixels(layout_.clientArea.width), toPixels(layout_.clientArea.height),
                backend::mainScreen());
    window_ = backend::createWindow(layout_.caption, clientArea, owner, *this);
    for (const Control* control : controls_) {
        control->addTo(*window_);
    }
    setFocus(*tabOrder_.at(0));
    window_->show();
    shownAt_ = backend::monotonicTime();
    activeForm = this;
}

void Form::setFocus(Control& control) {
    focus_ = &control;
    window_->setFocus(control.id_);
}

void Form::keyPress(backend::Key key) {
    if (key == backend::Key::tab || key == backend::Key::backTab) {
        setFocus(neighbour(tabOrder_, focus_, key == backend::Key::tab));
    } else {
        focus_->keyPress(key);
    }
}

void Form::postInput(const auto& step) noexcept {
    shielded([&] {
        post([this, step] {
            // Another form may have opened while the input waited in the queue.
            if (activeForm == this) {
                step();
            }
        });
    });
}

void Form::mouseDown(backend::ControlId button) noexcept {
    postInput([this, button] { setFocus(*controls_.at(button)); });
}

void Form::clicked(backend::ControlId button) noexcept {
    postInput([this, button] { controls_.at(button)->click(); });
}

void Form::keyDown(backend::Key key, bool repeated) noexcept {
    if (!repeated) {
        postInput([this, key] { keyPress(key); });
    }
}

void Form::closeRequested() noexcept {
    shielded([] { post(endRun); });
}

}  // namespace forms

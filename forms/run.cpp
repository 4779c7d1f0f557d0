#include "forms/run.h"

#include <cstdlib>

#include "forms/controls.h"
#include "forms/error.h"
#include "forms/event_loop.h"

namespace forms {
namespace {

/// Our own, because a toolkit's message box would not have a Russian button everywhere.
class ErrorReport : public Form {
public:
    explicit ErrorReport(std::string_view text)
        : Form({errorCaption, {7200, 1950}}),
          what_(*this, line(300, text)),
          outcome_(*this, line(675, "Программа будет закрыта.")),
          close_(*this, {{{2850, 1260}, {1500, 495}}, "Закрыть", font, 0}, endRun) {}

private:
    static constexpr Font font{"Times New Roman", 14.25, Weight::regular};

    static LabelLayout line(int top, std::string_view text) {
        return {{{120, top}, {6960, 375}}, text, font, TextColour::black};
    }

    Label what_;
    Label outcome_;
    CommandButton close_;
};

void reportInWindow(const char* text) noexcept {
    try {
        ErrorReport report(text);
        report.showOnTop();
        runEventLoop();
    } catch (...) {
        backend::reportWithoutWindow(text);
    }
}

}  // namespace

int run(const std::function<Form&()>& startUpForm) noexcept {
    auto* report = backend::reportWithoutWindow;
    try {
        backend::start();
        report = reportInWindow;
        startUpForm().show();
        runEventLoop();
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        report(error.what());
    } catch (...) {
        report(failure::unexpected);
    }
    return EXIT_FAILURE;
}

}  // namespace forms

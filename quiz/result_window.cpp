#include "quiz/result_window.h"

#include <chrono>

#include "assets/layouts.h"
#include "forms/event_loop.h"
#include "forms/number_text.h"
#include "quiz/mark.h"

namespace quiz {

ResultWindow::ResultWindow(WindowDirectory& windows)
    : Form(assets::result::form),
      Label1(*this, assets::result::Label1),
      Label2(*this, assets::result::Label2),
      Command1(*this, assets::result::Command1, [this] { leave(); }),
      windows_(windows) {}

void ResultWindow::Load() {
    std::int32_t total = 0;
    for (const Question& question : AnswerTable) {
        const double count = forms::readNumber(windows_.Label2(question.window).text());
        total += static_cast<std::int32_t>(count);
    }
    const std::int32_t Mark = markFor(total);
    Label2.setText(forms::numberText(Mark));
}

void ResultWindow::leave() const {
    // The button opens under the last question's and has the focus, so a double press there would
    // end the run before the mark is seen.
    if (timeShown() >= std::chrono::seconds(1)) {
        forms::endRun();
    }
}

}  // namespace quiz

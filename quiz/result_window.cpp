#include "quiz/result_window.h"

#include "assets/layouts.h"
#include "forms/event_loop.h"
#include "forms/number_text.h"
#include "quiz/mark.h"

namespace quiz {

ResultWindow::ResultWindow(WindowDirectory& windows)
    : Form(assets::result::form),
      Label1(*this, assets::result::Label1),
      Label2(*this, assets::result::Label2),
      Command1(*this, assets::result::Command1, forms::endRun),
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

}  // namespace quiz

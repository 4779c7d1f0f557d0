/*
 * Runs one question. The button calls `checkAnswer`, which looks up the selected option in the
 * question's row and takes either the wrong or the right step. A wrong step shows its feedback and
 * raises the count; the right step replaces the feedback with the count and moves on to the next
 * window.
 */
#include "quiz/question_window.h"

#include <limits>

#include "forms/error.h"
#include "forms/number_text.h"

namespace quiz {

QuestionWindow::QuestionWindow(const Question& question, WindowDirectory& windows)
    : QuestionWindow(question, windows, assets::controlsOf(question.layout)) {}

QuestionWindow::QuestionWindow(const Question& question, WindowDirectory& windows,
                               const assets::QuestionControls& controls)
    : Form(question.layout.form),
      Option3(*this, controls.Option3),
      Option2(*this, controls.Option2),
      Option1(*this, controls.Option1),
      Picture1(*this, controls.Picture1),
      Command1(*this, controls.Command1, [this] { checkAnswer(); }),
      Label2(*this, controls.Label2),
      question_(question),
      windows_(windows) {}

void QuestionWindow::Load() {
    WrongCount = 0;
}

void QuestionWindow::checkAnswer() {
    const auto test = [this](const forms::OptionButton& option, const Answer& answer) {
        if (!option.selected()) {
            return;
        }
        if (answer.isRight) {
            rightStep();
        } else {
            wrongStep(answer.feedback);
        }
    };
    // With no option selected, all three calls return at once and the press changes nothing.
    test(Option1, question_.Option1);
    test(Option2, question_.Option2);
    test(Option3, question_.Option3);
}

void QuestionWindow::wrongStep(std::string_view feedback) {
    Label2.setText(feedback);
    // Checked before the increment: 32767 wrong attempts fit, and the next one throws with its
    // feedback already set.
    if (WrongCount == std::numeric_limits<decltype(WrongCount)>::max()) {
        throw forms::OverflowError();
    }
    ++WrongCount;
}

void QuestionWindow::rightStep() {
    // The count comes first: the result window reads it while it loads.
    Label2.setText(forms::numberText(WrongCount));
    windows_.form(question_.next).show();
    hide();
}

}  // namespace quiz

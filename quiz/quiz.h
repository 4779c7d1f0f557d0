#pragma once

#include <array>

#include "quiz/question_window.h"
#include "quiz/result_window.h"
#include "quiz/window_directory.h"

namespace quiz {

/// The eleven windows of a run. Each stays loaded from its first use until the quiz is destroyed.
class Quiz final : public WindowDirectory {
public:
    forms::Form& form(WindowName name) override;
    const forms::Label& Label2(WindowName question) override;

private:
    QuestionWindow& questionWindow(WindowName name);

    std::array<forms::Instance<QuestionWindow>, AnswerTable.size()> questions_;
    forms::Instance<ResultWindow> result_;
};

}  // namespace quiz

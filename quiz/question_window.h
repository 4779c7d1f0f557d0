#pragma once

#include <cstdint>

#include "forms/controls.h"
#include "quiz/answer_table.h"
#include "quiz/window_directory.h"

namespace quiz {

/// Asks one question until it is answered rightly, then leaves the count of wrong attempts in
/// `Label2`. What the counts come to is the result window's business.
class QuestionWindow : public forms::Form {
public:
    QuestionWindow(const Question& question, WindowDirectory& windows);

    void Load() override;

    forms::OptionButton Option3;
    forms::OptionButton Option2;
    forms::OptionButton Option1;
    forms::PictureBox Picture1;
    forms::CommandButton Command1;
    forms::Label Label2;

private:
    QuestionWindow(const Question& question, WindowDirectory& windows,
                   const assets::QuestionControls& controls);

    void checkAnswer();
    void wrongStep(std::string_view feedback);
    void rightStep();

    const Question& question_;
    WindowDirectory& windows_;
    std::int16_t WrongCount{};
};

}  // namespace quiz

/*
 * Finds windows by name, creating them on first use; a name from Form1 to Form10 indexes both
 * `questions_` and `AnswerTable`.
 */
#include "quiz/quiz.h"

namespace quiz {

forms::Form& Quiz::form(WindowName name) {
    if (name == Form11) {
        return result_.use(*this);
    }
    return questionWindow(name);
}

const forms::Label& Quiz::Label2(WindowName question) {
    return questionWindow(question).Label2;
}

QuestionWindow& Quiz::questionWindow(WindowName name) {
    return questions_.at(name).use(AnswerTable.at(name), *this);
}

}  // namespace quiz

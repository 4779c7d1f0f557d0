/*
 * Hands the run loop the quiz's Form1 as the first form.
 */
#include "forms/run.h"
#include "quiz/quiz.h"

int main() {
    quiz::Quiz windows;
    return forms::run([&]() -> forms::Form& { return windows.form(quiz::Form1); });
}

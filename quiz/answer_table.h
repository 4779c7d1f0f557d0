/*
 * Holds the course of the quiz as compile-time data: for each question its window, its layout,
 * what its options give and which window follows. A question window judges the selected option by
 * its own row, and the quiz finds that row by using the window's name as an index. Row order and
 * enumerator order must therefore agree, and the assertions stop the build when they do not.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/layouts.h"

namespace quiz {

// The values count from 0 and serve as indices: Form1 is row 0 and Form10 row 9. Form11, with
// value 10, has no row; it names the result window.
enum WindowName { Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11 };

/// What submitting an option button does.
struct Answer {
    bool isRight;
    std::string_view feedback;

    bool operator==(const Answer&) const = default;
};

inline constexpr Answer right{.isRight = true, .feedback = ""};

constexpr Answer wrong(std::string_view feedback) {
    return {.isRight = false, .feedback = feedback};
}

struct Question {
    WindowName window;
    const assets::QuestionLayout& layout;
    Answer Option1;
    Answer Option2;
    Answer Option3;
    WindowName next;
};

// clang-format off
inline constexpr std::array<Question, 10> AnswerTable{{
//   window  layout            Option1       Option2       Option3       next
    {Form1,  assets::layout1,  wrong("?"),   right,        wrong("???"), Form2},
    {Form2,  assets::layout2,  right,        wrong("?"),   wrong("???"), Form3},
    {Form3,  assets::layout3,  wrong("?"),   wrong("???"), right,        Form4},
    {Form4,  assets::layout4,  wrong("???"), right,        wrong("?"),   Form5},
    {Form5,  assets::layout5,  right,        wrong("?"),   wrong("???"), Form6},
    {Form6,  assets::layout6,  wrong("???"), wrong("?"),   right,        Form7},
    {Form7,  assets::layout7,  wrong("?"),   wrong("???"), right,        Form8},
    {Form8,  assets::layout8,  wrong("???"), right,        wrong("?"),   Form9},
    {Form9,  assets::layout9,  right,        wrong("???"), wrong("?"),   Form10},
    {Form10, assets::layout10, wrong("???"), wrong("?"),   right,        Form11},
}};
// clang-format on

static_assert(std::ranges::all_of(AnswerTable,
                                  [](const Question& row) {
                                      // Order does not matter here, but two options with "?" in
                                      // one row would fail.
                                      return std::ranges::is_permutation(
                                          std::array{row.Option1, row.Option2, row.Option3},
                                          std::array{right, wrong("?"), wrong("???")});
                                  }),
              "each question has one right option and one of each feedback text");

static_assert(std::ranges::all_of(AnswerTable,
                                  [](const Question& row) {
                                      // Comparing addresses proves that indexing by name finds the
                                      // right row.
                                      return &row == &AnswerTable[row.window] &&
                                             row.next == row.window + 1;
                                  }),
              "the rows stand in order, and each leads to the window after it");

}  // namespace quiz

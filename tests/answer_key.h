#pragma once

#include <array>
#include <string_view>

/// For each question, what its three options give from top to bottom; nothing for the right one.
inline constexpr std::array<std::array<std::string_view, 3>, 10> answerKey{{
    {"?", "", "???"},  // a helium nucleus
    {"", "?", "???"},  // positive
    {"?", "???", ""},  // Z = 4, N = 5
    {"???", "", "?"},  // boron
    {"", "?", "???"},  // radon
    {"???", "?", ""},  // the next cell
    {"?", "???", ""},  // less
    {"???", "", "?"},  // the Wilson chamber
    {"", "???", "?"},  // uranium
    {"???", "?", ""},  // electrostatic forces
}};

// Questions and options count from 1.

constexpr std::string_view feedbackOf(int question, int option) {
    return answerKey.at(static_cast<std::size_t>(question - 1))
        .at(static_cast<std::size_t>(option - 1));
}

constexpr int rightOption(int question) {
    int option = 1;
    while (!feedbackOf(question, option).empty()) {
        ++option;
    }
    return option;
}

constexpr std::array<int, 2> wrongOptions(int question) {
    const int right = rightOption(question);
    return {right == 1 ? 2 : 1, right == 3 ? 2 : 3};
}

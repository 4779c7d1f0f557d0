#pragma once

#include <string_view>
#include <vector>

namespace tools {

/// Rows or columns of a picture, counted from its top left corner; both ends belong to it.
struct Span {
    int first;
    int last;

    [[nodiscard]] constexpr int size() const { return last - first + 1; }
    bool operator==(const Span&) const = default;
};

/// Running text whose ink fills `columns`.
struct Line {
    int baseline;
    Span columns;
    std::u32string_view text;
};

enum class Style { regular, bold, regularIndex, boldIndex, greek, arrow };

/// A part of a formula, whose ink fills its rows and columns.
struct Symbol {
    Span rows;
    Span columns;
    Style style;
    std::u32string_view text;
};

/// A dot or a hyphen with a place of its own.
struct Block {
    Span rows;
    Span columns;
    int grey;
};

inline constexpr int black = 0;
inline constexpr int dotGrey = 107;

struct Picture {
    std::string_view file;
    int width;
    int height;
    std::vector<Line> lines;
    std::vector<Symbol> symbols{};
    std::vector<Block> blocks{};
};

std::vector<Picture> questionPictures();

}  // namespace tools

/*
 * Checks the ten question pictures pixel by pixel against places held in tables. The parameterised
 * tests take one picture each, compare its size and grey levels, then look for each text line in a
 * band around its baseline and erase that band, so that ink left at the end belongs to no line.
 * The plain tests load pictures by question number and measure letter heights, single glyphs and
 * the gaps before them. Rows and columns count from 0, and first and last ones are both inclusive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/image.h"

namespace {

using testing::FieldsAre;

struct Line {
    int baseline;
    int firstColumn;
    int lastColumn;
};

struct Picture {
    int width;
    int height;
    std::vector<Line> lines;
};

// clang-format off
const std::vector<Picture> pictures{
    {395,  98, {{19, 9, 339}, {41, 19, 91}, {63, 19, 343}, {85, 20, 384}}},
    {418, 116, {{17, 8, 206}, {39, 9, 411}, {61, 32, 161}, {83, 33, 155}, {105, 32, 201}}},
    {372, 121, {{17, 8, 363}, {43, 7, 232}, {68, 31, 123}, {90, 31, 123}, {112, 31, 122}}},
    {535, 134, {{15, 8, 403}, {37, 7, 345}, {59, 8, 526}, {81, 31, 108}, {103, 31, 60},
                {125, 31, 97}}},
    {591, 123, {{16, 4, 579}, {42, 177, 299}, {68, 28, 83}, {91, 28, 75}, {113, 28, 95}}},
    {592, 146, {{20, 15, 395}, {45, 16, 416}, {67, 15, 583}, {89, 39, 419}, {111, 39, 427},
                {133, 39, 312}}},
    {578,  95, {{18, 6, 570}, {40, 27, 85}, {62, 30, 73}, {84, 31, 91}}},
    {414, 137, {{16, 5, 375}, {38, 5, 260}, {60, 5, 403}, {82, 26, 155}, {104, 29, 166},
                {126, 29, 191}}},
    {520,  92, {{18, 7, 502}, {40, 31, 68}, {62, 32, 86}, {84, 32, 106}}},
    {370, 119, {{18, 8, 362}, {40, 8, 337}, {62, 33, 101}, {84, 33, 165}, {106, 32, 193}}},
};
// clang-format on

class EachPicture : public testing::TestWithParam<int> {
protected:
    // Questions count from 1 and the table from 0, so question 1 reads entry 0. A number outside
    // the table makes at() throw.
    const Picture& expected = pictures.at(static_cast<std::size_t>(GetParam() - 1));
    Image image = questionPicture(GetParam());
};

// Range leaves out its end, so this runs questions 1 to 10.
INSTANTIATE_TEST_SUITE_P(Question, EachPicture, testing::Range(1, 11),
                         testing::PrintToStringParamName());

TEST_P(EachPicture, HasItsSizeAndTheSixteenGreys) {
    EXPECT_EQ(image.width, expected.width);
    EXPECT_EQ(image.height, expected.height);
    std::set<std::uint32_t> greys;
    for (const std::uint32_t level : {0U, 67U, 90U, 107U, 121U, 134U, 145U, 154U, 164U, 172U, 180U,
                                      188U, 195U, 202U, 208U, 221U}) {
        // The multiplication copies the level into all three colour bytes: 67 is 0x43 and becomes
        // 0x434343.
        greys.insert(level * 0x010101);
    }
    // Comparing whole sets fails both on a colour outside the list and on a listed grey that the
    // picture never uses.
    EXPECT_EQ(std::set(image.pixels.begin(), image.pixels.end()), greys);
}

/// The lowest row on which a fifth of the line's columns end: few letters descend.
int baselineOf(const Image& image, Rect line) {
    std::vector<int> ends;
    for (int column = line.left; column <= lastColumn(line); ++column) {
        // A column without ink, such as a gap between letters, has no end and must not count
        // towards the fifth.
        if (const Rect ink = image.ink({column, line.top, 1, line.height}); ink.width > 0) {
            ends.push_back(lastRow(ink));
        }
    }
    int row = lastRow(line);
    // With 100 inked columns, a row needs 20 column ends to stop the climb. If there is no ink, 0
    // < 0 is false and the bottom row is returned.
    while (5 * std::ranges::count(ends, row) < std::ssize(ends) && row > line.top) {
        --row;
    }
    return row;
}

TEST_P(EachPicture, HasItsLinesInPlaceAndNoOtherInk) {
    for (const Line& line : expected.lines) {
        SCOPED_TRACE(line.baseline);
        // The band runs from 16 rows above the baseline to 5 below it: baseline 19 gives rows 3 to
        // 24. Baselines in the table are at least 22 rows apart, so bands never overlap and
        // clearing one leaves the next line whole.
        const Rect band{0, line.baseline - 16, image.width, 22};
        const Rect ink = image.ink(band);
        EXPECT_EQ(ink.left, line.firstColumn);
        EXPECT_LE(lastColumn(ink), line.lastColumn);
        EXPECT_EQ(baselineOf(image, band), line.baseline);
        // This must come after the measurements, and it changes only this test's own copy of the
        // picture.
        image.clear(band);
    }
    EXPECT_EQ(image.ink({0, 0, image.width, image.height}).width, 0);
}

TEST(Pictures, HaveCapitalsOf12SmallLettersOf9AndDescendersOf4) {
    // Gives the first and last inked row within the area, which has to hold no other ink above or
    // below the letters.
    const auto rowsOf = [](int question, Rect area) {
        const Rect ink = questionPicture(question).ink(area);
        return std::pair(ink.top, lastRow(ink));
    };
    // Rows 57 to 68 are the 12 of a capital, and 76 to 84 the 9 of small letters. Rows 32 to 44
    // are 13: 9 down to the baseline at 40 and 4 below it.
    EXPECT_EQ(rowsOf(3, {31, 53, 14, 22}), std::pair(57, 68));  // Z
    EXPECT_EQ(rowsOf(7, {0, 70, 200, 22}), std::pair(76, 84));  // меньше
    EXPECT_EQ(rowsOf(9, {0, 26, 200, 22}), std::pair(32, 44));  // уран
}

TEST(Pictures, HaveTheirSpecialGlyphsInPlace) {
    struct Glyph {
        const char* name;
        int question;
        int firstRow, lastRow, firstColumn, lastColumn;
        // A negative value means that the glyph is not of one grey and only its place is checked.
        int solidGrey = -1;
    };
    const std::vector<Glyph> glyphs{
        {"9", 3, 27, 34, 198, 203},
        {"4", 3, 41, 48, 198, 203},
        {"B", 3, 32, 43, 206, 217},
        {"e", 3, 35, 43, 220, 226},
        {"stop", 3, 42, 43, 231, 232, 107},
        {"α", 5, 7, 16, 430, 441},
        {"hyphen", 5, 11, 12, 447, 450, 0},
        {"226", 5, 26, 33, 177, 193},
        {"88", 5, 39, 46, 183, 193},
        {"Ra", 5, 31, 42, 196, 219},
        {"arrow", 5, 34, 42, 225, 241},
        {"?", 5, 31, 42, 247, 254},
        {"+", 5, 34, 42, 259, 267},
        {"4", 5, 26, 33, 271, 276},
        {"2", 5, 39, 46, 271, 275},
        {"He", 5, 31, 42, 278, 299},
        {"β", 6, 7, 24, 56, 68},
        {"hyphen", 6, 15, 16, 73, 76, 0},
        {"dot 1", 6, 66, 67, 570, 571, 107},
        {"dot 2", 6, 66, 67, 576, 577, 107},
        {"dot 3", 6, 66, 67, 582, 583, 107},
        {"dot 1", 7, 17, 18, 163, 164, 107},
        {"dot 2", 7, 17, 18, 169, 170, 107},
        {"dot 3", 7, 17, 18, 175, 176, 107},
    };
    for (const Glyph& glyph : glyphs) {
        SCOPED_TRACE(testing::Message() << glyph.name << " in picture " << glyph.question);
        const Image image = questionPicture(glyph.question);
        const Rect box{glyph.firstColumn, glyph.firstRow, glyph.lastColumn - glyph.firstColumn + 1,
                       glyph.lastRow - glyph.firstRow + 1};
        // The search area is one pixel wider on each side, so the glyph must fill its box exactly
        // and also stand clear of its neighbours.
        EXPECT_THAT(image.ink({box.left - 1, box.top - 1, box.width + 2, box.height + 2}),
                    FieldsAre(box.left, box.top, box.width, box.height));
        if (glyph.solidGrey >= 0) {
            forEachPixel(box, [&](int x, int y) { EXPECT_EQ(image.grey(x, y), glyph.solidGrey); });
        }
    }
}

TEST(Pictures, LeaveNoMoreThanAWordSpaceBeforeASpecialGlyph) {
    // The question, the baseline and the glyph's first column.
    for (const auto& [question, baseline, column] : std::vector<std::array<int, 3>>{
             {3, 43, 198}, {5, 16, 430}, {6, 20, 56}, {6, 67, 570}, {7, 18, 163}}) {
        // Takes the nine rows that end on the baseline and the columns left of the glyph, so the
        // glyph itself is not measured.
        const Rect words = questionPicture(question).ink({0, baseline - 8, column, 9});
        // Counts the empty columns between: a glyph at 198 after ink that ends at 191 leaves 6.
        EXPECT_THAT(column - lastColumn(words) - 1, testing::AllOf(testing::Ge(5), testing::Le(8)))
            << "picture " << question;
    }
}

}  // namespace

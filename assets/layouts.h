/*
 * Holds the window geometry as compile-time tables, in twips, of which 1440 make an inch and 15 a
 * pixel at 96 dots per inch. Each question window stores only its own places in a QuestionLayout;
 * controlsOf() joins these with the sizes, captions, fonts and tab order that the questions share.
 * The result window's layouts are complete as they stand and do not pass through controlsOf().
 */
#pragma once

#include <string_view>

#include "assets/pictures.h"
#include "forms/layout.h"

/// The stored layouts of the eleven windows, in twips.
namespace assets {

// With the FLTK back end, faceOf() may put another serif in place of this family, but one asked to
// have the Cyrillic letters that the captions need.
inline constexpr forms::Font captionFont{"Times New Roman", 14.25, forms::Weight::regular};
inline constexpr forms::Font largeFont{"Times New Roman", 20.25, forms::Weight::bold};

// Must stay square: the FLTK option button takes the centre of its circle from the width alone. At
// 15 twips to the pixel this is 17 by 17.
inline constexpr forms::TwipSize optionButtonSize{255, 255};
inline constexpr forms::TwipSize commandButtonSize{1215, 495};
inline constexpr forms::TwipSize largeLabelSize{735, 495};

/// What differs between the question windows.
struct QuestionLayout {
    // C++ wants designated initialisers in the order of declaration, so moving a member here means
    // moving it in the layouts below too.
    forms::FormLayout form;
    // A reference, because the bytes are defined elsewhere and their value is unknown to the
    // compiler here. A constexpr object may refer to such a view but not copy it; controlsOf()
    // reads it at run time.
    const std::string_view& picture;
    forms::TwipRect Picture1;
    // The option buttons lie on the picture. In layout1 the picture reaches down to 120 + 1455 =
    // 1575, and the last button ends at 1200 + 255 = 1455.
    forms::TwipPoint Option1;
    forms::TwipPoint Option2;
    forms::TwipPoint Option3;
    forms::TwipPoint Label2;
    forms::TwipPoint Command1;
    // Only layout4 departs from this default.
    forms::TextColour labelColour = forms::TextColour::black;
};

// clang-format off
inline constexpr QuestionLayout layout1{
    .form = {.caption = "1", .clientArea = {6105, 2280}},
    .picture = question1, .Picture1 = {{120, 120}, {6375, 1455}},
    .Option1 = {120, 530}, .Option2 = {120, 860}, .Option3 = {120, 1200},
    .Label2 = {1920, 1680}, .Command1 = {2760, 1680}};

inline constexpr QuestionLayout layout2{
    .form = {.caption = "2", .clientArea = {6555, 2730}},
    .picture = question2, .Picture1 = {{240, 120}, {6375, 1815}},
    .Option1 = {360, 840}, .Option2 = {360, 1200}, .Option3 = {360, 1560},
    .Label2 = {2250, 2160}, .Command1 = {3090, 2160}};

// The only question whose label and command button have different tops, 2160 and 2040.
inline constexpr QuestionLayout layout3{
    .form = {.caption = "3", .clientArea = {5745, 2685}},
    .picture = question3, .Picture1 = {{120, 120}, {5535, 1815}},
    .Option1 = {240, 960}, .Option2 = {240, 1280}, .Option3 = {240, 1590},
    .Label2 = {2520, 2160}, .Command1 = {3360, 2040}};

inline constexpr QuestionLayout layout4{
    .form = {.caption = "4", .clientArea = {8175, 2880}},
    .picture = question4, .Picture1 = {{120, 120}, {8055, 2055}},
    .Option1 = {240, 1170}, .Option2 = {240, 1490}, .Option3 = {240, 1810},
    .Label2 = {3060, 2280}, .Command1 = {3900, 2280},
    .labelColour = forms::TextColour::systemWindowText};

// From here to layout10 the button starts 720 to the right of the label, which is 735 wide, so
// their bounds overlap by 15 twips: here 3488 + 735 = 4223 against 4208.
inline constexpr QuestionLayout layout5{
    .form = {.caption = "5", .clientArea = {8910, 2610}},
    .picture = question5, .Picture1 = {{120, 120}, {8775, 1815}},
    .Option1 = {240, 960}, .Option2 = {240, 1275}, .Option3 = {240, 1605},
    .Label2 = {3488, 2040}, .Command1 = {4208, 2040}};

inline constexpr QuestionLayout layout6{
    .form = {.caption = "6", .clientArea = {9030, 2970}},
    .picture = question6, .Picture1 = {{120, 120}, {8895, 2175}},
    .Option1 = {360, 1320}, .Option2 = {360, 1635}, .Option3 = {360, 1965},
    .Label2 = {3548, 2400}, .Command1 = {4268, 2400}};

inline constexpr QuestionLayout layout7{
    .form = {.caption = "7", .clientArea = {8835, 2265}},
    .picture = question7, .Picture1 = {{120, 120}, {8775, 1455}},
    .Option1 = {240, 520}, .Option2 = {240, 840}, .Option3 = {240, 1170},
    .Label2 = {3450, 1680}, .Command1 = {4170, 1680}};

inline constexpr QuestionLayout layout8{
    .form = {.caption = "8", .clientArea = {6465, 2835}},
    .picture = question8, .Picture1 = {{120, 120}, {6255, 2055}},
    .Option1 = {240, 1200}, .Option2 = {240, 1515}, .Option3 = {240, 1845},
    .Label2 = {2265, 2280}, .Command1 = {2985, 2280}};

inline constexpr QuestionLayout layout9{
    .form = {.caption = "9", .clientArea = {7875, 2220}},
    .picture = question9, .Picture1 = {{120, 120}, {7575, 1455}},
    .Option1 = {240, 560}, .Option2 = {240, 890}, .Option3 = {240, 1220},
    .Label2 = {2970, 1680}, .Command1 = {3690, 1680}};

inline constexpr QuestionLayout layout10{
    .form = {.caption = "10", .clientArea = {5745, 2655}},
    .picture = question10, .Picture1 = {{120, 120}, {5535, 1815}},
    .Option1 = {240, 840}, .Option2 = {240, 1155}, .Option3 = {240, 1485},
    .Label2 = {1905, 2040}, .Command1 = {2625, 2040}};
// clang-format on

/// What the question windows have in common.
struct QuestionControls {
    forms::PictureBoxLayout Picture1;
    forms::OptionButtonLayout Option1;
    forms::OptionButtonLayout Option2;
    forms::OptionButtonLayout Option3;
    forms::CommandButtonLayout Command1;
    forms::LabelLayout Label2;
};

// Tab order starts at Command1 with 0, then comes the picture with 2 and the options with 3 to 5.
// Label2 takes no tab index. It starts empty, so Label::addTo() sets no text until there is some.
inline QuestionControls controlsOf(const QuestionLayout& own) {
    return {
        .Picture1{.bounds = own.Picture1, .bitmapFile = own.picture, .tabIndex = 2},
        .Option1{.bounds = {own.Option1, optionButtonSize}, .caption = "Option1", .tabIndex = 3},
        .Option2{.bounds = {own.Option2, optionButtonSize}, .caption = "Option2", .tabIndex = 4},
        .Option3{.bounds = {own.Option3, optionButtonSize}, .caption = "Option3", .tabIndex = 5},
        .Command1{.bounds = {own.Command1, commandButtonSize},
                  .caption = "Далее",
                  .font = captionFont,
                  .tabIndex = 0},
        .Label2{.bounds = {own.Label2, largeLabelSize},
                .text = "",
                .font = largeFont,
                .colour = own.labelColour},
    };
}

namespace result {

inline constexpr forms::FormLayout form{.caption = "Результат", .clientArea = {7875, 3570}};

// Centred in the client area: (7875 - 1815) / 2 = 3030.
inline constexpr forms::LabelLayout Label1{.bounds = {{3030, 878}, {1815, 375}},
                                           .text = "Результат:",
                                           .font = captionFont,
                                           .colour = forms::TextColour::black};

// Shares its centre with Command1: 3600 + 735 / 2 and 3360 + 1215 / 2 both give 3967.5.
inline constexpr forms::LabelLayout Label2{.bounds = {{3600, 1478}, largeLabelSize},
                                           .text = "",
                                           .font = largeFont,
                                           .colour = forms::TextColour::black};

inline constexpr forms::CommandButtonLayout Command1{.bounds = {{3360, 2198}, commandButtonSize},
                                                     .caption = "Выход",
                                                     .font = captionFont,
                                                     .tabIndex = 0};

}  // namespace result

}  // namespace assets

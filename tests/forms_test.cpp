/*
 * Tests the number texts, the bitmap reader and the handling of errors in forms. The first two are
 * tested by plain calls. The Errors fixture runs a real form on the fake back end, where onIdle
 * plays the user and clicks in the front window whenever the loop is idle. What happened is then
 * read from the result of forms::run() and from platform.log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/bitmap.h"
#include "forms/controls.h"
#include "forms/error.h"
#include "forms/event_loop.h"
#include "forms/number_text.h"
#include "forms/run.h"
#include "tests/fake_backend.h"

namespace {

using fake::platform;
using testing::ElementsAre;

TEST(NumberText, IsLedByABlankOrAMinusAndReadsBack) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, " 0"}, {12, " 12"}, {32767, " 32767"}, {-1, "-1"}, {-81912, "-81912"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(forms::numberText(value), text);
        EXPECT_EQ(forms::readNumber(text), value);
    }
}

TEST(NumberText, AnotherTextIsAnErrorRatherThanZero) {
    // " 1?" makes sure that the whole text must be a number, not just its beginning.
    for (const char* text : {"", " ", "?", " 1?"}) {
        EXPECT_THROW(forms::readNumber(text), forms::Error) << text;
    }
}

TEST(Bitmap, ReadsPaddedRowsFromTheBottomAndRefusesADamagedFile) {
    // The header is all zeros but for the fields set below. They are little-endian, so a value
    // under 256 needs only its first byte.
    std::string file(54, '\0');
    file.replace(0, 2, "BM");
    file[10] = 54;  // where the rows begin
    file[18] = 1;   // width
    file[22] = 2;   // height
    file[28] = 24;  // bits per pixel
    // Each row is one pixel in the order blue, green, red and a full stop that pads it to four
    // bytes. The bottom row comes first, so 1 2 3 is read back at row 1 as (3, 2, 1).
    file += "\1\2\3.\4\5\6.";

    const forms::Bitmap bitmap(file);
    EXPECT_THAT(bitmap.at(0, 0), testing::FieldsAre(6, 5, 4));
    EXPECT_THAT(bitmap.at(0, 1), testing::FieldsAre(3, 2, 1));
    // 20 bytes end inside the header, and one byte less than the whole lacks nothing but the last
    // padding.
    for (const std::size_t size : {std::size_t{20}, file.size() - 1}) {
        EXPECT_THROW(forms::Bitmap(std::string_view(file).substr(0, size)), forms::Error);
    }
}

/// Runs a form with one button; the user presses the button of whichever window is in front.
class Errors : public testing::Test {
protected:
    void SetUp() override {
        // The platform is global, so hooks and log entries of an earlier test would otherwise
        // carry over.
        platform = {};
        platform.onIdle = [] {
            const fake::Window& front = *platform.shown.back();
            front.click(front.caption == "Ошибка" ? "Закрыть" : "button");
        };
    }

    static int run(const std::function<void()>& onClick) {
        // Form and button are local, so they are gone, and "hide form" is logged, before the
        // caller looks at the log.
        forms::Form form({"form", {}});
        const forms::CommandButton button(form, {{}, "button", {}, 0}, onClick);
        return forms::run([&]() -> forms::Form& { return form; });
    }
};

TEST_F(Errors, AreReportedInAWindowAndFailTheRun) {
    // An error of the library shows its own text, while a foreign exception is replaced by a
    // general message. The third case shows that shielded() keeps the text of an error thrown
    // inside it.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { throw forms::OverflowError(); }, "label Переполнение: число слишком велико."},
        {[] { throw std::runtime_error("English"); }, "label Произошла непредвиденная ошибка."},
        {[] { forms::shielded([] { forms::require(false, "В обработчике."); }); },
         "label В обработчике."},
    };
    for (const auto& [onClick, report] : cases) {
        platform.log.clear();
        EXPECT_EQ(run(onClick), 1);
        EXPECT_THAT(platform.log, ElementsAre("show form", report, "label Программа будет закрыта.",
                                              "show Ошибка", "hide Ошибка", "hide form"));
    }
}

TEST_F(Errors, StopTheInputThatWasAlreadyWaiting) {
    int clicks = 0;
    run([&] {
        ++clicks;
        // Stands for a click that was already queued. It arrives while the handler still runs, and
        // must not start the handler a second time.
        platform.shown.back()->click("button");
        throw forms::OverflowError();
    });
    EXPECT_EQ(clicks, 1);
}

TEST_F(Errors, AreStillReportedWhenNoWindowOpens) {
    // The window for the error report fails to open as well, which leaves reportWithoutWindow() as
    // the last resort. No window was made, so nothing is shown or hidden.
    platform.onCreate = [](std::string_view) { throw forms::Error("Нет окон."); };
    EXPECT_EQ(run([] {}), 1);
    EXPECT_THAT(platform.log, ElementsAre("without a window: Нет окон."));
}

}  // namespace

/*
 * Plays the quiz through a fake platform and checks what its windows show, log and count. The
 * fixture resets the shared platform and opens the first window before each test; its helpers then
 * press controls by caption on the window shown last and run the event loop, so that the effects
 * are in place when a test looks. Tests about order read the platform's log or hook into window
 * creation, and the test of the exit button moves the platform's clock by hand.
 */
#include "quiz/quiz.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/error.h"
#include "forms/event_loop.h"
#include "quiz/mark.h"
#include "tests/answer_key.h"
#include "tests/fake_backend.h"

namespace {

using namespace std::chrono_literals;
using fake::platform;
using forms::backend::Key;
using testing::ElementsAre;
using testing::IsEmpty;

// The expected marks follow 5 - total / 4 with the fraction cut off: 5 gives 3.75 and so 3, while
// 23 gives -0.75 and so 0. The cut toward zero is why 0 covers seven totals, 17 to 23, and its
// neighbours four each.
TEST(Mark, FallsByOneForEveryFourAndIsCutTowardZero) {
    const std::vector<std::pair<int, int>> cases{
        {0, 5},  {1, 4},  {4, 4},  {5, 3},   {8, 3},   {9, 2},   {12, 2},       {13, 1},
        {16, 1}, {17, 0}, {23, 0}, {24, -1}, {27, -1}, {28, -2}, {40000, -9995}};
    for (const auto& [total, mark] : cases) {
        EXPECT_EQ(quiz::markFor(total), mark) << total;
    }
}

class Quiz : public testing::Test {
protected:
    void SetUp() override {
        // The platform outlives each test, so it is reset before the first window opens on it. The
        // log is emptied last, because tests compare it whole and expect nothing from the opening.
        platform = {};
        windows.form(quiz::Form1).show();
        platform.log.clear();
    }

    // Looks up the window anew on each call, since a right answer puts another one in front.
    static fake::Window& front() { return *platform.shown.back(); }

    static void click(std::string_view caption) {
        front().click(caption);
        forms::runEventLoop();
    }

    static void select(int option) { click("Option" + std::to_string(option)); }

    // Selects once and presses several times: the selection stays, and each press submits it
    // again.
    static void submit(int option, int times = 1) {
        select(option);
        for (int i = 0; i < times; ++i) {
            click("Далее");
        }
    }

    static void play(const std::array<int, 10>& wrongAttempts) {
        int question = 0;
        for (const int count : wrongAttempts) {
            // With a count of 0 the wrong option is selected but never submitted, so it adds
            // nothing.
            submit(wrongOptions(++question)[0], count);
            submit(rightOption(question));
        }
    }

    quiz::Quiz windows;
};

TEST_F(Quiz, EveryOptionGivesItsOwnOutcome) {
    for (int question = 1; question <= 10; ++question) {
        for (const int option : wrongOptions(question)) {
            submit(option);
            ASSERT_EQ(front().caption, std::to_string(question)) << "option " << option;
            EXPECT_EQ(front().lastLabelText, feedbackOf(question, option)) << question;
        }
        submit(rightOption(question));
        EXPECT_EQ(platform.shown.size(), 1);
        // Both wrong options were submitted once, hence 2. The text keeps a leading space where a
        // negative number has its sign.
        EXPECT_EQ(windows.Label2(quiz::WindowName(question - 1)).text(), " 2");
    }
    EXPECT_EQ(front().caption, "Результат");
    // Ten questions with two wrong answers each make 20, and 5 - 20 / 4 is 0.
    EXPECT_EQ(front().lastLabelText, " 0");
}

TEST_F(Quiz, OnlySubmittedWrongAnswersCountAndEachTime) {
    click("Далее");
    select(3);
    // Neither a press with nothing selected nor a selection without a press may write or show
    // anything.
    EXPECT_THAT(platform.log, IsEmpty());

    submit(1, 12);
    select(3);
    // Selecting option 3 leaves the feedback of option 1 in place.
    EXPECT_EQ(front().lastLabelText, "?");
    submit(2);
    EXPECT_EQ(windows.Label2(quiz::Form1).text(), " 12");
}

TEST_F(Quiz, ARightAnswerWritesTheCountUnseenThenShowsTheNextWindowThenHidesItsOwn) {
    std::string countAtShow;
    // The hook runs while the next window is being created, which catches the count at that
    // moment. The log below has no label entry, so the write itself was not seen.
    platform.onCreate = [&](std::string_view) { countAtShow = windows.Label2(quiz::Form1).text(); };
    submit(2);
    EXPECT_EQ(countAtShow, " 0");
    EXPECT_THAT(platform.log, ElementsAre("show 2", "hide 1"));
}

TEST_F(Quiz, AnAnsweredWindowTakesNoFurtherPress) {
    select(2);
    // Pressed without running the event loop, so that the later presses arrive before the first
    // has been fully dealt with.
    front().click("Далее");
    front().click("Option1");
    click("Далее");
    EXPECT_THAT(platform.log, ElementsAre("show 2", "hide 1"));
    EXPECT_EQ(windows.Label2(quiz::Form1).text(), " 0");
}

TEST_F(Quiz, TheResultOpensWithTheLastQuestionCounted) {
    play({0, 0, 0, 0, 0, 0, 0, 0, 0, 5});
    const auto at = [](const char* entry) { return std::ranges::find(platform.log, entry); };
    // The log entry has two spaces, one from the entry and one from the text " 3". Five wrong
    // answers give 5 - 1.25, cut to 3.
    EXPECT_LT(at("label  3"), at("show Результат"));
    EXPECT_LT(at("show Результат"), at("hide 10"));
}

TEST_F(Quiz, OnlyTheExitButtonIsDeafAndOnlyForTheResultsFirstSecond) {
    // The time that a window takes to open is no part of that second.
    platform.onCreate = [](std::string_view) { platform.time += 5s; };
    play({});
    const auto shownAt = platform.time;

    bool goesOn = false;
    // The loop reaches idle only if the action did not end the run, so goesOn tells the two apart.
    // Ending the run here lets the loop return.
    platform.onIdle = [&] {
        goesOn = true;
        forms::endRun();
    };
    const auto goesOnAt = [&](std::chrono::milliseconds time, const std::function<void()>& act) {
        platform.time = shownAt + time;
        goesOn = false;
        act();
        forms::runEventLoop();
        return goesOn;
    };
    const auto press = [] { front().click("Выход"); };
    EXPECT_TRUE(goesOnAt(0ms, press));
    EXPECT_FALSE(goesOnAt(0ms, [] { front().listener.closeRequested(); }));
    EXPECT_TRUE(goesOnAt(999ms, press));
    // Nothing is pressed this time: the press at 999 ms must have been dropped, not kept until the
    // second was over.
    EXPECT_TRUE(goesOnAt(1000ms, [] {})) << "a press was put off";
    EXPECT_FALSE(goesOnAt(1000ms, press));
}

TEST_F(Quiz, TheLargestCountsGiveTheLowestMarkWholeAndCentred) {
    std::array<int, 10> counts{};
    counts.fill(32767);
    play(counts);
    // Ten times 32767 is 327670, and 5 - 81917.5 is cut to -81912. The text is wider than its
    // label, so centring starts it 17 columns to the left, at 223.
    EXPECT_EQ(front().lastLabelText, "-81912");
    // The label's own 49 columns begin at 240.
    EXPECT_THAT(front().lastLabelBounds, testing::FieldsAre(223, 99, 6 * fake::characterWidth, 33));
}

TEST_F(Quiz, OneAttemptTooManyWritesItsFeedbackThenOverflows) {
    submit(1, 32767);
    EXPECT_THROW(submit(3), forms::OverflowError);
    // The exception cut the submission short, so the loop runs once more before the label is read.
    forms::runEventLoop();
    EXPECT_EQ(front().lastLabelText, "???");
    submit(2);
    // The failed attempt left the count at its largest value, and the window still takes the right
    // answer.
    EXPECT_EQ(windows.Label2(quiz::Form1).text(), " 32767");
}

TEST_F(Quiz, KeysActOnlyOnTheControlWithTheFocus) {
    struct Step {
        Key key;
        std::string focus;
        std::string selected;
    };
    const std::vector<Step> steps{
        {Key::rightOrDown, "Далее", ""},
        {Key::tab, "picture", ""},
        {Key::space, "picture", ""},
        {Key::tab, "Option1", ""},
        {Key::enter, "Option1", ""},
        {Key::space, "Option1", "Option1"},
        {Key::enter, "Option1", "Option1"},
        {Key::leftOrUp, "Option3", "Option3"},
        {Key::rightOrDown, "Option1", "Option1"},
        {Key::backTab, "picture", "Option1"},
        {Key::enter, "picture", "Option1"},
        {Key::backTab, "Далее", "Option1"},
        {Key::backTab, "Option3", "Option1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps.data());
        front().listener.keyDown(step.key, false);
        // The same key goes in a second time with true. The steps expect a single move per key, so
        // this call must have no effect.
        front().listener.keyDown(step.key, true);
        forms::runEventLoop();
        std::string selected;
        for (const fake::Control& control : front().controls) {
            // Joins the texts of all selected controls, so two options selected at once would show
            // up as a mismatch.
            selected += control.selected ? control.text : "";
        }
        EXPECT_EQ(front().controls.at(front().focus).text, step.focus);
        EXPECT_EQ(selected, step.selected);
    }
    // Enter was never pressed with the focus on the button, so nothing may have been submitted.
    EXPECT_THAT(platform.log, IsEmpty());
}

}  // namespace

// Plays a built program as a pupil does: by mouse and keyboard, and by looking at the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "tests/answer_key.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/program.h"
#include "tests/e2e/reader.h"
#include "tests/e2e/scene.h"

namespace {

/// For this long after the result opens, its button does nothing.
constexpr std::chrono::seconds firstSecond(1);

// Both point to locals of `main`, which sets them before the tests run and outlives them.
Desktop* desktop = nullptr;
const Program* program = nullptr;

std::string optionName(int option) {
    return "option " + std::to_string(option);
}

// Gives each test an empty folder and room for one running program. `scene` keeps the last look at
// the window, and the helpers take the current question from its title, so a test must have seen a
// scene before it uses them.
class Play : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        desktop->moveMouse(0, 0);
    }

    void TearDown() override {
        if (HasFailure() && quiz) {
            std::cerr << quiz->errors();
        }
        quiz.reset();
        // A test that fails while Enter is held would otherwise leave it repeating into the next
        // one.
        desktop->key(XK_Return, false);
        EXPECT_TRUE(eventually([] { return desktop->windows().empty(); }));
        std::filesystem::remove_all(home);
    }

    /// Starts the program in an empty folder, with arguments that a toolkit would heed.
    void launch(std::vector<std::string> command = {}) {
        // The folder goes in front of the given settings and the program after them: `--chdir`,
        // folder, `HOME=...`, program, and last the program's own arguments.
        command.insert(command.begin(), {"--chdir", home});
        std::ranges::copy(programCommand, std::back_inserter(command));
        command.insert(command.end(), {"-geometry", "50x50", "--help"});
        quiz.emplace(command);
    }

    void start(const std::vector<std::string>& environment = {}) {
        launch(environment);
        see({"1"});
    }

    /// Waits for a scene. Nothing sensible can follow one that does not come, hence the exception.
    void see(const Scene& expected, int grown = 0) {
        // Each look is stored in `scene`, so after a timeout the message shows what was seen last.
        eventually([&] { return (scene = lookAtQuiz(*desktop, grown)) == expected; });
        if (scene != expected) {
            throw std::runtime_error("expected " + testing::PrintToString(expected) + "but saw " +
                                     testing::PrintToString(scene));
        }
    }

    static Image screenshot() { return desktop->look(desktop->clientArea(desktop->active())); }

    static bool shows(Rect area, const std::string& text, const Typeface& typeface = captionFont) {
        return eventually([&] { return readText(screenshot(), area, typeface, {text}) == text; });
    }

    // Places are relative to the client area, so the window's position is added. A place without
    // width and height is hit exactly at its corner.
    static void pointAt(Rect control) {
        const Rect area = desktop->clientArea(desktop->active());
        desktop->moveMouse(area.left + control.left + control.width / 2,
                           area.top + control.top + control.height / 2);
    }

    static void click(Rect control, unsigned button = 1) {
        pointAt(control);
        desktop->mouseButton(true, button);
        desktop->mouseButton(false, button);
    }

    static void tap(std::initializer_list<Desktop::KeySymbol> keys, int times = 1) {
        for (int i = 0; i < times; ++i) {
            for (const Desktop::KeySymbol key : keys) {
                desktop->tap(key);
            }
        }
    }

    [[nodiscard]] Rect optionPlace(int option) const {
        return placesOf(scene.title).options.at(static_cast<std::size_t>(option - 1));
    }

    // Waits for the selection before it presses the button. The label must still show the earlier
    // feedback, since selecting alone submits nothing.
    void submitByMouse(int option) {
        click(optionPlace(option));
        see({scene.title, optionName(option), option, scene.label});
        click(placesOf(scene.title).button);
    }

    // Leaves the focus on the button, so the next Enter submits the option.
    void selectByKeyboard(int option) {
        selectWithKeys(*desktop, option);
        see({scene.title, "button", option, scene.label});
    }

    // Answers rightly from the question on screen up to, but not including, `question`: from "1"
    // to 3 it answers 1 and 2. If that question is already showing, it does nothing.
    void advanceTo(int question) {
        for (int now = std::stoi(scene.title); now < question; ++now) {
            selectByKeyboard(rightOption(now));
            tap({XK_Return});
            see({std::to_string(now + 1)});
        }
    }

    // An empty folder at the end also proves that the program wrote no file there.
    void expectEnd(int status) {
        EXPECT_EQ(quiz->exitStatus(), status);
        EXPECT_EQ(quiz->errors(), "");
        EXPECT_TRUE(eventually([] { return desktop->windows().empty(); }));
        EXPECT_TRUE(std::filesystem::is_empty(home));
    }

    // The process id keeps test runs at the same time out of each other's folders.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("quiz-test-" + std::to_string(getpid()));
    // A copy for each test, so that one can put another executable in its place.
    std::vector<std::string> programCommand = program->command();
    std::optional<Process> quiz;
    Scene scene;
};

// Ten questions with two wrong options each make 20 mistakes, and (20 - 20) / 4 is 0.
TEST_F(Play, EveryAnswerByMouseGivesItsFeedbackAndTwentyMistakesGiveZero) {
    start();
    for (int question = 1; question <= 10; ++question) {
        const std::string title = std::to_string(question);
        see({title});
        for (const int option : wrongOptions(question)) {
            submitByMouse(option);
            see({title, "button", option, std::string(feedbackOf(question, option))});
        }
        submitByMouse(rightOption(question));
    }
    see({.title = "Результат", .label = "0"});
    std::this_thread::sleep_for(firstSecond);
    click(placesOf("Результат").button);
    expectEnd(0);
}

// The press that answers the last question is still held when the result opens, so its repeats
// reach the result's button. Without mistakes the mark is 20 / 4 = 5.
TEST_F(Play, AFaultlessRunByKeyboardGivesFiveThoughEnterIsHeld) {
    start();
    advanceTo(10);
    selectByKeyboard(rightOption(10));
    desktop->key(XK_Return, true);
    see({.title = "Результат", .label = "5"});
    std::this_thread::sleep_for(firstSecond);  // Until then even a real press does nothing.
    // These repeats come after the first second, when a real press would end the run.
    ASSERT_TRUE(desktop->awaitKeyRepeats(desktop->active(), 5));
    desktop->key(XK_Return, false);

    // To repaint, the program must have outlived the repeats.
    desktop->resize(desktop->active(), 525 + 40, 238 + 40);
    see({.title = "Результат", .label = "5"}, 40);
    tap({XK_Return});
    expectEnd(0);
}

TEST_F(Play, PressingOnAfterTheLastQuestionLeavesTheMarkItsFirstSecond) {
    const std::vector<std::pair<std::string, std::function<void()>>> presses{
        {"mouse",
         [] {
             desktop->mouseButton(true);
             desktop->mouseButton(false);
         }},
        {"Enter", [] { tap({XK_Return}); }},
        {"Space", [] { tap({XK_space}); }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        start();
        advanceTo(10);
        selectByKeyboard(rightOption(10));
        const Rect button = placesOf("10").button;
        pointAt({button.left + 40, button.top + 10, 0, 0});  // The result's button opens here too.

        // Timed from before the result opens to after it closes, so load can only add to the time.
        const auto before = std::chrono::steady_clock::now();
        press();
        see({.title = "Результат", .label = "5"});
        // Presses until the window is gone; the presses that come too early must have no effect.
        ASSERT_TRUE(eventually([&again = press] {
            again();
            return desktop->windows().empty();
        }));
        EXPECT_GE(std::chrono::steady_clock::now() - before, firstSecond);
        expectEnd(0);
        desktop->moveMouse(0, 0);
    }
}

// The loop gives 2 * 2479 = 4958 attempts and the held Enter one more. (20 - 4959) / 4 is
// -1234.75, cut to -1234; a single counted repeat would make it -1235.
TEST_F(Play, EachPressCountsButNoRepeatAndAWideMarkIsShownWhole) {
    start();
    selectByKeyboard(1);
    // 4959 attempts are the most that give -1234.
    tap({XK_Return, XK_space}, 2479);
    desktop->key(XK_Return, true);
    ASSERT_TRUE(desktop->awaitKeyRepeats(desktop->active(), 5));
    desktop->key(XK_Return, false);
    see({"1", "button", 1, "?"});
    advanceTo(10);
    selectByKeyboard(rightOption(10));
    tap({XK_KP_Enter});
    see({.title = "Результат", .label = "-1234"});
    desktop->close(desktop->active());
    expectEnd(0);
}

TEST_F(Play, TheKeysMoveTheFocusAndTheSelection) {
    start();
    // No option is selected yet, so Enter has nothing to submit and the label stays empty.
    tap({XK_Escape, XK_Return, XK_Tab});
    see({"1", ""});
    for (const int option : {1, 2, 3}) {
        tap({XK_Tab});
        see({"1", optionName(option)});
    }
    tap({XK_Tab});
    see({"1", "button"});

    // Going back from the button reaches option 3 without selecting it; only Space does that.
    desktop->key(XK_Shift_L, true);
    tap({XK_Tab});
    desktop->key(XK_Shift_L, false);
    see({"1", "option 3"});
    tap({XK_space});
    see({"1", "option 3", 3});

    // Starting from option 3, Down wraps round to 1, Right gives 2, Left returns to 1, and Up
    // wraps round to 3.
    const std::vector<std::pair<Desktop::KeySymbol, int>> arrows{
        {XK_Down, 1}, {XK_Right, 2}, {XK_Left, 1}, {XK_Up, 3}};
    for (const auto& [key, option] : arrows) {
        // Enter on an option must not submit it: the label is still expected to be empty.
        tap({XK_Return, XK_Escape, key});
        see({"1", optionName(option), option});
    }
}

TEST_F(Play, OnlyAWholeLeftClickCounts) {
    start();
    // The right button must neither select nor focus the option.
    click(optionPlace(1), 3);
    pointAt(optionPlace(2));
    desktop->mouseButton(true);
    see({"1", "option 2"});
    // The button goes down on option 2 but comes up over the label, so the option keeps the focus
    // without being selected. Tab then leads to option 3.
    pointAt(placesOf("1").label);
    desktop->mouseButton(false);
    tap({XK_Tab});
    see({"1", "option 3"});
}

TEST_F(Play, TheControlsSurviveMinimisingAndResizing) {
    start();
    submitByMouse(3);
    see({"1", "button", 3, "???"});
    click(optionPlace(1));
    see({"1", "option 1", 1, "???"});

    const Desktop::WindowId window = desktop->active();
    ASSERT_TRUE(desktop->minimiseAndRestore(window));
    see({"1", "option 1", 1, "???"});
    desktop->resize(window, 200, 40);
    // Waits until the small size has taken effect; otherwise the window might go straight to the
    // large one and skip the case.
    ASSERT_TRUE(eventually([&] { return desktop->clientArea(window).height == 40; }));
    desktop->resize(window, 407 + 100, 152 + 100);
    see({"1", "option 1", 1, "???"}, 100);
    tap({XK_Down});
    see({"1", "option 2", 2, "???"}, 100);
}

// The first question's window is hidden but still loaded by now, and it must not keep the program
// running.
TEST_F(Play, ClosingAQuestionEndsTheRun) {
    start();
    advanceTo(2);
    desktop->close(desktop->active());
    expectEnd(0);
}

TEST_F(Play, OnlyTheFourthFeedbackFollowsTheSystemsTextColour) {
    start();
    for (const auto& [question, colour] :
         {std::pair{3, 0x000000U}, {4, Program::windowTextColour}}) {
        advanceTo(question);
        selectByKeyboard(1);
        tap({XK_Return});
        see({scene.title, "button", 1, std::string(feedbackOf(question, 1))});

        const Rect area = desktop->clientArea(desktop->active());
        // `look` takes places on the screen, so the window's position is added to the label's.
        Rect label = placesOf(scene.title).label;
        label.left += area.left;
        label.top += area.top;
        // Smoothed edges blend into the lighter background, so the smallest pixel value is the
        // colour of the text itself.
        EXPECT_EQ(std::ranges::min(desktop->look(label).pixels), colour);
    }
}

// Wrong attempts are counted in 16 bits, so 32767 fit and the next one must end in the error
// window.
TEST_F(Play, TheOverflowIsReportedInRussianAndFailsTheRun) {
    start();
    selectByKeyboard(1);
    // In batches, each seen to its end, so that no queue on the way can fill up.
    for (int left = 32767; left > 0; left -= 1024) {
        // 31 batches of 1024 and a last one of 1023 make 32767.
        tap({XK_Return}, std::min(left, 1024));
        // Keys are handled in order, so once the focus has moved, the whole batch is done. Four
        // more Tabs bring it back to the button.
        tap({XK_Tab});
        see({"1", "", 1, "?"});
        tap({XK_Tab}, 4);
    }
    tap({XK_Return});

    constexpr Rect button{190, 84, 100, 33};
    ASSERT_TRUE(eventually([] { return desktop->title(desktop->active()) == "Ошибка"; }));
    EXPECT_TRUE(shows({0, 20, 480, 25}, "Переполнение: число слишком велико."));
    EXPECT_TRUE(shows(inset(button, 6), "Закрыть"));
    click(button);
    expectEnd(1);
}

/// These depend on X11 and Fontconfig, so the build does not ask them of the Windows program.
using PlayOnLinux = Play;

TEST_F(PlayOnLinux, NoFileIsLeftInTheHomeFolder) {
    // Makes the watched folder the program's home, so `expectEnd` notices anything written there.
    start({"HOME=" + home.string()});
    submitByMouse(2);
    see({"2"});
    desktop->close(desktop->active());
    expectEnd(0);
}

TEST_F(PlayOnLinux, ASerifStandsInForAMissingFont) {
    launch({"FONTCONFIG_FILE=" WITHOUT_TIMES});
    const Rect caption = inset(placesOf("1").button, 6);
    const Typeface serif{DEJAVU_FONTS "/DejaVuSerif.ttf", 19};
    const Typeface sans{DEJAVU_FONTS "/DejaVuSans.ttf", 19};
    ASSERT_TRUE(shows(caption, "Далее", serif));
    // Reading the caption does not settle which typeface drew it; the closer likeness does.
    EXPECT_GT(likeness(screenshot(), caption, serif, "Далее"),
              likeness(screenshot(), caption, sans, "Далее"));
}

TEST_F(PlayOnLinux, WithoutADisplayOneRussianLineTellsWhy) {
    // Uses `launch`, since `start` would wait for a window that cannot open.
    launch({"--unset=DISPLAY"});
    EXPECT_EQ(quiz->exitStatus(), 1);
    EXPECT_EQ(quiz->errors(), "Нет связи с графическим экраном.\n");
}

using PlayOnWindows = Play;

TEST_F(PlayOnWindows, ARunReachesItsMarkThoughNoPictureCanBeDrawn) {
    // A copy that imports Escape in place of BitBlt. Given BitBlt's arguments, it fails.
    std::string file = readFile(programCommand.back());
    // Both names have six letters, so nothing else in the executable moves.
    file.replace(file.find("BitBlt"), 6, "Escape");
    programCommand.back() = home / "quiz.exe";
    std::ofstream(programCommand.back(), std::ios::binary) << file;

    // `start` would expect a first scene without flaws, but here the picture is wrong from the
    // beginning.
    launch();
    for (int question = 1; question <= 10; ++question) {
        see({.title = std::to_string(question), .flaws = "wrong picture; "});
        selectWithKeys(*desktop, rightOption(question));
        tap({XK_Return});
    }
    see({.title = "Результат", .label = "5"});
}

}  // namespace

int main(int argc, char** argv) try {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest has taken its own flags out of the arguments by now, so only the program's path
    // may remain.
    if (argc != 2) {
        std::cerr << "usage: play_test PROGRAM\n";
        return 2;
    }
    // Must exist before a test starts the program, because it sets the display that the program
    // inherits.
    Desktop theDesktop;
    const Program theProgram(argv[1]);
    desktop = &theDesktop;
    program = &theProgram;
    return RUN_ALL_TESTS();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

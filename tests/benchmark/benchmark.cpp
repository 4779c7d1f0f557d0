// Measures the Linux program: its start against a bare window's, its memory and its rest.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "tests/answer_key.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/scene.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Both programs paint "Далее" here. The empty screen is black.
bool painted(Desktop& desktop) {
    // The corner pixel tells a painted window from the black screen, and the ink tells a finished
    // caption from a blank background.
    const Image caption = desktop.look({308 + 190, 308 + 118, 69, 21});
    return caption.at(0, 0) == Image::background && caption.ink({0, 0, 69, 21}).width > 0;
}

double millisecondsToStart(Desktop& desktop, const std::string& program) {
    // The previous program's window must be gone first, or its caption would stop the new clock at
    // once.
    eventually([&] { return desktop.windows().empty() && !painted(desktop); });
    const auto start = Clock::now();
    const Process process({program});
    // A program that does not paint within 10 s is recorded at about 10000 ms instead of blocking
    // the run.
    while (!painted(desktop) && Clock::now() - start < 10s) {
        std::this_thread::sleep_for(100us);
    }
    // The time is taken before `process` is destroyed, so ending the program is not part of it.
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy because it sorts. The list must not be empty; of 101 values it gives the one at
// index 50, with 50 on either side.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

long statusOf(const Process& process, const std::string& field) {
    const std::string status = readFile("/proc/" + std::to_string(process.id()) + "/status");
    // The newline before the name keeps "voluntary_ctxt_switches" from matching inside
    // "nonvoluntary_ctxt_switches". The 2 skips that newline and the colon; `stol` then skips
    // blanks and stops at the unit.
    return std::stol(status.substr(status.find('\n' + field + ':') + field.size() + 2));
}

/// Answers each question wrongly, then rightly.
void playToTheMark(Desktop& desktop) {
    for (int question = 1; question <= 10; ++question) {
        eventually([&] { return desktop.title(desktop.active()) == std::to_string(question); });
        for (const int option : {wrongOptions(question)[0], rightOption(question)}) {
            selectWithKeys(desktop, option);
            desktop.tap(XK_Return);
            std::this_thread::sleep_for(100ms);  // Time to paint, which takes memory too.
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: measure QUIZ BARE_WINDOW\n";
        return 2;
    }
    Desktop desktop;
    std::vector<double> quiz;
    std::vector<double> bare;
    // The two programs take turns, so a slow spell of the machine weighs on both medians.
    for (int run = 0; run < 101; ++run) {
        quiz.push_back(millisecondsToStart(desktop, argv[1]));
        bare.push_back(millisecondsToStart(desktop, argv[2]));
    }
    std::cout << "start: " << median(quiz) << " ms, bare window " << median(bare) << " ms, ratio "
              << median(quiz) / median(bare) << '\n';

    const Process process({argv[1]});
    playToTheMark(desktop);
    std::this_thread::sleep_for(1s);
    std::cout << "peak memory at '" << desktop.title(desktop.active())
              << "': " << statusOf(process, "VmHWM") << " KiB\n";
    const auto switches = [&] {
        return statusOf(process, "voluntary_ctxt_switches") +
               statusOf(process, "nonvoluntary_ctxt_switches");
    };
    // The kernel's counters run from the start of the process, so only the difference belongs to
    // the 5 s.
    const long before = switches();
    std::this_thread::sleep_for(5s);
    std::cout << "context switches in 5 s of waiting: " << switches() - before << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

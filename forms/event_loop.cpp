/*
 * Keeps the queue, the first failure and the end flag for the whole program. Nothing locks them,
 * so all calls belong on one thread.
 */
#include "forms/event_loop.h"

#include <deque>
#include <utility>

#include "forms/backend.h"

namespace forms {
namespace {

std::deque<std::function<void()>> steps;
std::exception_ptr pendingFailure;
bool ended = false;

}  // namespace

void post(std::function<void()> step) {
    steps.push_back(std::move(step));
}

void postFailure(std::exception_ptr error) noexcept {
    if (!pendingFailure) {
        pendingFailure = std::move(error);
    }
}

void runEventLoop() {
    while (!std::exchange(ended, false)) {
        if (pendingFailure) {
            // Cleared before it is thrown, so a later run does not meet it again.
            std::rethrow_exception(std::exchange(pendingFailure, nullptr));
        }
        if (steps.empty()) {
            backend::waitForEvents();
        } else {
            // Taken off the queue first, so a step that throws is not run again.
            const auto step = std::move(steps.front());
            steps.pop_front();
            step();
        }
    }
    steps.clear();
}

void endRun() {
    ended = true;
}

}  // namespace forms

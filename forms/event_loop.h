#pragma once

#include <exception>
#include <functional>

namespace forms {

// The program's code never runs inside a toolkit's callback: events become steps in a queue. So
// each handler ends before the next begins, and an exception has no toolkit code to cross.

/// Queues a step to run after those queued before it.
void post(std::function<void()> step);

/// Makes runEventLoop() throw `error`. Of several at once, the first counts.
void postFailure(std::exception_ptr error) noexcept;

/// Runs code on behalf of a toolkit, which must not see its exceptions.
void shielded(const auto& code) noexcept {
    try {
        code();
    } catch (...) {
        postFailure(std::current_exception());
    }
}

/// Runs steps until endRun(). If one throws, the rest stay queued.
void runEventLoop();

/// Ends the run after the current step.
void endRun();

}  // namespace forms

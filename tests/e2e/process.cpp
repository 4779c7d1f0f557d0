/*
 * Starts a child process, catches its standard error in an anonymous memory file and learns of its
 * end by polling. ended() reaps the child and keeps the result in status_, since waitpid can give
 * it only once. exitStatus() and the destructor both go through ended(), so no signal is sent to
 * an id that has been reaped.
 */
#include "tests/e2e/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "tests/image.h"

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// errorFile_ is declared before id_, so it is opened before the fork and the child inherits it. A
// failed open skips the fork.
Process::Process(const std::vector<std::string>& command)
    : errorFile_(memfd_create("stderr", MFD_CLOEXEC)), id_(errorFile_ < 0 ? -1 : fork()) {
    if (id_ < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (id_ == 0) {
        std::vector<char*> arguments{const_cast<char*>("env")};
        for (const std::string& word : command) {
            arguments.push_back(const_cast<char*>(word.c_str()));
        }
        arguments.push_back(nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves nothing running.
        // The duplicate lacks the close-on-exec flag, so it outlives execvp() while errorFile_
        // does not.
        dup2(errorFile_, STDERR_FILENO);
        execvp("env", arguments.data());
        // _exit() leaves the parent's copied exit handlers and stream buffers alone.
        _exit(127);
    }
}

Process::~Process() {
    if (!ended()) {
        kill(id_, SIGTERM);
        // SIGTERM is given the whole wait of exitStatus() before SIGKILL follows.
        if (!exitStatus()) {
            kill(id_, SIGKILL);
        }
    }
    close(errorFile_);
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return ended(); });
    return status_;
}

std::string Process::errors() const {
    // Opening by path starts a separate offset at 0, so reading does not move the place where the
    // child writes.
    return readFile("/proc/self/fd/" + std::to_string(errorFile_));
}

bool Process::ended() {
    int status = 0;
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return status_.has_value();
}

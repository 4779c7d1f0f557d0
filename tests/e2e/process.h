#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Polls until the condition holds. Gives false if that takes far too long.
bool eventually(const std::function<bool()>& condition);

/// A child process, ended with this object if it still runs.
class Process {
public:
    /// The command is given to env(1), so it may begin with options and variables for that.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] pid_t id() const { return id_; }

    /// Waits for the end. A signal gives its negative number, a process that goes on nothing.
    std::optional<int> exitStatus();

    /// What it has written to standard error so far.
    [[nodiscard]] std::string errors() const;

private:
    bool ended();

    int errorFile_;
    pid_t id_;
    std::optional<int> status_;
};

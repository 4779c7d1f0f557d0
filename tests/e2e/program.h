#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The system that the program under test runs on. This is all that differs between the platforms:
/// an .exe runs under Wine, in a prefix beside it that is served for as long as this object lives.
class Program {
public:
    /// The system's window-text colour is set to this, to tell it from a fixed black.
    static constexpr unsigned windowTextColour = 0x000080;

    explicit Program(const std::filesystem::path& file);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    [[nodiscard]] std::vector<std::string> command() const;

private:
    [[nodiscard]] bool needsWine() const { return file_.extension() == ".exe"; }

    std::filesystem::path file_;
};

/*
 * Prepares the platform for a program under test and gives the command that starts it. For an .exe
 * the constructor points the environment at a Wine prefix, then restarts Wine on both sides of a
 * registry change; otherwise it sets an X resource on the root window. The environment variables
 * belong to the whole test process, so children started later inherit them.
 */
#include "tests/e2e/program.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/process.h"

namespace {

void execute(const std::vector<std::string>& command) {
    Process process(command);
    if (process.exitStatus() != 0) {
        throw std::runtime_error(command.front() + " failed: " + process.errors());
    }
}

// Ignores both exit statuses, unlike execute(), so a server that is not running is no error. The
// wait keeps a restart from meeting the old server.
void stopWine() {
    Process({"wineserver", "--kill"}).exitStatus();
    Process({"wineserver", "--wait"}).exitStatus();
}

void restartWine() {
    stopWine();
    execute({"wineserver", "--persistent=60"});
    execute({"wineboot"});
}

}  // namespace

Program::Program(const std::filesystem::path& file) : file_(std::filesystem::canonical(file)) {
    if (needsWine()) {
        const std::filesystem::path prefix = file_.parent_path() / "wine";
        std::filesystem::create_directories(prefix);
        setenv("WINEPREFIX", prefix.c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml,winemenubuilder.exe=", 1);
        restartWine();  // One left by an interrupted run would belong to another display.
        // "0 0 128" is windowTextColour, 0x000080, in decimal.
        execute({"wine", "reg", "add", R"(HKCU\Control Panel\Colors)", "/f", "/v", "WindowText",
                 "/d", "0 0 128"});
        restartWine();  // It reads its colours once.
    } else {
        execute({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                 "*foreground: #000080"});
    }
}

Program::~Program() {
    if (needsWine()) {
        stopWine();
    }
}

std::vector<std::string> Program::command() const {
    if (needsWine()) {
        return {"wine", file_};
    }
    return {file_};
}

// A test process keeps what the game saves (the preferences database, the blackboard, event
// files) in a temporary folder of its own, not in the user's data folder: tests run side by
// side and must neither share one database nor touch a player's saved game. A child the test
// starts inherits the folder; the process that made it removes it at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kMarker = "BOWLING_TEST_DATA_HOME";

pid_t& Owner() {
    static pid_t owner = 0;
    return owner;
}

std::string& Folder() {
    static auto* folder = new std::string();
    return *folder;
}

void RemoveFolder() {
    if (Owner() != getpid() || Folder().empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
}

const bool installed = [] {
    if (const char* inherited = std::getenv(kMarker); inherited && *inherited) {
        ::setenv("XDG_DATA_HOME", inherited, 1);
        return true;
    }
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "bowling-test-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return false;
    Folder() = pattern;
    Owner() = getpid();
    ::setenv(kMarker, pattern.c_str(), 1);
    ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    std::atexit(RemoveFolder);
    return true;
}();

}  // namespace

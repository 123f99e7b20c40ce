#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace E2E {

// The built game run as a child process, its standard output and error going to one log
// file. The child is ended (asked, then forced) when the object goes.
class AppRun {
public:
    AppRun(const std::string& program, const std::vector<std::string>& args,
           const std::string& logPath);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    bool started() const { return pid_ > 0; }
    // The log so far.
    std::string Log() const;
    // Polls the log until `done` holds for it, the child has exited, or `limit` of wall time
    // has passed; returns whether `done` held.
    bool WaitFor(const std::function<bool(const std::string&)>& done, std::chrono::seconds limit);
    // Asks the child to stop (SIGTERM: the game shuts down and saves) and waits up to
    // `limit`, then forces it. Returns its exit code, or -1 when it did not exit normally.
    int Stop(std::chrono::seconds limit);
    // Whether it is still running.
    bool Running();
    // Ends the child at once (SIGKILL: nothing is saved or flushed) and reaps it.
    void Kill();

private:
    bool Reap(bool block);

    pid_t pid_ = -1;
    std::string logPath_;
    bool exited_ = false;
    int exitCode_ = -1;
};

}  // namespace E2E

#include "engine/testing/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace Engine::Testing {

namespace {

constexpr int kThrew = 120;

void WriteAll(int fd, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof(buf))) > 0;) bytes.append(buf, static_cast<size_t>(n));
    return bytes;
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
    if (std::getenv("DISPLAY")) {
        ready_ = true;
        return;
    }
    const char* xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const std::string screen =
            std::to_string(width) + "x" + std::to_string(height) + "x24";
        execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    pid_ = pid;
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    char buf[16] = {};
    const ssize_t n = pid > 0 ? read(fds[0], buf, sizeof(buf) - 1) : -1;
    close(fds[0]);
    if (n <= 0) return;
    std::string display = ":" + std::string(buf, static_cast<size_t>(n));
    while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
    setenv("DISPLAY", display.c_str(), 1);
    ready_ = true;
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DISPLAY");
}

ChildOutcome RunInChild(const std::function<void(std::string& output)>& body,
                        unsigned alarmSeconds) {
    ChildOutcome outcome;
    int fds[2];
    if (pipe(fds) != 0) {
        outcome.why = "no pipe for the child";
        return outcome;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        outcome.why = "the child could not be started";
        return outcome;
    }
    if (pid == 0) {
        close(fds[0]);
        if (alarmSeconds > 0) alarm(alarmSeconds);
        std::string output;
        // An exception must not unwind into the test runner's copy in this process, which
        // would go on running the remaining tests here.
        try {
            body(output);
        } catch (const std::exception& e) {
            output = e.what();
            WriteAll(fds[1], output);
            _exit(kThrew);
        } catch (...) {
            _exit(kThrew);
        }
        WriteAll(fds[1], output);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    outcome.output = ReadAll(fds[0]);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kThrew)
        outcome.why = "the child threw: " + outcome.output;
    else if (WIFSIGNALED(status))
        outcome.why = "the child died of signal " + std::to_string(WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.why = "the child exited with status " + std::to_string(WEXITSTATUS(status));
    else
        outcome.exited = true;
    return outcome;
}

}  // namespace Engine::Testing

#include "engine/testing/ChildProcess.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

namespace {

// Starts one Xvfb and waits for the display number it writes once it accepts clients;
// empty when it did not come up.
std::string StartXvfb(int width, int height, pid_t& pid) {
    const char* xvfb = "/usr/bin/Xvfb";
    pid = -1;
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const std::string screen =
            std::to_string(width) + "x" + std::to_string(height) + "x24";
        execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = -1;
    if (pid > 0)
        do n = read(fds[0], buf, sizeof(buf) - 1);
        while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (n <= 0) return {};
    std::string display(buf, static_cast<size_t>(n));
    while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
    return display;
}

// Whether the server of display `number` is still up and takes a connection on its socket;
// `gone` when it has exited (and been reaped).
bool Accepts(const std::string& number, pid_t pid, bool& gone) {
    gone = waitpid(pid, nullptr, WNOHANG) != 0;
    if (gone) return false;
    const std::string path = "/tmp/.X11-unix/X" + number;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return false;
    const bool connected =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socketFd);
    gone = waitpid(pid, nullptr, WNOHANG) != 0;
    return connected && !gone;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
    if (std::getenv("DISPLAY")) {
        ready_ = true;
        return;
    }
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    // Servers started side by side race for display numbers; one that reported its number
    // and then lost the race is gone a moment later, so it is checked, and another started.
    for (int attempt = 0; attempt < 5; ++attempt) {
        pid_t pid = -1;
        const std::string number = StartXvfb(width, height, pid);
        bool gone = false;
        if (!number.empty()) {
            usleep(50 * 1000);
            if (Accepts(number, pid, gone)) {
                pid_ = pid;
                setenv("DISPLAY", (":" + number).c_str(), 1);
                ready_ = true;
                return;
            }
        }
        if (!gone) Stop(pid);
        usleep(static_cast<useconds_t>(100 * 1000 * (attempt + 1)));
    }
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

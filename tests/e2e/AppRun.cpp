#include "tests/e2e/AppRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace E2E {

AppRun::AppRun(const std::string& program, const std::vector<std::string>& args,
               const std::string& logPath)
    : logPath_(logPath) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

AppRun::~AppRun() {
    if (started() && !exited_) Stop(std::chrono::seconds(10));
}

std::string AppRun::Log() const {
    std::ifstream in(logPath_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AppRun::Reap(bool block) {
    if (!started() || exited_) return exited_;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, block ? 0 : WNOHANG);
    if (r != pid_) return false;
    exited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool AppRun::Running() {
    return started() && !Reap(false);
}

bool AppRun::WaitFor(const std::function<bool(const std::string&)>& done,
                     std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        const bool running = Running();
        if (done(Log())) return true;
        if (!running || std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void AppRun::Kill() {
    if (!started() || Reap(false)) return;
    kill(pid_, SIGKILL);
    Reap(true);
    exitCode_ = -1;
}

int AppRun::Stop(std::chrono::seconds limit) {
    if (!started()) return -1;
    if (!Reap(false)) {
        kill(pid_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!Reap(false) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!exited_) {
            kill(pid_, SIGKILL);
            Reap(true);
            exitCode_ = -1;
        }
    }
    return exitCode_;
}

}  // namespace E2E

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/testing/LoopbackServer.h"

extern char** environ;

namespace {

using Engine::Testing::LoopbackServer;
using namespace std::chrono_literals;

// The exit status of the probe, or -1 when the watchdog had to end it. The watchdog is far
// longer than an orderly exit takes; it only keeps a hang from holding the suite.
int RunProbe(const std::string& url, const char* mode) {
    const char* path = ENGINE_EXIT_PROBE;
    char* argv[] = {const_cast<char*>(path), const_cast<char*>(url.c_str()),
                    const_cast<char*>(mode), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) return -2;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(5ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A pool job waiting on a delay and an HTTP body still arriving do not keep the process
// from ending: with the engine's shutdown called before main returns, or left to the exit.
TEST(EngineExit, AProcessBusyWithADelayAndARequestExitsCleanly) {
    LoopbackServer server;
    LoopbackServer::Reply slow = LoopbackServer::Reply::Text("never all of it");
    slow.bodyDelay = 60s;
    server.On("/slow", slow);
    for (const char* mode : {"explicit", "implicit"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(RunProbe(server.Url("/slow"), mode), 0);
    }
    EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace

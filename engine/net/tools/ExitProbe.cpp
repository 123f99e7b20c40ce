// A program that ends while the engine is busy: a pool job waits on a long delay and an
// HTTP body is still arriving. It must exit with status 0 at once, whether it runs the
// engine's shutdown itself ("explicit") or leaves it to the exit ("implicit").
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/sys/EngineShutdown.h"
#include "engine/sys/Tasks.h"
#include "engine/sys/ThreadPool.h"

using namespace std::chrono_literals;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: engine_exit_probe <url of a slow body> explicit|implicit\n", stderr);
        return 2;
    }
    const std::string mode = argv[2];

    std::atomic<bool> waiting{false};
    Engine::ThreadPool::Shared().Post([&waiting] {
        waiting = true;
        Engine::Tasks::Delay(60s).Wait();
    });

    Engine::Http::Request request;
    request.url = argv[1];
    request.completion = Engine::Http::Completion::HeadersRead;
    request.timeout = 60s;
    auto head = Engine::Http::Client::Shared()->SendAsync(request);
    if (!head.Wait(20s) || !head.Result().succeeded()) return 4;
    auto body = head.Result().content->ReadToEndAsync();
    for (int i = 0; i < 2000 && !waiting; ++i) std::this_thread::sleep_for(1ms);
    if (!waiting) return 5;
    if (mode == "implicit") return 0;

    Engine::EngineShutdown::Run();
    // The body in flight was finished, and everything after the shutdown is refused.
    if (!body.Wait(0ms) || body.Result().error != Engine::Http::ErrorKind::Cancelled) return 6;
    auto late = Engine::Http::Client::Shared()->SendAsync(request);
    if (!late.Wait(0ms) || late.Result().error != Engine::Http::ErrorKind::Cancelled) return 7;
    if (!Engine::Tasks::Delay(60s).Wait(0ms)) return 8;
    bool ran = false;
    Engine::ThreadPool::Shared().Post([&ran] { ran = true; });
    return ran ? 9 : 0;
}

#pragma once

#include <functional>

namespace Engine {

// The engine's orderly end. Each shared service (the pool, the timer queue, the HTTP
// transport, the background file writers) registers how it stops as it is built; a
// service is built after the services it uses, so running the steps in reverse order of
// registration stops the users first: new requests are refused and those in flight are
// finished, timers are cancelled (a task waiting on a delay ends as cancelled), and the
// pool drains its queue and joins its workers. Afterwards every shared service is inert:
// new work is refused at once and nothing waits at static destruction.
class EngineShutdown {
public:
    // A service built after Run started is stopped at once.
    static void Register(std::function<void()> step);
    // Runs every step once, from the main thread before main returns. Later calls return at
    // once; one made while it runs waits for it. It also runs at exit for a program that
    // never calls it, before the destructor of any registered service.
    static void Run();
    static bool HasStarted();
};

}  // namespace Engine

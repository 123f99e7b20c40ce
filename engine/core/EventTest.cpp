/*
 * Checks how delegates compare and how an event raises, removes and drops handlers. Each test lets
 * listeners or lambdas write to local logs or counters, then compares what was recorded. Delegate
 * equality underlies the removal tests, because an event finds a handler by identity and not by
 * the code it runs. The last test needs a world, since its subscriber is destroyed during a frame
 * step.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

using Engine::Delegate;
using Engine::Event;

// On packs listener and argument into one number, so id 1 with value 2 logs 102; Other logs a
// negative, which keeps the two members apart.
struct Listener {
    std::vector<int>* log;
    int id;
    void On(int v) { log->push_back(id * 100 + v); }
    void Other(int v) { log->push_back(-v); }
};

void FreeA(int) {}
void FreeB(int) {}

TEST(Delegate, IdentityDecidesEquality) {
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    auto lambda = [](int) {};
    // Each delegate built from the lambda gets an identity of its own, so these two differ
    // although they run the same code; a copy keeps the identity.
    Delegate<void(int)> anon1(lambda), anon2(lambda);
    // Only the addresses count: with equal keys the delegates compare equal even when their
    // lambdas differ.
    int key = 0, otherKey = 0;

    struct Case {
        const char* name;
        Delegate<void(int)> x, y;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same object and member", Delegate<void(int)>::Bind(&a, &Listener::On),
         Delegate<void(int)>::Bind(&a, &Listener::On), true},
        {"other object", Delegate<void(int)>::Bind(&a, &Listener::On),
         Delegate<void(int)>::Bind(&b, &Listener::On), false},
        {"other member", Delegate<void(int)>::Bind(&a, &Listener::On),
         Delegate<void(int)>::Bind(&a, &Listener::Other), false},
        {"same free function", Delegate<void(int)>(&FreeA), Delegate<void(int)>(&FreeA), true},
        {"other free function", Delegate<void(int)>(&FreeA), Delegate<void(int)>(&FreeB), false},
        {"two anonymous lambdas", anon1, anon2, false},
        {"a copy of a lambda", anon1, anon1, true},
        {"same owner key", Delegate<void(int)>::Keyed(&key, [](int) {}),
         Delegate<void(int)>::Keyed(&key, [](int) { (void)0; }), true},
        {"other owner key", Delegate<void(int)>::Keyed(&key, [](int) {}),
         Delegate<void(int)>::Keyed(&otherKey, [](int) {}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.name;
}

TEST(Event, RaiseRunsOverASnapshot) {
    std::vector<int> log;
    Event<int> e;
    Listener a{&log, 1}, b{&log, 2};
    auto da = Delegate<void(int)>::Bind(&a, &Listener::On);
    auto db = Delegate<void(int)>::Bind(&b, &Listener::On);
    // The first handler removes itself and the second, and adds a third: the raise in
    // progress still runs its snapshot; the next raise sees the change.
    int added = 0;
    Delegate<void(int)> remover = Delegate<void(int)>::Keyed(&log, [&](int) {
        // A fresh delegate with the key &log is enough to remove the running one, since the lambda
        // plays no part in the match.
        e.Remove(Delegate<void(int)>::Keyed(&log, [](int) {}));
        e.Remove(db);
        e.Add([&](int) { ++added; });
    });
    e += remover;
    e += da;
    e += db;
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{101, 201}));
    EXPECT_EQ(added, 0);
    log.clear();
    // Only a and the added lambda are left, hence a single 102 and one count.
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{102}));
    EXPECT_EQ(added, 1);
}

TEST(Event, RemoveTakesTheLastMatchAndAddOnceSkipsDuplicates) {
    std::vector<int> log;
    Listener a{&log, 1};
    Event<int> e;
    auto d = Delegate<void(int)>::Bind(&a, &Listener::On);
    e += d;
    e += d;
    EXPECT_EQ(e.Count(), 2u);
    EXPECT_FALSE(e.AddOnce(d));
    e -= d;
    EXPECT_EQ(e.Count(), 1u);
    e -= d;
    e -= d;  // removing what is not there is harmless
    EXPECT_TRUE(e.Empty());
}

TEST(Event, PlainRaiseStopsAtAnExceptionGuardedRaiseGoesOn) {
    Event<> e;
    int after = 0;
    e += [] { throw std::runtime_error("boom"); };
    e += [&] { ++after; };
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
    std::vector<std::string> errors;
    e.InvokeGuardedWith([&](const std::exception* ex) { errors.push_back(ex ? ex->what() : "?"); });
    // The plain raise stopped before the second handler, so this single hit comes from the guarded
    // one.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
}

class Counter : public Engine::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(Event, DestroyedSubscriberIsSkipped) {
    Engine::Testing::TestWorld world;
    auto* go = Engine::GameObject::Create("listener");
    auto* c = go->AddComponent<Counter>();
    Event<> e;
    e += Delegate<void()>::Bind(c, &Counter::Hit);
    int lambdaHits = 0;
    // Keying by the component as an Object ties the lambda to its lifetime, as Bind does for a
    // member.
    e += Delegate<void()>::Keyed(static_cast<const Engine::Object*>(c), [&] { ++lambdaHits; });
    e.Invoke();
    EXPECT_EQ(c->hits, 1);
    Engine::Destroy(go);
    world.Step();
    e.Invoke();  // must not touch the freed component
    EXPECT_EQ(lambdaHits, 1);
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace

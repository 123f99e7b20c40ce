/*
 * Exercises ServiceLocator through a scope of its own and checks returned pointers, dispose
 * counters, exact exception texts, log counts and raised events. The locator's bindings and events
 * belong to the scope rather than to a test object, so the tests share them. The fixture therefore
 * clears the scope on both sides of each test and takes its event handlers off. Within a test,
 * handlers are subscribed just before the step whose events matter, so earlier bindings go unseen.
 */
#include "sdk/core/services/ServiceLocator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sdk/core/IDisposable.h"
#include "sdk/core/InvalidCastException.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Service {
namespace {

using Core::Testing::SdkCoreTestEnvironment;

// An empty tag: as the template argument it selects a registry separate from that of other scopes.
struct TestScope {};
using Locator = ServiceLocator<TestScope>;

// The locator's messages carry full type names, so expected texts need this prefix before each
// type declared here.
const std::string kNs = "Zantry.Moxel.Service.(anonymous namespace).";

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Stands in for a service whose disposal can be counted and, on demand, made to fail.
class Greeter : public IGreeter, public Core::IDisposable {
public:
    std::string Greet() const override { return "hello"; }
    void Dispose() override {
        // Counted before the throw, so a failing disposal shows up as 1 as well.
        ++disposed;
        if (failDispose) throw std::runtime_error("dispose failed");
    }
    int disposed = 0;
    bool failDispose = false;
};

class IClock {
public:
    virtual ~IClock() = default;
};
// IClock itself says nothing about disposal. A rising count thus shows that the locator finds
// IDisposable on the instance, not on the contract.
class Clock final : public IClock, public Core::IDisposable {
public:
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

// A concrete class that needs no Add before its first Get. It is also unrelated to IClock, which
// makes it the misfit in the cast test.
struct Settings {
    int value = 7;
};

class LocatorTest : public ::testing::Test {
protected:
    LocatorTest() { Locator::Clear(); }
    // Handlers go before the final Clear, because Clear raises ServiceRemoved and ServicesCleared,
    // and the handlers hold references to locals of a test body that has already returned. Removal
    // goes by the key, so the empty lambdas only supply the signature. One test may subscribe
    // several handlers under the same key, hence the loops until Remove finds none.
    ~LocatorTest() override {
        // The scope's events outlive the test: take this test's handlers off them first.
        while (Registry().ServiceRegistered().Remove(
            Locator::RegisteredHandler::Keyed(this, [](const ServiceRegistration&) {}))) {
        }
        while (Registry().ServiceRemoved().Remove(
            Locator::RemovedHandler::Keyed(this, [](std::type_index) {}))) {
        }
        while (Registry().ServicesCleared().Remove(Locator::ClearedHandler::Keyed(this, [] {}))) {
        }
        Locator::Clear();
    }
    static Internal::Service::ServiceScopeRegistry& Registry() {
        return Internal::Service::ServiceBridgeContainer<TestScope>::Registry();
    }
    // Keyed by the fixture, so the destructor can find the handler again without keeping a copy of
    // it.
    void OnRegistered(std::function<void(const ServiceRegistration&)> f) {
        Locator::AddServiceRegistered(Locator::RegisteredHandler::Keyed(this, std::move(f)));
    }
    void OnRemoved(std::function<void(std::type_index)> f) {
        Locator::AddServiceRemoved(Locator::RemovedHandler::Keyed(this, std::move(f)));
    }
    void OnCleared(std::function<void()> f) {
        Locator::AddServicesCleared(Locator::ClearedHandler::Keyed(this, std::move(f)));
    }

    size_t LogCount(const std::string& part) const { return env.engineLog->Count(part); }

    // As a member it is built before the constructor body's Clear and outlives the destructor
    // body's Clear, so logging in both still has its environment.
    SdkCoreTestEnvironment env;
};

TEST_F(LocatorTest, AddingAContractTwiceFailsAndKeepsTheFirstBinding) {
    auto first = std::make_shared<Greeter>();
    Locator::Add<IGreeter>(first);
    try {
        Locator::Add<IGreeter>(std::make_shared<Greeter>());
        FAIL() << "no exception";
    } catch (const ::Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "An item with the same key has already been added. Key: " + kNs + "IGreeter");
    }
    // Pointer equality shows that the rejected Add left the first instance in place.
    EXPECT_EQ(Locator::Get<IGreeter>(), first);
}

TEST_F(LocatorTest, MisusedBindingsAndLookupsFailWithTheirTexts) {
    struct Row {
        std::string name;
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Row> rows = {
        {"replace unbound", [] { Locator::Replace<IGreeter>(std::make_shared<Greeter>()); },
         "Can not replace a binding that has not been registered. Key: " + kNs + "IGreeter"},
        {"replace with another life cycle",
         [] {
             // Add without a life cycle binds a singleton, which is the "existing" side of the
             // expected message.
             Locator::Add<IGreeter, Greeter>();
             Locator::Replace<IGreeter, Greeter>(ServiceLifeCycle::Transient);
         },
         "Can not replace binding with a different life cycle existing (Singleton) != replaced "
         "(Transient). Key: " +
             kNs + "IGreeter"},
        {"transient instance",
         [] { Locator::Add<IGreeter>(std::make_shared<Greeter>(), ServiceLifeCycle::Transient); },
         "Cannot seed a transient instance. Key: " + kNs + "IGreeter"},
        {"unbound interface", [] { Locator::Get<IGreeter>(); },
         "ServiceBridge<" + kNs + "TestScope, " + kNs +
             "IGreeter> not initialized. Did you forget to add the service?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows must not see each other's bindings: the second one leaves IGreeter bound, and with
        // that the last row's Get would succeed instead of throwing.
        Locator::Clear();
        try {
            row.call();
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const ::Engine::Exception& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
    }
}

TEST_F(LocatorTest, TransientBindingsMakeAnInstancePerLookupAndKeepNone) {
    Locator::Add<IGreeter, Greeter>(ServiceLifeCycle::Transient);
    std::shared_ptr<IGreeter> found;
    EXPECT_FALSE(Locator::TryGet(found));
    auto a = Locator::Get<IGreeter>();
    auto b = Locator::Get<IGreeter>();
    // Both instances are still held here, so an address cannot have been reused and unequal
    // pointers prove two objects.
    EXPECT_NE(a, b);
    EXPECT_FALSE(Locator::TryGet(found));
    EXPECT_FALSE(Locator::Exists<IGreeter>());
    // Registered and existing differ: the binding is there, but a transient one never has an
    // instance to report.
    EXPECT_TRUE(Locator::IsRegistered<IGreeter>());
}

TEST_F(LocatorTest, SingletonTypeBindingsExistOnlyAfterTheFirstLookup) {
    Locator::Add<IGreeter, Greeter>();
    std::shared_ptr<IGreeter> found;
    // TryGet only reports an instance already made; it does not run the binding's constructor as
    // Get does.
    EXPECT_FALSE(Locator::TryGet(found));
    EXPECT_EQ(found, nullptr);
    auto made = Locator::Get<IGreeter>();
    EXPECT_EQ(made->Greet(), "hello");
    ASSERT_TRUE(Locator::TryGet(found));
    EXPECT_EQ(found, made);
    EXPECT_EQ(Locator::Get<IGreeter>(), made);
}

TEST_F(LocatorTest, RunTimeImplementationTypesMustFitTheContract) {
    Locator::Add<IGreeter>(ServiceType::Of<Greeter>());
    EXPECT_EQ(Locator::Get<IGreeter>()->Greet(), "hello");

    // Add accepts the mismatched type. The misfit surfaces at the first Get, when the instance has
    // to be seen as an IClock, and the failed lookup leaves no instance behind.
    Locator::Add<IClock>(ServiceType::Of<Settings>());
    EXPECT_THROW(Locator::Get<IClock>(), Core::InvalidCastException);
    EXPECT_FALSE(Locator::Exists<IClock>());
}

TEST_F(LocatorTest, AConcreteClassIsMadeAndBoundAtItsFirstLookup) {
    std::vector<std::type_index> registered;
    OnRegistered([&](const ServiceRegistration& r) { registered.push_back(r.ContractType); });
    EXPECT_FALSE(Locator::IsRegistered<Settings>());
    auto settings = Locator::Get<Settings>();
    EXPECT_EQ(settings->value, 7);
    EXPECT_EQ(Locator::Get<Settings>(), settings);
    EXPECT_TRUE(Locator::IsRegistered<Settings>());
    // One entry after two lookups: the first Get bound the class and raised the event, the second
    // found the binding.
    EXPECT_EQ(registered, std::vector<std::type_index>{typeid(Settings)});
    const auto registrations = Locator::GetRegistrations();
    ASSERT_EQ(registrations.size(), 1u);
    // With no separate implementation given, the contract is reported as its own implementation.
    EXPECT_EQ(registrations[0].ImplementationType, std::type_index(typeid(Settings)));
    EXPECT_TRUE(registrations[0].IsInstantiated);
}

TEST_F(LocatorTest, ReplacingASingletonDisposesTheInstanceItReplaces) {
    auto old = std::make_shared<Greeter>();
    auto next = std::make_shared<Greeter>();
    Locator::Add<IGreeter>(old);
    Locator::Replace<IGreeter>(old);  // the same object is not disposed
    EXPECT_EQ(old->disposed, 0);
    Locator::Replace<IGreeter>(next);
    EXPECT_EQ(old->disposed, 1);
    EXPECT_EQ(next->disposed, 0);
    EXPECT_EQ(Locator::Get<IGreeter>(), next);
}

TEST_F(LocatorTest, DisposeAllDisposesOnceAndKeepsTheDisposedInstances) {
    auto failing = std::make_shared<Greeter>();
    failing->failDispose = true;
    auto clock = std::make_shared<Clock>();
    // Bound first on purpose: dispose callbacks run in binding order, so the clock's count proves
    // that the loop went on past the exception.
    Locator::Add<IGreeter>(failing);
    Locator::Add<IClock>(clock);

    Locator::DisposeAll();
    // The second pass must change nothing. Even the disposal that threw counts as done, so the
    // counter and the log line below both stay at 1.
    Locator::DisposeAll();

    EXPECT_EQ(failing->disposed, 1);
    EXPECT_EQ(clock->disposed, 1);  // after the failing one
    EXPECT_EQ(LogCount("Service dispose failed during DisposeAll."), 1u);
    EXPECT_EQ(Locator::Get<IClock>(), clock);
    EXPECT_TRUE(Locator::IsDisposed<IClock>());
    EXPECT_TRUE(Locator::IsRegistered<IClock>());
}

TEST_F(LocatorTest, RemoveUnbindsAndDisposes) {
    auto clock = std::make_shared<Clock>();
    Locator::Add<IClock>(clock);
    std::vector<std::type_index> removed;
    OnRemoved([&](std::type_index t) { removed.push_back(t); });
    EXPECT_TRUE(Locator::Remove<IClock>());
    EXPECT_EQ(clock->disposed, 1);
    EXPECT_FALSE(Locator::IsRegistered<IClock>());
    EXPECT_FALSE(Locator::Remove<IClock>());
    // A single entry although Remove was called twice: the call that found nothing bound raised no
    // event.
    EXPECT_EQ(removed, std::vector<std::type_index>{typeid(IClock)});
}

TEST_F(LocatorTest, WhenServiceRegisteredRunsOnceForItsContract) {
    int calls = 0;
    std::shared_ptr<IGreeter> seen;
    Locator::WhenServiceRegistered<IGreeter>([&](std::shared_ptr<IGreeter> g) {
        ++calls;
        seen = g;
    });
    // Binding another contract must not trigger the callback waiting for IGreeter.
    Locator::Add<IClock>(std::make_shared<Clock>());
    EXPECT_EQ(calls, 0);
    auto greeter = std::make_shared<Greeter>();
    Locator::Add<IGreeter>(greeter);
    // Replacing announces nothing to the callback: it has had its one run, so seen still holds the
    // first greeter.
    Locator::Replace<IGreeter>(std::make_shared<Greeter>());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, greeter);

    // Bound already: at once. A failing callback is logged and goes no further.
    Locator::WhenServiceRegistered<IClock>(
        [](std::shared_ptr<IClock>) { throw std::runtime_error("callback broke"); });
    EXPECT_EQ(LogCount("WhenServiceRegistered callback failed for '" + kNs + "IClock'."), 1u);
    // A null callback is refused with an exception, unlike a callback that fails while running,
    // which is only logged.
    EXPECT_THROW(Locator::WhenServiceRegistered<IClock>(nullptr), ::Engine::ArgumentNullException);
}

TEST_F(LocatorTest, AFailingEventSubscriberIsLoggedAndTheNextStillRuns) {
    int later = 0;
    // The throwing handler is subscribed ahead of the counting one, so later reaches 1 only if the
    // exception was contained.
    OnRegistered([](const ServiceRegistration&) { throw std::runtime_error("handler broke"); });
    OnRegistered([&](const ServiceRegistration&) { ++later; });
    Locator::Add<IClock>(std::make_shared<Clock>());
    EXPECT_EQ(later, 1);
    EXPECT_EQ(LogCount("ServiceRegistered handler failed for '" + kNs + "IClock'."), 1u);
}

TEST_F(LocatorTest, ClearRemovesEachBoundSlotThenAnnouncesTheClear) {
    Locator::Add<IClock>(std::make_shared<Clock>());
    // Bound by type and never looked up, so this slot has no instance; Clear has to announce its
    // removal all the same.
    Locator::Add<IGreeter, Greeter>();
    std::vector<std::string> events;
    OnRemoved([&](std::type_index t) {
        events.push_back(t == typeid(IClock) ? "removed IClock" : "removed IGreeter");
    });
    OnCleared([&] { events.push_back("cleared"); });
    Locator::Clear();
    // Removals follow the order of binding, and the clear is announced once the slots are empty.
    EXPECT_EQ(events, (std::vector<std::string>{"removed IClock", "removed IGreeter", "cleared"}));
    EXPECT_TRUE(Locator::GetRegistrations().empty());
}

TEST_F(LocatorTest, ConcurrentLookupsMakeOneSingleton) {
    // Atomic because a locator that got this wrong would run the factory on several threads at
    // once.
    std::atomic<int> made{0};
    Locator::Add<IGreeter>(std::function<std::shared_ptr<IGreeter>()>([&] {
        ++made;
        // Holds the creation open long enough for other threads to arrive in Get while the
        // singleton is still being made.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::make_shared<Greeter>();
    }));
    std::atomic<int> registered{0};
    // Subscribed after IGreeter was bound; the handler counts how often the racing threads bind
    // Settings, which must be once.
    OnRegistered([&](const ServiceRegistration& r) {
        if (r.ContractType == typeid(Settings)) ++registered;
    });
    constexpr int kThreads = 8;
    // Sized up front so that each thread writes only its own element and needs no lock; the joins
    // make those writes visible to the checks.
    std::vector<std::shared_ptr<IGreeter>> greeters(kThreads);
    std::vector<std::shared_ptr<Settings>> settings(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            greeters[i] = Locator::Get<IGreeter>();
            settings[i] = Locator::Get<Settings>();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(registered.load(), 1);
    for (int i = 1; i < kThreads; ++i) {
        EXPECT_EQ(greeters[i], greeters[0]);
        EXPECT_EQ(settings[i], settings[0]);
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Service

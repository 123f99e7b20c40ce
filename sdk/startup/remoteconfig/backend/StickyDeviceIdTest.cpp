/*
 * Checks the sticky id access point against a fake identity service registered in the SDK's
 * service registry. The fixture gives each test a fresh source, since the once-only log flags live
 * in it and would otherwise carry over. The tests run on the thread the executor takes as main and
 * start other threads to reach the refused path or to change the fake during a wait. Outcomes are
 * read from return values, LastRotation and the number of matching log entries.
 */
#include "sdk/startup/remoteconfig/backend/StickyDeviceId.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/identity/IIdentityService.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Zantry::Identity::IIdentityService;

// A service whose answers and faults are switched by flags. The flags are atomic because the
// waiting test sets one from another thread; the id is a plain value and is changed only from the
// test's own thread.
class FakeIdentity final : public IIdentityService {
public:
    std::atomic<bool> ready{true};
    std::atomic<bool> throwOnRead{false};
    std::atomic<bool> throwOnReady{false};
    std::atomic<bool> throwOnReset{false};
    std::atomic<int> resets{0};
    std::optional<std::string> id = std::string("sticky-1");

    std::optional<std::string> GetStickyId() override {
        if (throwOnRead) throw std::runtime_error("keystore unavailable");
        return id;
    }
    ::Engine::Task<std::string> GetStickyIdAsync(int32_t, ::Engine::CancellationToken) override {
        return ::Engine::Tasks::FromResult(id.value_or(""));
    }
    bool IsStickyIdReady() override {
        if (throwOnReady) throw std::runtime_error("not bound");
        return ready;
    }
    void ResetStickyId() override {
        // Throws before the counter moves, so resets counts only rotations that went through.
        if (throwOnReset) throw std::runtime_error("backup agent gone");
        ++resets;
    }
    std::string GetNonStickyId() override { return {}; }
    std::string GetZantryId() override { return {}; }
    std::string GetInstallationId() override { return {}; }
    void ClearInstallationId() override {}
    std::optional<std::string> GetCachedUserId() override { return std::nullopt; }
    std::optional<std::string> GetCachedToken() override { return std::nullopt; }
    bool IsUserAuthenticated() override { return false; }
    std::optional<UserAuthInfo> GetCachedUserAuthInfo() override { return std::nullopt; }
    ::Engine::Task<UserAuthInfoResult> GetUserAuthInfoAsync(::Engine::CancellationToken) override {
        return ::Engine::Tasks::FromException<UserAuthInfoResult>(
            std::make_exception_ptr(std::runtime_error("no auth here")));
    }
    std::optional<std::string> GetUserIdOrStickyId() override { return id; }
    ::Engine::Task<std::string> GetUserIdOrStickyIdAsync() override {
        return ::Engine::Tasks::FromResult(id.value_or(""));
    }
};

class StickyDeviceIdTest : public ::testing::Test {
protected:
    // Runs after env is built, as members are constructed before the constructor's body.
    StickyDeviceIdTest() { StickyDeviceId::Internal::Reset(); }
    ~StickyDeviceIdTest() override {
        // Takes the fake out of the registry while env still exists, so the next test starts
        // without a service.
        Core::ZantryMoxelServices::Remove<IIdentityService>();
        StickyDeviceId::Internal::Reset();
    }
    std::shared_ptr<FakeIdentity> Register() {
        auto identity = std::make_shared<FakeIdentity>();
        Core::ZantryMoxelServices::Add<IIdentityService>(identity);
        return identity;
    }
    size_t LogCount(const std::string& part) const { return env.sdk.engineLog->Count(part); }
    // Drops the boolean result; none stands for every way a read can fail.
    std::optional<std::string> Read() {
        std::optional<std::string> id;
        StickyDeviceId::TryGet(id);
        return id;
    }

    Testing::RemoteConfigTestEnvironment env;
};

TEST_F(StickyDeviceIdTest, WithoutAnIdentityServiceThereIsNoIdAndRotationsLogEachTime) {
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_FALSE(StickyDeviceId::IsReady());
    // A missing service is not a fault, so reads log nothing. This has to come before the
    // rotations, which log under the same tag.
    EXPECT_EQ(LogCount("IdentityStickyDeviceId"), 0u);
    EXPECT_EQ(StickyDeviceId::LastRotation(), StickyIdRotation::NotRequested);
    StickyDeviceId::Rotate();
    StickyDeviceId::Rotate();
    EXPECT_EQ(StickyDeviceId::LastRotation(), StickyIdRotation::NoIdentityService);
    EXPECT_EQ(LogCount("No IIdentityService is registered, so the sticky id was not rotated"), 2u);
}

TEST_F(StickyDeviceIdTest, ReadsAndRotationsGoThroughTheServiceAndEachFaultIsLoggedOnce) {
    auto identity = Register();
    EXPECT_EQ(Read(), "sticky-1");
    StickyDeviceId::Rotate();
    EXPECT_EQ(StickyDeviceId::LastRotation(), StickyIdRotation::Rotated);
    EXPECT_EQ(identity->resets.load(), 1);

    // The service is ready here, so it is the empty text alone that makes the read give none.
    identity->id = "";
    EXPECT_EQ(Read(), std::nullopt);
    // Now the id is good and readiness alone stops the read.
    identity->ready = false;
    identity->id = "sticky-2";
    EXPECT_EQ(Read(), std::nullopt);
    // Must be restored, or the reads below would stop at the readiness check and never reach the
    // throwing GetStickyId.
    identity->ready = true;

    // A switch on the fake and the words the log uses for the call it breaks.
    struct Fault {
        std::atomic<bool>* flag;
        std::string action;
    };
    for (const Fault& f :
         {Fault{&identity->throwOnRead, "reading the sticky id"},
          Fault{&identity->throwOnReady, "checking whether the sticky id is readable"}}) {
        *f.flag = true;
        // Two reads per fault: both give none, but only the first may log.
        EXPECT_EQ(Read(), std::nullopt);
        EXPECT_EQ(Read(), std::nullopt);
        EXPECT_EQ(LogCount("io.zantry.identity threw while " + f.action +
                           ", so this attempt reports no sticky id: "),
                  1u)
            << f.action;
        *f.flag = false;
    }
    // The last result stays IdentityThrew on the second try, although that try logs nothing.
    identity->throwOnReset = true;
    StickyDeviceId::Rotate();
    StickyDeviceId::Rotate();
    EXPECT_EQ(StickyDeviceId::LastRotation(), StickyIdRotation::IdentityThrew);
    EXPECT_EQ(LogCount("while rotating the sticky id"), 1u);
    // The exception's own text is part of the log entry.
    EXPECT_EQ(LogCount("backup agent gone"), 1u);
}

TEST_F(StickyDeviceIdTest, OffTheMainThreadThereIsNoIdAndNoRotation) {
    auto identity = Register();
    // Both start with values a refused read must overwrite, so an untouched output would show as a
    // failure.
    std::optional<std::string> id = "stale";
    bool read = true;
    // Joined before the checks, so the plain locals are read only after the thread is done.
    std::thread([&] {
        read = StickyDeviceId::TryGet(id);
        StickyDeviceId::Rotate();
    }).join();
    EXPECT_FALSE(read);
    EXPECT_EQ(id, std::nullopt);
    EXPECT_EQ(StickyDeviceId::LastRotation(), StickyIdRotation::OffMainThread);
    // The fake is registered and ready, so the thread check is the only thing that can have kept
    // it from being called.
    EXPECT_EQ(identity->resets.load(), 0);
    EXPECT_EQ(LogCount("The sticky device id may only be read from the Engine main thread."), 1u);
    EXPECT_EQ(LogCount("The sticky device id may only be rotated from the Engine main thread."),
              1u);
}

TEST_F(StickyDeviceIdTest, GetAsyncWaitsForTheIdOrGivesUp) {
    auto identity = Register();
    identity->ready = false;
    // A limit of 0 leaves room for one check, which finds the service not ready.
    auto none = StickyDeviceId::GetAsync(0);
    ASSERT_TRUE(env.PumpUntil([&] { return none.IsCompleted(); }));
    EXPECT_EQ(none.Result(), std::nullopt);

    auto later = StickyDeviceId::GetAsync(10);
    // The 120 ms span more than two poll intervals of 50 ms, so the id turns up only after several
    // checks. The lambda holds its own shared pointer, which keeps the fake alive for the detached
    // thread.
    std::thread([identity] {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        identity->ready = true;
    }).detach();
    // The main thread has to be pumped while waiting, because each poll goes back to it.
    ASSERT_TRUE(env.PumpUntil([&] { return later.IsCompleted(); }));
    EXPECT_EQ(later.Result(), "sticky-1");

    // Without this the call would return the id before it looked at the token.
    identity->ready = false;
    ::Engine::CancellationTokenSource cts;
    auto cancelled = StickyDeviceId::GetAsync(10, cts.Token());
    cts.Cancel();
    ASSERT_TRUE(env.PumpUntil([&] { return cancelled.IsCompleted(); }));
    EXPECT_FALSE(cancelled.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel

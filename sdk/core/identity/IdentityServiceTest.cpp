/*
 * Checks the identity service's ids, log messages, resets, waits and sign-in fallback. Scripted()
 * joins a service to a store and an id maker that a test controls and can change midway, while the
 * keychain-only constructor brings its own wrapper and an empty selector. Services made by
 * Scripted() in one test share that store and the prefs, so a second one shows what was stored and
 * not just cached. Log counts add up over a test, which is why later checks expect running totals.
 */
#include "sdk/core/identity/IdentityService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/identity/auth/NullUserAuthProvider.h"
#include "sdk/core/identity/testing/IdentityTestScope.h"
#include "sdk/core/testing/TaskWaiting.h"

namespace Zantry::Identity {
namespace {

using ::Engine::PlayerPrefs;
using ::Engine::Android::AndroidSettings;
using Moxel::Core::Testing::WaitPumping;
using Testing::IdentityTestScope;
using Testing::IsGuidText;
using Testing::NullKeychain;

// A scripted store: ready or not, saves that succeed or fail, deletes that succeed or fail.
struct ScriptedStorage final : StickyId::IStickyIdStorage {
    // Tests flip these flags between calls. The stored id is independent of them, so a store can
    // become unready and come back with its content.
    bool ready = true;
    bool saves = true;
    bool deletes = true;
    std::optional<std::string> stored;
    bool IsReady() override { return ready; }
    std::optional<std::string> Load() override { return stored; }
    bool Save(const std::string& id) override {
        // A failed save leaves the earlier value in place, so the service has to keep working with
        // the id maker's copy.
        if (saves) stored = id;
        return saves;
    }
    bool Delete() override {
        // A refused delete keeps the id, which lets a later load bring it back after a reset.
        if (deletes) stored.reset();
        return deletes;
    }
};
struct CountingProvider final : StickyId::IStickyIdProvider {
    // Counts the ids made and is not set back by Reset, so no id repeats: the first is "sticky-1",
    // and the one after a reset is "sticky-2".
    int made = 0;
    std::string current;
    std::string GetStickyId() override {
        // Gives the same id until Reset, as a caller that could not save it needs on its next try.
        if (current.empty()) current = "sticky-" + std::to_string(++made);
        return current;
    }
    void Reset() override { current.clear(); }
};

// A provider that records when its cache is cleared, or throws.
struct RecordingProvider final : UserAuthProvider::IUserAuthProvider {
    // Keeps a reference to the log, so the vector has to outlive the provider.
    RecordingProvider(std::string id, std::vector<std::string>& log, bool throws = false)
        : id_(std::move(id)), log_(log), throws_(throws) {}
    std::string ProviderId() const override { return id_; }
    bool IsAuthenticated() const override { return false; }
    ::Engine::Task<UserAuthProvider::UserAuthInfoResult> AuthenticateAsync(
        ::Engine::CancellationToken) override {
        // Completes at once as a failure that carries the provider's id.
        return ::Engine::Tasks::FromResult(UserAuthProvider::UserAuthInfoResult::Failed(id_));
    }
    std::optional<UserAuthProvider::UserAuthInfo> GetCachedUserAuthInfo() const override {
        return std::nullopt;
    }
    std::optional<std::string> GetCachedUserId() const override { return std::nullopt; }
    std::optional<std::string> GetCachedToken() const override { return std::nullopt; }
    void ClearCache() override {
        // Throws before the entry is written, so a failing provider leaves no trace in the log.
        if (throws_) throw ::Engine::InvalidOperationException("clear failed");
        // The suffix records whether the installation id was still in the prefs at this moment.
        // That way the log proves the order of the steps and not just that they ran.
        log_.push_back(
            "clear " + id_ +
            (PlayerPrefs::HasKey("identity.installationid") ? " (ids still stored)" : ""));
    }

private:
    std::string id_;
    std::vector<std::string>& log_;
    bool throws_;
};

// Fixture with a fresh scope, store and id maker for each test.
class IdentityServiceTest : public ::testing::Test {
protected:
    // Each call gives a service with empty caches over the same store, id maker and prefs, so a
    // second call acts like a restart for the stored ids.
    std::shared_ptr<IdentityService> Scripted() {
        return std::make_shared<IdentityService>(
            std::make_shared<UserAuthProvider::NullUserAuthProvider>(),
            std::make_shared<NullKeychain>(),
            std::make_shared<StickyId::Wrapper::StickyIdWrapper>(
                std::make_shared<StickyId::StickyIdService>(provider, storage), nullptr));
    }

    // Declared first, so it is set up before the store and the id maker and torn down after them.
    IdentityTestScope scope;
    std::shared_ptr<ScriptedStorage> storage = std::make_shared<ScriptedStorage>();
    std::shared_ptr<CountingProvider> provider = std::make_shared<CountingProvider>();
};

TEST_F(IdentityServiceTest, ConstructionStoresALowerCaseAnalyticsId) {
    auto service = std::make_shared<IdentityService>(std::make_shared<NullKeychain>());
    // Read before any getter is called, so only the constructor can have stored the id.
    const std::string id = PlayerPrefs::GetString(IdentityService::ZantryIdKey);
    EXPECT_TRUE(IsGuidText(id)) << id;
    EXPECT_EQ(PlayerPrefs::GetInt(IdentityService::ZantryIdNormalizedKey), 1);
    EXPECT_EQ(service->GetZantryId(), id);
}

TEST_F(IdentityServiceTest, AStoredAnalyticsIdIsLowerCasedOnceAndEmptyCountsAsAbsent) {
    struct Case {
        const char* stored;
        bool flagged;
        const char* expected;  // null: a new GUID
    };
    // Four rows: upper case without the flag is lowered, upper case with the flag is left alone,
    // and an empty id is replaced by a GUID with or without the flag.
    for (const Case& c : {Case{"ABCDEF01-2345-6789-ABCD-EF0123456789", false,
                               "abcdef01-2345-6789-abcd-ef0123456789"},
                          Case{"KEPT-AS-IS", true, "KEPT-AS-IS"}, Case{"", false, nullptr},
                          Case{"", true, nullptr}}) {
        SCOPED_TRACE(std::string(c.stored) + (c.flagged ? " flagged" : ""));
        PlayerPrefs::SetString(IdentityService::ZantryIdKey, c.stored);
        // The rows share the prefs and each one ends with the flag set, so an unflagged row has to
        // delete it first.
        if (c.flagged)
            PlayerPrefs::SetInt(IdentityService::ZantryIdNormalizedKey, 1);
        else
            PlayerPrefs::DeleteKey(IdentityService::ZantryIdNormalizedKey);
        // Needs a new service per row, because the constructor already reads and caches the id.
        const std::string id = Scripted()->GetZantryId();
        if (c.expected)
            EXPECT_EQ(id, c.expected);
        else
            EXPECT_TRUE(IsGuidText(id)) << id;
        // The stored copy has to match what was returned; otherwise the next start would see
        // another id.
        EXPECT_EQ(PlayerPrefs::GetString(IdentityService::ZantryIdKey), id);
        EXPECT_EQ(PlayerPrefs::GetInt(IdentityService::ZantryIdNormalizedKey), 1);
    }
}

TEST_F(IdentityServiceTest, InstallationAndNonStickyIdsAreKeptUntilCleared) {
    // The key exists but is empty, which has to count as absent: a GUID is expected below.
    PlayerPrefs::SetString(IdentityService::NonStickyIdKey, "");
    auto service = Scripted();
    const std::string nonSticky = service->GetNonStickyId();
    const std::string installation = service->GetInstallationId();
    EXPECT_TRUE(IsGuidText(nonSticky));
    EXPECT_TRUE(IsGuidText(installation));
    // Both ids go through the same helper, so this shows that their keys and caches are kept
    // apart.
    EXPECT_NE(nonSticky, installation);
    EXPECT_EQ(PlayerPrefs::GetString(IdentityService::NonStickyIdKey), nonSticky);
    EXPECT_EQ(Scripted()->GetInstallationId(), installation);  // read back from the store

    service->ClearInstallationId();
    EXPECT_FALSE(PlayerPrefs::HasKey(IdentityService::InstallationIdKey));
    // With both cache and key gone, this read makes a new GUID. The non-sticky id must not change
    // along with it.
    const std::string next = service->GetInstallationId();
    EXPECT_NE(next, installation);
    EXPECT_EQ(service->GetNonStickyId(), nonSticky);
}

TEST_F(IdentityServiceTest, StickyIdErrorsAreLoggedOncePerEpisode) {
    const std::string notReady =
        "[IdentityService] Sticky id unavailable: the backing store is "
        "not ready yet.";
    const std::string unpersisted = "[IdentityService] Sticky id could not be persisted";
    auto service = Scripted();
    storage->ready = false;
    // Two failing calls in a row, but one message: the first call sets the flag that silences the
    // second.
    EXPECT_FALSE(service->GetStickyId());
    EXPECT_FALSE(service->GetStickyId());
    EXPECT_EQ(scope.LogCount(notReady), 1u);

    // Ready but not saved: the same in-memory id every time, not cached, one error.
    storage->ready = true;
    storage->saves = false;
    // The save fails on both calls, and the id maker supplies the same id again.
    EXPECT_EQ(service->GetStickyId(), "sticky-1");
    EXPECT_EQ(service->GetStickyId(), "sticky-1");
    EXPECT_EQ(scope.LogCount(unpersisted), 1u);

    // A read re-armed the not-ready guard.
    storage->ready = false;
    // The unsaved id was not cached, so an unready store means no id once more. The message count
    // rises from 1 to 2 because the calls in between returned an id.
    EXPECT_FALSE(service->GetStickyId());
    EXPECT_EQ(scope.LogCount(notReady), 2u);

    // Once saved it is cached: the store is no longer asked.
    storage->ready = true;
    storage->saves = true;
    // Still the first id: the id maker kept it through the failed saves, and now it can be stored.
    EXPECT_EQ(service->GetStickyId(), "sticky-1");
    storage->ready = false;
    // The store is unready again, yet the cached id answers and no third message appears.
    EXPECT_EQ(service->GetStickyId(), "sticky-1");
    EXPECT_EQ(scope.LogCount(notReady), 2u);
    // A single id was made in all these steps; the retries did not use up new ones.
    EXPECT_EQ(provider->made, 1);
}

TEST_F(IdentityServiceTest, ResetStickyIdRotatesTheIdOrReportsAFailedDelete) {
    auto service = Scripted();
    EXPECT_EQ(service->GetStickyId(), "sticky-1");
    service->ResetStickyId();
    // The delete worked and the id maker was reset, so the next id is number 2.
    EXPECT_EQ(service->GetStickyId(), "sticky-2");
    EXPECT_EQ(scope.LogCount("IdentityLogger.StickyId: ResetStickyId: rotating the sticky id."),
              1u);

    storage->deletes = false;
    service->ResetStickyId();
    EXPECT_EQ(scope.LogCount("[IdentityService] ResetStickyId: the persisted sticky id could NOT "
                             "be deleted; the previous id will be loaded again on the next call."),
              1u);
    // The store still holds "sticky-2" after the refused delete, so it is loaded again instead of
    // a "sticky-3" being made.
    EXPECT_EQ(service->GetStickyId(), "sticky-2");
}

TEST_F(IdentityServiceTest, TheStickyIdOnAndroidSurvivesARestartAndAResetCommitsANewOne) {
    auto service = std::make_shared<IdentityService>(std::make_shared<NullKeychain>());
    const auto id = service->GetStickyId();
    // Asserted rather than expected, because the id is dereferenced later on.
    ASSERT_TRUE(id && IsGuidText(*id));
    const std::string analytics = service->GetZantryId();
    // Making the first sticky id leads to a single backup request.
    EXPECT_EQ(::Engine::Android::AndroidRuntime::BackupRequestCount(), 1);

    scope.Restart();
    auto again = std::make_shared<IdentityService>(std::make_shared<NullKeychain>());
    EXPECT_EQ(again->GetStickyId(), id);
    EXPECT_EQ(again->GetZantryId(), analytics);
    // The count starts from zero after the restart, so 0 shows that loading a stored id commits
    // nothing.
    EXPECT_EQ(::Engine::Android::AndroidRuntime::BackupRequestCount(), 0);

    // The delete and the new commit each hand the file to the backup service.
    again->ResetStickyId();
    const auto rotated = again->GetStickyId();
    ASSERT_TRUE(rotated && IsGuidText(*rotated));
    EXPECT_NE(*rotated, *id);
    // Compares with the stored copy too, so an id that lived only in the service's cache would
    // fail here.
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), *rotated);
    EXPECT_EQ(::Engine::Android::AndroidRuntime::BackupRequestCount(), 2);
}

TEST_F(IdentityServiceTest, ResetLocalDataClearsProvidersThenIdsThenTheStickyId) {
    std::vector<std::string> log;
    // Two providers in a fixed order, so the log can show that both are cleared and which one
    // comes first.
    auto selector = std::make_shared<UserAuthProviderSelector>(
        std::vector<UserAuthProviderSelector::ProviderPtr>{
            std::make_shared<RecordingProvider>("A", log),
            std::make_shared<RecordingProvider>("B", log)});
    auto service = std::make_shared<IdentityService>(selector, std::make_shared<NullKeychain>());
    // Creates the ids up front: there has to be something to delete, and the "(ids still stored)"
    // suffix depends on the installation id.
    service->GetInstallationId();
    service->GetNonStickyId();
    const std::string analytics = service->GetZantryId();
    const auto sticky = service->GetStickyId();
    ASSERT_TRUE(sticky);
    // Adds " too early" if the analytics key still exists when the event is raised.
    const auto listener = ::Engine::Delegate<void()>::Keyed(&log, [&] {
        log.push_back(std::string("notified") +
                      (PlayerPrefs::HasKey(IdentityService::ZantryIdKey) ? " too early" : ""));
    });
    // The event is static and outlives the test, while the listener refers to the local log, so it
    // has to be removed again below.
    IdentityService::LocalDataReset().Add(listener);

    service->ResetLocalData();
    IdentityService::LocalDataReset().Remove(listener);
    EXPECT_EQ(log, (std::vector<std::string>{"clear A (ids still stored)",
                                             "clear B (ids still stored)", "notified"}));
    // Checked before any getter runs, since a getter would store a new id under its key.
    for (const char* key : {IdentityService::InstallationIdKey, IdentityService::NonStickyIdKey,
                            IdentityService::ZantryIdKey, IdentityService::ZantryIdNormalizedKey})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(IdentityTestScope::StoredStickyId(), "");
    EXPECT_EQ(scope.LogCount("IdentityLogger.Auth: ResetLocalData: clearing all local identity "
                             "data."),
              1u);
    // Compares positions in the log: the sticky id is reset as a part of the full reset, after its
    // opening message.
    EXPECT_LT(scope.env.engineLog->IndexOf("ResetLocalData: clearing"),
              scope.env.engineLog->IndexOf("ResetStickyId: rotating the sticky id."));
    // Comes last because these reads make new ids. Both have to differ from the ones noted before
    // the reset.
    const auto next = service->GetStickyId();
    ASSERT_TRUE(next);
    EXPECT_NE(*next, *sticky);
    EXPECT_NE(service->GetZantryId(), analytics);
}

TEST_F(IdentityServiceTest, AThrowingProviderStopsResetLocalDataThere) {
    std::vector<std::string> log;
    // The provider that throws sits in the middle, so the test sees one provider before it and one
    // after it.
    auto selector = std::make_shared<UserAuthProviderSelector>(
        std::vector<UserAuthProviderSelector::ProviderPtr>{
            std::make_shared<RecordingProvider>("A", log),
            std::make_shared<RecordingProvider>("B", log, true),
            std::make_shared<RecordingProvider>("C", log)});
    auto service = std::make_shared<IdentityService>(selector, std::make_shared<NullKeychain>());
    // Stores an id first, both for the suffix in A's log entry and for the check that it survives.
    const std::string installation = service->GetInstallationId();
    EXPECT_THROW(service->ResetLocalData(), ::Engine::InvalidOperationException);
    // B throws before it logs and C is not reached, so A's entry stands alone.
    EXPECT_EQ(log, std::vector<std::string>{"clear A (ids still stored)"});
    // The ids are cleared after the providers, so the exception leaves this one in place.
    EXPECT_EQ(PlayerPrefs::GetString(IdentityService::InstallationIdKey), installation);
}

TEST_F(IdentityServiceTest, GetStickyIdAsyncPollsUntilTheStoreIsReadyOrTimesOut) {
    auto service = Scripted();
    storage->ready = false;
    auto task = service->GetStickyIdAsync(5, {});
    // Longer than two poll delays of 100 ms, so a wait that gave up early would show as completed.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_FALSE(task.IsCompleted());
    storage->ready = true;
    ASSERT_TRUE(WaitPumping(task, std::chrono::seconds(5)));
    EXPECT_EQ(task.Result(), "sticky-1");
    // Known now: at once.
    EXPECT_TRUE(service->GetStickyIdAsync(1, {}).IsCompletedSuccessfully());

    // Needs a new service, because the first one has its id cached and would answer at once.
    auto never = Scripted();
    storage->stored.reset();
    storage->ready = false;
    const auto start = std::chrono::steady_clock::now();
    auto timedOut = never->GetStickyIdAsync(1, {});
    ASSERT_TRUE(WaitPumping(timedOut, std::chrono::seconds(5)));
    EXPECT_TRUE(timedOut.IsCanceled());
    // The timeout is one second; 900 ms leaves room for timer tolerance and still shows that the
    // wait was not cut short.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));

    ::Engine::CancellationTokenSource caller;
    // The timeout of 30 seconds is far beyond the 2 seconds allowed below, so only the caller's
    // token can end this wait in time.
    auto cancelled = never->GetStickyIdAsync(30, caller.Token());
    caller.Cancel();
    ASSERT_TRUE(WaitPumping(cancelled, std::chrono::seconds(2)));
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(IdentityServiceTest, UserIdOrStickyIdEndsWithTheStickyIdOrACancellationAfterTenSeconds) {
    // Has no sign-in providers, so the sign-in step fails and the sticky id is the result.
    auto service = std::make_shared<IdentityService>(std::make_shared<NullKeychain>());
    auto task = service->GetUserIdOrStickyIdAsync();
    ASSERT_TRUE(WaitPumping(task, std::chrono::seconds(5)));
    // The "?" turns a missing id into a failed comparison instead of an access to an empty
    // optional.
    EXPECT_EQ(task.Result(), service->GetStickyId().value_or("?"));

    auto never = Scripted();
    storage->ready = false;
    const auto start = std::chrono::steady_clock::now();
    auto waits = never->GetUserIdOrStickyIdAsync();
    // Allows 15 seconds, because the service itself waits up to 10 for the store before it
    // cancels.
    ASSERT_TRUE(WaitPumping(waits, std::chrono::seconds(15)));
    EXPECT_TRUE(waits.IsCanceled());
    // Slightly under the full ten seconds, again for timer tolerance.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9900));
}

TEST_F(IdentityServiceTest, SignInWithoutProvidersFallsBackToThePrimaryNullProvider) {
    auto service = std::make_shared<IdentityService>(std::make_shared<NullKeychain>());
    EXPECT_TRUE(service->GetAvailableProviderIds().empty());
    EXPECT_TRUE(service->GetAvailableProviderTypes().empty());
    // A plain lookup gives null; only the sign-in calls below fall back to the primary provider.
    EXPECT_EQ(service->GetUserAuthProvider(UserAuthProvider::AuthProviderType::Mock), nullptr);
    EXPECT_FALSE(service->IsUserAuthenticated());
    EXPECT_FALSE(service->GetCachedUserAuthInfo());

    // "Google" is unknown to the empty selector, so the provider with the id "None" answers, and
    // the warning names both.
    auto result = service->GetUserAuthInfoAsync("Google", {});
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_FALSE(result.Result().Success);
    EXPECT_EQ(result.Result().Error, "User authentication is not available on this platform.");
    EXPECT_EQ(scope.LogCount("IdentityLogger.Auth: Requested provider 'Google' is not available. "
                             "Falling back to primary provider 'None'."),
              1u);
    auto restored = service->TryRestoreSessionAsync("Apple", {});
    EXPECT_EQ(restored.Result().Error, "No session to restore.");
    // No user id is cached, so both calls end at the same sticky id.
    EXPECT_EQ(service->GetUserIdOrStickyId(), service->GetStickyId());
}

TEST_F(IdentityServiceTest, MissingArgumentsAreNamed) {
    auto keychain = std::make_shared<NullKeychain>();
    auto provider = std::make_shared<UserAuthProvider::NullUserAuthProvider>();
    // Null parts are enough here: the cases that use this wrapper throw before anything is called
    // on it.
    auto wrapper = std::make_shared<StickyId::Wrapper::StickyIdWrapper>(nullptr, nullptr);
    // Pairs the parameter name expected in the message with a construction that must fail. Where
    // several arguments are null, the name also fixes the order of the checks.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"keychainService",
         [] { std::make_shared<IdentityService>(IdentityService::KeychainPtr()); }},
        {"keychainService",
         [] {
             // Both are null, and the keychain is tested first.
             std::make_shared<IdentityService>(IdentityService::SelectorPtr(),
                                               IdentityService::KeychainPtr());
         }},
        {"selector",
         [&] { std::make_shared<IdentityService>(IdentityService::SelectorPtr(), keychain); }},
        {"stickyIdWrapper",
         [] {
             // All three are null, and the wrapper is tested first.
             std::make_shared<IdentityService>(IdentityService::ProviderPtr(),
                                               IdentityService::KeychainPtr(),
                                               IdentityService::WrapperPtr());
         }},
        {"userAuthProvider",
         [&] {
             std::make_shared<IdentityService>(IdentityService::ProviderPtr(), keychain, wrapper);
         }},
        {"keychainService",
         [&] {
             // Only the keychain is null, so the two checks before it have to pass.
             std::make_shared<IdentityService>(provider, IdentityService::KeychainPtr(), wrapper);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        try {
            make();
            // Reached only if the construction succeeds; without it, a missing check would let the
            // test pass.
            ADD_FAILURE() << "no exception";
        } catch (const ::Engine::ArgumentNullException& e) {
            // Compares the whole message, so for "selector" it has to read "Value cannot be null.
            // (Parameter 'selector')".
            EXPECT_EQ(std::string(e.what()), "Value cannot be null. (Parameter '" + name + "')");
        }
    }
}

}  // namespace
}  // namespace Zantry::Identity

/*
 * Tests how the remote config client picks its live document, builds its request addresses and
 * keeps its values across launches. Most tests write to the environment's store and resources,
 * build a configuration manager and look at what it serves. Where a test writes to the store
 * directly, it drops the values held in memory before reading through the persistent data class.
 * The last test replaces that store with the Blackboard and its file, and simulates restarts by
 * resetting it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/startup/remoteconfig/cache/BlackboardPersistentStore.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPrebuiltData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelQueryEscaper.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelRequest.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using RemoteConfig::RemoteConfigConfiguration;
using PD = ZantryOrvelPersistentData;

constexpr const char* kRecordKey = "Zantry.Moxel.Internal.RemoteConfig.RemoteConfigConfiguration";

// A document with one record under kRecordKey. Only the timeout differs between documents, so the
// number read back tells which one is live: Document(222) can only have come from where 222 was
// put.
std::string Document(int timeout) {
    return std::string(R"({")") + kRecordKey + R"(": [{"initTimeoutInMillisecondsWithCache": )" +
           std::to_string(timeout) + "}]}";
}

// The first address ends in a slash and the others do not, so the expected addresses also show
// that joining the path does not double it.
ZantryOrvelServiceAddresses Addresses() {
    return {
        {"https://tech.config.test/", "https://staging.config.test", "https://dev.config.test"}};
}

class CacheTest : public ::testing::Test {
protected:
    Testing::RemoteConfigTestEnvironment env;
};

// A cache that is not blank decides the outcome, even when it cannot be parsed; the build-time
// document is used only when there is no cache or a blank one.
TEST_F(CacheTest, TheConfigurationLiveAtLoadFollowsTheCacheThenTheBuild) {
    struct Case {
        const char* name;
        std::optional<std::string> cached;
        std::optional<std::string> prebuilt;
        int liveTimeout;  // -1: nothing live
        bool seeded;
    };
    const std::vector<Case> cases = {
        {"cache that parses", Document(111), Document(222), 111, false},
        {"no cache, build-time document", std::nullopt, Document(222), 222, true},
        {"neither", std::nullopt, std::nullopt, -1, false},
        {"broken cache: the build is not tried", std::string("{broken"), Document(222), -1, false},
        {"blank cache counts as none", std::string("  \n"), Document(222), 222, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A seeded case leaves its document in the store, and the next case would take it for its
        // own cache.
        env.store->Remove(PD::ConfigKey);
        if (c.cached) PD::SetSavedConfig(*c.cached);
        // An empty resource stands for a build without a document, which is why the case "neither"
        // ends with nothing live.
        env.WriteResource("ZantryOrvel/config", c.prebuilt.value_or(""));
        ZantryOrvelConfigurationManager manager;
        auto record = manager.GetItem<RemoteConfigConfiguration>();
        if (c.liveTimeout < 0) {
            EXPECT_FALSE(record);
            // With nothing live the strict read gives null, while this one gives a record with the
            // built-in 3000 ms.
            EXPECT_EQ(manager.GetItemOrDefault<RemoteConfigConfiguration>()
                          ->initTimeoutInMillisecondsWithCache,
                      3000);
        } else {
            ASSERT_TRUE(record);
            EXPECT_EQ(record->initTimeoutInMillisecondsWithCache, c.liveTimeout);
        }
        EXPECT_EQ(manager.WasSeededFromPrebuilt(), c.seeded);
        if (c.seeded) {
            // Seeding also writes the build-time document to the cache, replacing a blank one.
            EXPECT_EQ(PD::SavedConfig(), c.prebuilt);
        } else if (c.cached) {
            EXPECT_EQ(PD::SavedConfig(), c.cached);  // a broken cache stays as it was
        }
    }
}

// The build-time document is copied into the cache once, and a later build does not replace that
// copy.
TEST_F(CacheTest, ASeededCopyIsAnOrdinaryCacheAtTheNextLaunch) {
    env.WriteResource("ZantryOrvel/config", Document(222));
    {
        ZantryOrvelConfigurationManager first;
        EXPECT_TRUE(first.WasSeededFromPrebuilt());
    }
    // Stands for an update that ships another document. The second manager still serves 222, from
    // the copy saved by the first.
    env.WriteResource("ZantryOrvel/config", Document(333));
    ZantryOrvelConfigurationManager second;
    EXPECT_FALSE(second.WasSeededFromPrebuilt());
    EXPECT_EQ(second.GetItem<RemoteConfigConfiguration>()->initTimeoutInMillisecondsWithCache, 222);

    // Defaults after a forget: the build-time document only, nothing stored.
    PD::SetSavedConfig(Document(444));
    // Three values are in play: 222 is live, 444 is saved and 333 is in the build. Only the
    // build's 333 may become live, and the saved 444 must stay as it is.
    second.ApplyDefaultConfiguration();
    EXPECT_EQ(second.GetItem<RemoteConfigConfiguration>()->initTimeoutInMillisecondsWithCache, 333);
    EXPECT_EQ(second.RawConfig(), Document(333));
    EXPECT_EQ(PD::SavedConfig(), Document(444));
}

// The address takes one of three forms. A sandbox leads to /sandboxes; segments, matching tests
// and cohorts, or a status other than live lead to /simulations; with none of these the plain
// settings address carries the provider's parameters.
TEST_F(CacheTest, TheRequestAddressFollowsTheDebuggerSelections) {
    struct Case {
        const char* name;
        std::vector<Segment> segments;
        std::vector<ABTest> abTests;
        std::vector<Cohort> cohorts;
        std::optional<Sandbox> sandbox;
        Status status;
        // Values are escaped one by one in effect: the segments s1 and s&2 give "s1,s%262", with
        // the comma between them left as it is.
        std::string expected;
    };
    const std::string base = "https://tech.config.test/api/settings";
    const std::vector<Case> cases = {
        {"default",
         {},
         {},
         {},
         std::nullopt,
         Status::live,
         base + "?level=a%20b%26c&bundle_id=com.zantry.bowling&app_version=1.4.0&platform=android"},
        {"segments",
         {{"s1"}, {"s&2"}},
         {},
         {},
         std::nullopt,
         Status::live,
         base + "/simulations?appId=app%201&platform=android&appVersion=1.4.0&versionId=live"
                "&segments=s1,s%262"},
        {"cohorts",
         {},
         {{"t1"}},
         {{"c1"}},
         std::nullopt,
         Status::history,
         base + "/simulations?appId=app%201&platform=android&appVersion=1.4.0&versionId=history"
                "&abTestId=t1&cohortId=c1"},
        {"wip without a sandbox",
         {},
         {},
         {},
         std::nullopt,
         Status::wip,
         base + "/simulations?appId=app%201&platform=android&appVersion=1.4.0&versionId=wip"},
        {"sandbox",
         {},
         {},
         {},
         Sandbox{"box#1"},
         Status::live,
         base + "/sandboxes?appId=app%201&sandboxId=box%231"},
        // Two A/B tests and one cohort: both dropped, so neither is sent.
        {"mismatched",
         {{"s1"}},
         {{"t1"}, {"t2"}},
         {{"c1"}},
         std::nullopt,
         Status::live,
         base + "/simulations?appId=app%201&platform=android&appVersion=1.4.0&versionId=live"
                "&segments=s1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.NewProcess();
        // Needed for the cases without a sandbox, which write nothing under SandboxKey and would
        // otherwise meet one left by an earlier case.
        PD::Clear(ZantryOrvelDataType::All);
        PD::SetSavedAppId("app 1");
        PD::SetSavedStatus(c.status);
        env.store->SetText(PD::SegmentsKey, ZantryOrvelRequest::Serialize(c.segments));
        env.store->SetText(PD::AbTestsKey, ZantryOrvelRequest::Serialize(c.abTests));
        env.store->SetText(PD::CohortsKey, ZantryOrvelRequest::Serialize(c.cohorts));
        if (c.sandbox)
            env.store->SetText(PD::SandboxKey, ZantryOrvelRequest::Serialize(*c.sandbox));
        // The selections above went straight to the store, so values held in memory must be
        // dropped for the manager to see them.
        PD::ForgetMemory();
        ZantryOrvelConfigurationManager manager(Addresses());
        std::optional<ZantryOrvelParamSnapshot> snapshot;
        const std::string url = manager.GetConfigurationUrl(
            [] {
                return ZantryOrvelParameters{{"level", "a b&c"}};
            },
            snapshot, false);
        EXPECT_EQ(url, c.expected);
        // The snapshot is filled only for the plain address, the one form that sends the
        // provider's parameters.
        EXPECT_EQ(snapshot.has_value(), std::string(c.name) == "default");
        EXPECT_EQ(manager.LastConfigurationUrl(), url);
    }
}

// The client adds these three names itself, so a provider's parameter of the same name is refused
// with an exception instead of appearing twice in the address.
TEST_F(CacheTest, ProvidersCannotTakeTheReservedNames) {
    ZantryOrvelConfigurationManager manager(Addresses());
    for (const char* name : {"bundle_id", "app_version", "platform"}) {
        const ZantryOrvelParameters parameters{{name, "x"}};
        EXPECT_THROW(manager.CreateDefaultConfigurationURL(&parameters, "b", "android", "1", false),
                     ::Engine::ArgumentException)
            << name;
    }
    // Null parameters are allowed and mean none; the address then starts with the client's own
    // three.
    EXPECT_EQ(manager.CreateDefaultConfigurationURL(nullptr, "b", "android", "1", false),
              "https://tech.config.test/api/settings?bundle_id=b&app_version=1&platform=android");
    EXPECT_EQ(manager.HealthCheckUrl(), "https://tech.config.test/api/health-check");
    // The next session's address follows the server saved since.
    PD::SetSavedServer(ZantryOrvelServerType::staging);
    // The manager was built before staging was saved. With false it keeps the server it started
    // with, and with true it takes the saved one.
    EXPECT_EQ(manager.GetBaseConfigURL(false), "https://tech.config.test/api/settings");
    EXPECT_EQ(manager.GetBaseConfigURL(true), "https://staging.config.test/api/settings");
}

// Letters, digits and - _ . ~ stay, and so do ! $ ' ( ) * , : @ / and ?. Other characters are
// escaped byte by byte in UTF-8, so the two bytes C3 A9 become %C3%A9. A percent sign becomes %25,
// so text that is already escaped would be escaped again.
TEST_F(CacheTest, TheEscaperKeepsOnlyTheUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c :
         {Case{"a b&c", "a%20b%26c"}, Case{"abc-_.~", "abc-_.~"}, Case{"\xC3\xA9", "%C3%A9"},
          Case{"x=1+2", "x%3D1%2B2"}, Case{"!$'()*,:@/?", "!$'()*,:@/?"}, Case{"", ""},
          Case{"#[]%", "%23%5B%5D%25"}})
        EXPECT_EQ(ZantryOrvelQueryEscaper::Escape(c.text), c.escaped) << c.text;
}

TEST_F(CacheTest, PersistedKeysBehaveAsTheirReadersExpect) {
    PD::SetSeedId(std::string("seed"));
    EXPECT_EQ(PD::SeedId(), "seed");
    // An empty seed id removes the key, so the store does not hold an empty text for it.
    PD::SetSeedId(std::string());
    EXPECT_FALSE(env.store->HasKey(PD::SeedIdKey));
    EXPECT_FALSE(PD::SeedId());

    EXPECT_FALSE(PD::AwaitingCredentialAfterSignOut());
    PD::MarkAwaitingCredentialAfterSignOut();
    EXPECT_EQ(env.store->GetText(PD::AwaitingCredentialKey), "1");
    EXPECT_TRUE(PD::AwaitingCredentialAfterSignOut());

    // Clearing the cohorts also forgets the entity tag, so the next fetch is unconditional.
    PD::SetSavedEtag("\"e1\"");
    // Both lists have one entry; lists of different lengths are dropped when the address is built.
    PD::Save(std::vector<ABTest>{{"t"}}, std::vector<Cohort>{{"c"}});
    PD::Clear(ZantryOrvelDataType::Cohort);
    EXPECT_FALSE(PD::SavedEtag());
    EXPECT_TRUE(PD::SavedCohorts().empty());

    // A selection that does not parse reads as empty and stays stored.
    env.store->SetText(PD::SegmentsKey, "not json");
    PD::ForgetMemory();
    EXPECT_TRUE(PD::SavedSegments().empty());
    EXPECT_EQ(env.store->GetText(PD::SegmentsKey), "not json");

    PD::SetSavedConfig("{}");
    PD::SetSavedURL("u");
    PD::ClearCachedConfig();
    // False only when both are gone, so one check covers the document and its address.
    EXPECT_FALSE(PD::SavedConfig() || PD::SavedURL());
    // Nothing has been saved for the status or the server in this test, so these are the defaults.
    EXPECT_EQ(PD::SavedVersionId(), "live");
    EXPECT_EQ(SavedServerDisplayName(PD::SavedServer()), "Production");
}

// Ages are whole days rounded down, and -1 means the age is unknown.
TEST_F(CacheTest, TheBuildTimeDocumentKnowsItsAgeAndServer) {
    const auto ago = [](double hours) {
        return ::Engine::DateTime::UtcNow().AddHours(-hours).ToString(
            "o", ::Engine::CultureInfo::InvariantCulture());
    };
    // 36 hours are 1.5 days and give 1; rounding to the nearest day would give 2.
    EXPECT_EQ(ZantryOrvelPrebuiltData::ComputeAgeDays(ago(36)), 1);
    EXPECT_EQ(ZantryOrvelPrebuiltData::ComputeAgeDays(ago(1)), 0);
    EXPECT_EQ(ZantryOrvelPrebuiltData::ComputeAgeDays(std::string("garbage")), -1);
    // A missing date gives the same -1 as one that cannot be parsed.
    EXPECT_EQ(ZantryOrvelPrebuiltData::ComputeAgeDays(std::nullopt), -1);

    EXPECT_FALSE(ZantryOrvelPrebuiltData::GetAsAsset());
    EXPECT_EQ(ZantryOrvelPrebuiltData::GetMetaAgeDays(), -1);
    env.WriteResource("ZantryOrvel/config", "{}");
    // 80 hours are 3.33 days, so the age below is 3. The unknown member "Extra" must not stop the
    // rest from being read.
    env.WriteResource("ZantryOrvel/config_meta",
                      R"({"FetchedAtUtc": ")" + ago(80) + R"(", "Server": "tech", "Extra": 1})");
    auto asset = ZantryOrvelPrebuiltData::GetAsAsset();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->IsFromProduction());
    EXPECT_EQ(asset->AgeDays(), 3);
    EXPECT_EQ(ZantryOrvelPrebuiltData::GetMetaAgeDays(), 3);

    // The empty date gives -1, and a server of "2" is not production.
    env.WriteResource("ZantryOrvel/config_meta", R"({"FetchedAtUtc": "", "Server": "2"})");
    asset = ZantryOrvelPrebuiltData::GetAsAsset();
    EXPECT_FALSE(asset->IsFromProduction());
    EXPECT_EQ(asset->AgeDays(), -1);
    env.WriteResource("ZantryOrvel/config_meta", "not json");
    // Metadata that cannot be parsed costs only the server and the age; the document itself is
    // still found.
    EXPECT_FALSE(ZantryOrvelPrebuiltData::GetAsAsset()->Server());
}

TEST_F(CacheTest, TheDebuggerOverrideWinsTheCachedStartTimeout) {
    RemoteConfigConfiguration record;
    record.initTimeoutInMillisecondsWithCache = 1500;
    EXPECT_EQ(record.InitTimeoutInMillisecondsWithCache(), 1500);
    ::Engine::PlayerPrefs::SetInt(RemoteConfigConfiguration::kLocalTimeoutKey, 0);
    // The override is 0, yet it wins over 1500: what counts is that the key exists, not that its
    // value is above zero.
    EXPECT_EQ(record.InitTimeoutInMillisecondsWithCache(), 0);
    ::Engine::PlayerPrefs::DeleteKey(RemoteConfigConfiguration::kLocalTimeoutKey);
}

TEST_F(CacheTest, TheCacheLivesInTheBlackboardFileAcrossRestarts) {
    using Common::Blackboard;
    Blackboard::ResetForTests();
    Blackboard::Bootstrap();
    PD::SetStore(nullptr);  // the Blackboard
    PD::SetSavedConfig(Document(123));
    PD::SetSavedEtag("");
    PD::SetSavedServer(ZantryOrvelServerType::dev);
    PD::SetSeedId(std::string("seed"));
    // Written and then taken back, so the file must show no seed id after the restart.
    PD::SetSeedId(std::nullopt);
    // Waits until the values are in the file; a reset before that could lose what the checks below
    // expect to read.
    ASSERT_TRUE(Blackboard::WaitForSaves());

    Blackboard::ResetForTests();  // a new process reads the file again
    Blackboard::Bootstrap();
    BlackboardPersistentStore store;
    EXPECT_EQ(store.GetText(PD::ConfigKey), Document(123));
    EXPECT_EQ(store.GetText(PD::EtagKey), "");  // an empty tag is a value, not none
    // The server is stored as a number, and dev is 2. Renumbering the enum would change the
    // meaning of files already written.
    EXPECT_EQ(store.GetInt(PD::ServerKey), 2);
    EXPECT_FALSE(store.GetText(PD::SeedIdKey));
    EXPECT_FALSE(store.GetText("never written"));
    EXPECT_FALSE(store.GetText(PD::ServerKey));  // an integer is no text
    // Built after the restart, so its 123 can only come from the file.
    ZantryOrvelConfigurationManager manager;
    EXPECT_EQ(manager.GetItem<RemoteConfigConfiguration>()->initTimeoutInMillisecondsWithCache,
              123);
    PD::ClearCachedConfig();
    EXPECT_FALSE(store.HasKey(PD::ConfigKey));
    ASSERT_TRUE(Blackboard::WaitForSaves());
    // Leaves no Blackboard state behind for the tests that follow.
    Blackboard::ResetForTests();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel

/*
 * Checks how settings assets are found, cached, reported and parsed, using small settings types,
 * temporary resource folders and the shipped CoreSettings file. SettingsAsset caches its result in
 * a static per type, also when nothing was found, so tests call Reset before the Load they
 * examine. Those that load CoreSettings reset it again at the end to leave no result behind.
 * ZantryCoreSettings is tested here too, with a fresh Load after each change of its file.
 */
#include "sdk/core/settings/SettingsAsset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/ZantryCoreSettings.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/PlatformUtils.h"

namespace Zantry::Moxel::Core::Settings {
namespace {

using Diagnostics::LogVerbosity;
using Testing::SdkCoreTestEnvironment;

// Has a type of its own, and with it a cache that no other test fills.
struct ProbeSettings {
    int value = 1;
    static std::shared_ptr<ProbeSettings> FromJson(const std::string&) {
        return std::make_shared<ProbeSettings>();
    }
};
// Its resource is BrokenSettings, as the trailing "Asset" is dropped from the name. Text without a
// brace makes it throw, which stands for a malformed file.
struct BrokenSettingsAsset {
    static std::shared_ptr<BrokenSettingsAsset> FromJson(const std::string& text) {
        if (text.find('{') == std::string::npos) throw std::runtime_error("not JSON");
        return std::make_shared<BrokenSettingsAsset>();
    }
};
// FromJson yields null, so a non-null Load can only have come from the preloaded object.
struct PreloadedSettings {
    int value = 0;
    static std::shared_ptr<PreloadedSettings> FromJson(const std::string&) { return nullptr; }
};

// Points the engine's resources at a folder of the test's own for its lifetime.
class ResourceRoot {
public:
    // The old root is saved in the initializer list, before the body replaces it.
    ResourceRoot() : previous_(::Engine::Resources::root()) {
        ::Engine::Resources::SetRoot(dir_.path());
    }
    // Runs before dir_ is destroyed, so the engine is back on the old root by the time the
    // folder's owner goes.
    ~ResourceRoot() { ::Engine::Resources::SetRoot(previous_); }
    void Write(const std::string& file, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is complete before
        // the next Load; writing the same file again replaces its content.
        std::ofstream(dir_.path() + "/" + file) << text;
    }

private:
    ::Engine::Testing::TempDir dir_;
    std::string previous_;
};

TEST(SettingsAssetTest, AssetNamesDropATrailingAsset) {
    EXPECT_EQ(SettingsLoader::GetAssetName(typeid(CoreSettings)), "CoreSettings");
    EXPECT_EQ(SettingsLoader::GetAssetName(typeid(BrokenSettingsAsset)), "BrokenSettings");
}

TEST(SettingsAssetTest, AMissingAssetIsReportedOnceAndTheNoneResultIsCached) {
    SdkCoreTestEnvironment env;
    ResourceRoot root;
    SettingsAsset<ProbeSettings>::Reset();
    EXPECT_EQ(SettingsAsset<ProbeSettings>::Load(), nullptr);
    // The file appears only after the first Load. The next null therefore proves that the empty
    // result was cached, not looked up again.
    root.Write("ProbeSettings.json", "{}");
    EXPECT_EQ(SettingsAsset<ProbeSettings>::Load(), nullptr);  // cached
    // The whole log is compared: two loads, yet one loading line and one report, because a cached
    // result returns before either is written.
    EXPECT_EQ(env.engineLog->Texts(),
              (std::vector<std::string>{
                  "CoreLogger.Core: Loading settings from ProbeSettings",
                  "CoreLogger.Core: ProbeSettings settings not found in this build (not in "
                  "Preloaded Assets or Resources). Rebuild the project; settings are copied to "
                  "Preloaded Assets at build time by RuntimeSettingsAssetBuildProcessor."}));
    EXPECT_EQ(env.engineLog->Lines()[1].type, ::Engine::LogType::Error);
    SettingsAsset<ProbeSettings>::Reset();
    // After Reset the file written above is found at last.
    EXPECT_NE(SettingsAsset<ProbeSettings>::Load(), nullptr);
}

TEST(SettingsAssetTest, AnUnreadableAssetSaysWhy) {
    SdkCoreTestEnvironment env;
    ResourceRoot root;
    root.Write("BrokenSettings.json", "garbage");
    SettingsAsset<BrokenSettingsAsset>::Reset();
    // The parser's exception does not leave Load; its text ends up in the report checked below.
    EXPECT_EQ(SettingsAsset<BrokenSettingsAsset>::Load(), nullptr);
    EXPECT_EQ(env.engineLog->Count("BrokenSettings settings could not be read: not JSON"), 1u);
}

TEST(SettingsAssetTest, APreloadedAssetComesFirst) {
    SdkCoreTestEnvironment env;
    // Preloaded assets stay for the process: add it once.
    static const auto preloaded = [] {
        auto asset = std::make_shared<PreloadedSettings>();
        ::Engine::Resources::AddPreloaded(asset);
        return asset;
    }();
    // Drops any cached result, so Load has to search and meets the preloaded asset before it tries
    // a resource file.
    SettingsAsset<PreloadedSettings>::Reset();
    EXPECT_EQ(SettingsAsset<PreloadedSettings>::Load(), preloaded);
}

TEST(SettingsAssetTest, TheShippedCoreSettingsAreRead) {
    SdkCoreTestEnvironment env;
    // No ResourceRoot here: the file comes from the root the engine already has.
    SettingsAsset<CoreSettings>::Reset();
    auto settings = SettingsAsset<CoreSettings>::Load();
    // An ASSERT, since the lines below dereference the pointer.
    ASSERT_NE(settings, nullptr) << "content/resources/CoreSettings.json";
    EXPECT_EQ(settings->VersionCode, "1");
    EXPECT_FALSE(settings->EnableConnectivityService);
    EXPECT_EQ(settings->PollingIntervalMs, 5000);
    EXPECT_EQ(settings->RequestTimeoutSeconds, 3);
    EXPECT_EQ(settings->ConnectivityProbeExpectedResponse,
              "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>");
    SettingsAsset<CoreSettings>::Reset();
}

TEST(SettingsAssetTest, CoreSettingsKeepDefaultsForAbsentKeysAndRejectWrongTypes) {
    // Parses directly, with neither cache nor resources involved. The two given keys change, and
    // the others keep the values of a new object, such as 3 seconds for the timeout.
    auto partial = CoreSettings::FromJson(R"({"VersionCode": "12", "PollingIntervalMs": 800})");
    EXPECT_EQ(partial->VersionCode, "12");
    EXPECT_EQ(partial->PollingIntervalMs, 800);
    EXPECT_EQ(partial->RequestTimeoutSeconds, 3);
    EXPECT_TRUE(partial->UseNetworkMonitorOnAndroid);
    EXPECT_ANY_THROW(CoreSettings::FromJson(R"({"PollingIntervalMs": "fast"})"));
    // Valid JSON, but not an object.
    EXPECT_ANY_THROW(CoreSettings::FromJson("[1, 2]"));
}

TEST(SettingsAssetTest, PlatformVersionCodeComesFromCoreSettings) {
    SdkCoreTestEnvironment env;
    SettingsAsset<CoreSettings>::Reset();
    Utils::PlatformUtils::Initialize();
    EXPECT_EQ(Utils::PlatformUtils::VersionCode(), "1");
    EXPECT_EQ(Utils::PlatformUtils::BundleId(), ::Engine::Application::identifier());
    EXPECT_EQ(Utils::PlatformUtils::PlatformString(), "android");
    {
        ResourceRoot empty;
        // Without this the cached asset would still supply "1" and the empty folder would never be
        // searched.
        SettingsAsset<CoreSettings>::Reset();
        Utils::PlatformUtils::Initialize();
        // The fallback when no core settings asset is found.
        EXPECT_EQ(Utils::PlatformUtils::VersionCode(), "0");
    }
    // The load from the empty folder cached a null, which would hide the shipped file from later
    // tests.
    SettingsAsset<CoreSettings>::Reset();
}

TEST(ZantryCoreSettingsTest, LogSettingsComeFromTheSdkAssetOrItsDefaults) {
    SdkCoreTestEnvironment env;
    ResourceRoot root;
    // With no file at all, filtering has no prefixes and the release verbosity is Info. These
    // defaults differ from those of a file that merely lacks the log keys, which gives Error and
    // 12 prefixes below.
    auto missing = ZantryCoreSettings::Load();
    EXPECT_FALSE(missing->AssetFound());
    EXPECT_FALSE(missing->LogAddTimestamp());
    EXPECT_FALSE(missing->CaptureEngineLogs());
    EXPECT_TRUE(missing->LogFilteringSettings().LogFilteringPrefixes.empty());
    EXPECT_EQ(missing->LogVerbosityDebug(), LogVerbosity::Debug);
    EXPECT_EQ(missing->LogVerbosityRelease(), LogVerbosity::Info);

    // An asset without log keys reads what a new asset holds.
    root.Write("ZantrySettings.json", R"({"Store": "worldwide"})");
    auto bare = ZantryCoreSettings::Load();
    EXPECT_TRUE(bare->AssetFound());
    EXPECT_EQ(bare->LogVerbosityRelease(), LogVerbosity::Error);
    ASSERT_EQ(bare->LogFilteringSettings().LogFilteringPrefixes.size(), 12u);
    EXPECT_EQ(bare->LogFilteringSettings().LogFilteringPrefixes.front(), "[LevelPlay]");
    EXPECT_EQ(bare->LogFilteringSettings().LogFilteringPrefixes.back(), "[ZantryOrvel");

    root.Write("ZantrySettings.json", R"({
        "zantryLogAddTimestamp": true, "captureEngineLogs": true,
        "logFilteringSettings": {"FilterEngineLogsWithVerbosity": true,
                                 "EnablePrefixLogFiltering": true,
                                 "LogFilteringPrefixes": ["[Ads]"]},
        "logVerbosityRelease": 2})");
    auto full = ZantryCoreSettings::Load();
    EXPECT_TRUE(full->LogAddTimestamp());
    EXPECT_TRUE(full->CaptureEngineLogs());
    EXPECT_TRUE(full->LogFilteringSettings().FilterEngineLogsWithVerbosity);
    // The list in the file replaces the 12 default prefixes instead of adding to them.
    EXPECT_EQ(full->LogFilteringSettings().LogFilteringPrefixes, std::vector<std::string>{"[Ads]"});
    EXPECT_EQ(full->LogVerbosityRelease(), LogVerbosity::Warning);

    // 9 is not a valid verbosity, and one bad value rejects the whole asset: AssetFound turns
    // false and the release verbosity is the Info of a missing file, not the Error of a bare one.
    root.Write("ZantrySettings.json", R"({"logVerbosityRelease": 9})");
    auto bad = ZantryCoreSettings::Load();
    EXPECT_FALSE(bad->AssetFound());
    EXPECT_EQ(bad->LogVerbosityRelease(), LogVerbosity::Info);
    EXPECT_EQ(env.engineLog->Count("ZantrySettings could not be read, using the default log "
                                   "settings: logVerbosityRelease is not a log verbosity"),
              1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Settings

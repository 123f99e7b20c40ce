// The dependency files of the build side: reading them, pinning versions over them, and
// the repository-cache settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"
#include "sdk/startup/dependencies/Dependencies.h"
#include "sdk/startup/dependencies/DependencyVersionOverrides.h"
#include "sdk/startup/dependencies/MavenCacheSettings.h"

namespace Zantry::Moxel::Build {
namespace {

using Overrides = DependencyVersionOverrides;

// The order of the entries matters, since a lookup takes the first one with the name.
Overrides Make(std::vector<Overrides::Entry> android, std::vector<Overrides::Entry> ios) {
    Overrides o;
    o.android = std::move(android);
    o.ios = std::move(ios);
    return o;
}

// The active overrides are shared by the whole process. Clearing them in a destructor also covers
// a test that leaves early through a failed ASSERT, so no pins reach the tests that run after it.
struct ActiveReset {
    ~ActiveReset() { Overrides::SetActive(nullptr); }
};

// Runs each piece of XML through Apply and compares both the resulting text and the list of
// replacements. The cases cover attribute order, spaces around "=", names that have no pin, and
// pods with and without a version.
TEST(DependencyVersionOverrides, RewritesVersionsAndListsTheReplacements) {
    // com.ads:core is pinned twice on purpose: 2.0.0 comes first and has to win, so 9.9.9 must not
    // appear in a result.
    const Overrides o = Make({{"com.ads:core", "2.0.0"}, {"com.ads:core", "9.9.9"}},
                             {{"AdsPod", "5.1"}, {"Bare", "1.0"}});
    struct Case {
        std::string what;
        std::string xml;
        std::string expected;
        std::vector<Replacement> replacements;
    };
    const std::vector<Case> cases = {
        {"aar suffix kept",
         R"(<androidPackage spec="com.ads:core:1.2.3@aar"/>)",
         R"(<androidPackage spec="com.ads:core:2.0.0@aar"/>)",
         {{"android", "com.ads:core", "1.2.3", "2.0.0"}}},
        {"spec after other attributes, spaces at =",
         R"(<androidPackage mopubkey="k" spec = "com.ads:core:1.0">)",
         R"(<androidPackage mopubkey="k" spec = "com.ads:core:2.0.0">)",
         {{"android", "com.ads:core", "1.0", "2.0.0"}}},
        {"other artifact untouched",
         R"(<androidPackage spec="com.ads:other:1.0"/>)",
         R"(<androidPackage spec="com.ads:other:1.0"/>)",
         {}},
        {"spec without a version untouched",
         R"(<androidPackage spec="com.ads:core"/>)",
         R"(<androidPackage spec="com.ads:core"/>)",
         {}},
        {"pod version replaced",
         R"(<iosPod name="AdsPod" version="4.0" minTargetSdk="12"/>)",
         R"(<iosPod name="AdsPod" version="5.1" minTargetSdk="12"/>)",
         {{"ios", "AdsPod", "4.0", "5.1"}}},
        {"pod version before the name",
         R"(<iosPod version = "4.0" name="AdsPod">)",
         R"(<iosPod version = "5.1" name="AdsPod">)",
         {{"ios", "AdsPod", "4.0", "5.1"}}},
        {"pod without a version gains one",
         R"(<iosPod name = "Bare" minTargetSdk="12"/>)",
         R"(<iosPod name = "Bare" version="1.0" minTargetSdk="12"/>)",
         {{"ios", "Bare", std::nullopt, "1.0"}}},
        {"unknown pod untouched",
         R"(<iosPod name="Other" version="1"/>)",
         R"(<iosPod name="Other" version="1"/>)",
         {}},
        {"same version is still listed",
         R"(<androidPackage spec="com.ads:core:2.0.0"/>)",
         R"(<androidPackage spec="com.ads:core:2.0.0"/>)",
         {{"android", "com.ads:core", "2.0.0", "2.0.0"}}},
        {"empty text", "", "", {}},
    };
    // Apply is called with and without a list, because collecting replacements must not alter the
    // text it returns.
    for (const Case& c : cases) {
        std::vector<Replacement> got;
        EXPECT_EQ(o.Apply(c.xml, &got), c.expected) << c.what;
        // The comparison covers From as well, so a pod that had no version (nullopt) is told apart
        // from one whose version was an empty string.
        EXPECT_EQ(got, c.replacements) << c.what;
        EXPECT_EQ(o.Apply(c.xml), c.expected) << c.what;
    }
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas inside them would split the macro's argument. Equal versions count as no change,
    // while a missing old version counts as one.
    EXPECT_FALSE((Replacement{"android", "a:b", "2", "2"}.ChangesVersion()));
    EXPECT_TRUE((Replacement{"ios", "p", std::nullopt, "2"}.ChangesVersion()));
    // Without pins the text comes back as it went in, and the pod gains no version attribute.
    EXPECT_EQ(Make({}, {}).Apply(R"(<iosPod name="Bare"/>)"), R"(<iosPod name="Bare"/>)");
    EXPECT_EQ(o.FindAndroidVersion("com.ads:core"), "2.0.0");  // first entry wins
    EXPECT_EQ(o.FindIosVersion("Nope"), std::nullopt);
}

// SetActive stores null for a set without entries, so a caller of Active needs only a null check.
// One iOS entry with no Android entries is enough to make a set count.
TEST(DependencyVersionOverrides, EmptyOverridesAreNotMadeActive) {
    ActiveReset reset;
    Overrides::SetActive(std::make_shared<Overrides>(Make({}, {})));
    EXPECT_EQ(Overrides::Active(), nullptr);
    Overrides::SetActive(std::make_shared<Overrides>(Make({}, {{"Pod", "1"}})));
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(Overrides::Active(), nullptr);
    EXPECT_FALSE(Overrides::Active()->IsEmpty());
    Overrides::SetActive(nullptr);
    EXPECT_EQ(Overrides::Active(), nullptr);
}

// The two packages differ in having "@aar", a key and a repository, and the pod has no version, so
// one file exercises both the replacing and the inserting of a version.
const char* kFile = R"(<?xml version="1.0" encoding="utf-8"?>
<dependencies>
  <engineVersion>1.0.0</engineVersion>
  <androidPackages>
    <androidPackage spec="com.ads:core:1.2.3@aar" mopubkey="mk">
      <repositories><repository>https://repo.invalid/maven</repository></repositories>
    </androidPackage>
    <androidPackage spec="com.other:lib:4.5"/>
  </androidPackages>
  <iosPods>
    <iosPod name="AdsPod" minTargetSdk="12.0"><sources><source>https://pods.invalid</source></sources></iosPod>
  </iosPods>
</dependencies>
)";

// Reads the same file twice, first without pins and then with them, so the differences can come
// only from the active overrides.
TEST(Dependencies, ReadsAFileWithTheActiveOverridesApplied) {
    ActiveReset reset;
    Engine::Testing::TempDir dir;
    const std::string path = dir.path() + "/AdsDependencies.xml";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path) << kFile;

    Dependencies plain = Dependencies::GetDependencies(path);
    EXPECT_EQ(plain.EngineVersion, "1.0.0");
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(plain.AndroidPackages.size(), 2u);
    EXPECT_EQ(plain.AndroidPackages[0].Version(), "1.2.3");
    EXPECT_EQ(plain.AndroidPackages[0].Mopubkey, "mk");
    EXPECT_EQ(plain.AndroidPackages[0].Repositories,
              std::vector<std::string>{"https://repo.invalid/maven"});
    EXPECT_EQ(plain.AndroidPackages[1].Version(), "4.5");
    ASSERT_EQ(plain.IosPods.size(), 1u);
    // The pod's version attribute is absent, which Parse reports as an empty string.
    EXPECT_EQ(plain.IosPods[0].Version, "");

    // Only com.ads:core and AdsPod are pinned, so com.other:lib has to stay at 4.5.
    Overrides::SetActive(
        std::make_shared<Overrides>(Make({{"com.ads:core", "2.0.0"}}, {{"AdsPod", "7.0"}})));
    Dependencies pinned = Dependencies::GetDependencies(path);
    EXPECT_EQ(pinned.AndroidPackages[0].Spec, "com.ads:core:2.0.0@aar");
    EXPECT_EQ(pinned.AndroidPackages[0].Version(), "2.0.0");
    EXPECT_EQ(pinned.AndroidPackages[1].Version(), "4.5");
    // The file gives this pod no version; 7.0 is there because Apply inserted the attribute into
    // the text before it was parsed.
    EXPECT_EQ(pinned.IosPods[0].Version, "7.0");
    EXPECT_EQ(pinned.IosPods[0].MinTargetSdk, "12.0");
}

// Covers three ways to fail: a file that does not exist, XML whose elements are never closed, and
// well-formed XML with another root element. The last two are found in Parse, which has no path,
// so they check that GetDependencies adds it.
TEST(Dependencies, AMissingOrMalformedFileNamesItsPath) {
    Engine::Testing::TempDir dir;
    const std::string broken = dir.path() + "/Broken.xml";
    std::ofstream(broken) << "<dependencies><androidPackages>";
    const std::string other = dir.path() + "/Other.xml";
    std::ofstream(other) << "<packages/>";
    for (const std::string& path : {dir.path() + "/Missing.xml", broken, other}) {
        try {
            Dependencies::GetDependencies(path);
            // Reached only if nothing was thrown, which would otherwise let the loop pass
            // unnoticed.
            ADD_FAILURE() << path;
        } catch (const DependencyFileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    // A file with no Android packages still has its (empty) list.
    std::ofstream(other) << "<dependencies/>";
    // Opening the stream truncated the file, so <dependencies/> has replaced the earlier
    // <packages/>.
    EXPECT_TRUE(Dependencies::GetDependencies(other).AndroidPackages.empty());
}

// Follows the settings from no asset at all, through three valid ones, to one that is not JSON.
// The resource root is pointed at a temporary directory for that time.
TEST(MavenCacheSettings, ReadsTheAssetAndAuthenticatesInProduction) {
    Engine::Testing::TempDir dir;
    // The root is shared by the process, so a copy is kept here and put back at the end.
    const std::string previous = Engine::Resources::root();
    Engine::Resources::SetRoot(dir.path());

    // Nothing has been written yet, so these are the defaults declared in the class.
    const MavenCacheSettings absent = MavenCacheSettings::Load();
    EXPECT_FALSE(absent.Enabled());
    EXPECT_EQ(absent.Environment(), MavenCacheEnvironment::Development);
    EXPECT_EQ(absent.LocalRepositoryUrl(), "http://127.0.0.1:4873/maven2");
    EXPECT_TRUE(absent.IncludeAuthentication());

    // An ofstream does not create directories, so the folder must exist before the first write.
    std::filesystem::create_directories(dir.path() + "/ZMSettings");
    struct Case {
        std::string json;
        MavenCacheEnvironment environment;
        bool authentication;
    };
    // The first case stores false for authentication yet expects true, because Production
    // overrides the stored flag. Local keeps its false, and the third case leaves the key out and
    // gets the default of true.
    for (const Case& c : std::vector<Case>{
             {R"({"_enabled": true, "_environment": 2, "_includeAuthentication": false})",
              MavenCacheEnvironment::Production, true},
             {R"({"_enabled": true, "_environment": 0, "_includeAuthentication": false})",
              MavenCacheEnvironment::Local, false},
             {R"({"_enabled": true, "_environment": 1})", MavenCacheEnvironment::Development,
              true}}) {
        std::ofstream(dir.path() + "/ZMSettings/MavenCacheSettings.json") << c.json;
        const MavenCacheSettings s = MavenCacheSettings::Load();
        EXPECT_TRUE(s.Enabled()) << c.json;
        EXPECT_EQ(s.Environment(), c.environment) << c.json;
        EXPECT_EQ(s.IncludeAuthentication(), c.authentication) << c.json;
    }
    std::ofstream(dir.path() + "/ZMSettings/MavenCacheSettings.json") << "{not json";
    // The file before this one had _enabled set to true, so false here shows that the defaults
    // were used.
    EXPECT_FALSE(MavenCacheSettings::Load().Enabled());
    Engine::Resources::SetRoot(previous);
}

}  // namespace
}  // namespace Zantry::Moxel::Build

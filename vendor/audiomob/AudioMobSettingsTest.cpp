/*
 * Checks how AudioMobScript::LoadFromResources treats a missing, a partial and a malformed asset.
 * The fixture points the engine's resource root at a temporary folder, the test writes the asset
 * there, and Current() shows what the load made of it.
 */
#include "vendor/audiomob/AudioMobSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestWorld.h"

namespace Vendor::AudioMob {
namespace {

class AudioMobScriptTest : public ::testing::Test {
protected:
    // oldRoot_ is read in the initializer list, before the body moves the root, so the destructor
    // can put the former root back.
    AudioMobScriptTest() : oldRoot_(Engine::Resources::root()) {
        Engine::Resources::SetRoot(folder.path());
        AudioMobScript::Reset();
    }
    ~AudioMobScriptTest() override {
        AudioMobScript::Reset();
        Engine::Resources::SetRoot(oldRoot_);
        Engine::Resources::ClearCache();
    }
    void Write(const std::string& text) {
        std::ofstream(folder.path() + "/AudioMobPluginSettings.json") << text;
        // Without this a second load could be served the earlier text from the cache.
        Engine::Resources::ClearCache();
    }

    Engine::Testing::TempDir folder;
    std::string oldRoot_;
};

TEST_F(AudioMobScriptTest, TheAssetScriptsThePlugInAndABadOneChangesNothing) {
    AudioMobScript::LoadFromResources();
    EXPECT_TRUE(AudioMobScript::Current().fill) << "no asset keeps the defaults";
    Write(R"({"fill": false, "skip": true, "durationSeconds": 12, "ecpm": 4})");
    AudioMobScript::LoadFromResources();
    AudioMobScript script = AudioMobScript::Current();
    EXPECT_FALSE(script.fill);
    EXPECT_TRUE(script.skip);
    EXPECT_EQ(script.durationSeconds, 12.0f);
    EXPECT_EQ(script.ecpm, 4.0f);
    EXPECT_EQ(script.skipAfterSeconds, 5.0f) << "left out: kept";
    // Valid JSON with a wrong type, a non-object, and text that is not JSON. The expected 4 and
    // false differ from the defaults 2.5 and true, so falling back to the defaults would fail here
    // too.
    for (const char* bad : {R"({"ecpm": "high"})", "[1, 2]", "{not json"}) {
        Write(bad);
        AudioMobScript::LoadFromResources();
        EXPECT_EQ(AudioMobScript::Current().ecpm, 4.0f) << bad;
        EXPECT_FALSE(AudioMobScript::Current().fill) << bad;
    }
}

}  // namespace
}  // namespace Vendor::AudioMob

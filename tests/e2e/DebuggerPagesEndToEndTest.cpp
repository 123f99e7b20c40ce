// The debugger's environment page in the built app: a tester opens it from the home menu,
// chooses the staging remote-configuration server and closes the popup that says so; the
// choice is saved for the next start.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;

TEST(DebuggerPagesEndToEndTest, ChoosingTheStagingServerOnTheEnvironmentPageIsSaved) {
    Engine::Testing::TestWorld own;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetString("Autoplay_Taps",
                        "label:Environment|ZantryOrvelServer_staging/Toggle|label:OK|Header/"
                        "Back|label:SDK List");
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> args = AutoplayArguments(data.path(), 3600);
    args.push_back("--open-debugger");
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(240));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
    const std::string log = run.Log();

    ASSERT_NE(log.find("Opening the debugger through the SDK host"), std::string::npos) << log;
    EXPECT_EQ(CountIn(log, "tap target never pressable"), 0u) << log;
    EXPECT_EQ(CountIn(log, "A debugger prefab is null."), 0u);
    EXPECT_EQ(CountIn(log, "Autoplay: scripted tap "), 5u)
        << "the page, its staging toggle, the popup's button, back and the SDK list";

    // The saved server, as the next start reads it.
    Engine::Application::SetPersistentDataPath(data.path());
    Zantry::Moxel::Common::Blackboard::ResetForTests();
    Zantry::Moxel::Common::Blackboard::Bootstrap();
    EXPECT_EQ(Zantry::Moxel::Common::Blackboard::Get<int32_t>("RemoteConfigServer", -1), 1);
    Zantry::Moxel::Common::Blackboard::ResetForTests();
    Engine::PlayerPrefs::Close();
    Engine::Application::SetPersistentDataPath(own.dataPath());
}

}  // namespace
}  // namespace E2E

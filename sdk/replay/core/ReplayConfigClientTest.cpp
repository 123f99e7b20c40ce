#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sys/File.h"
#include "engine/sys/Tasks.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/core/FileReplayConfigStore.h"
#include "sdk/replay/core/ReplayConfigClient.h"
#include "sdk/replay/core/ReplayConfigParser.h"

namespace {

using namespace OstrimCore;

constexpr const char* kProject = "5D1F6E1C2B1A4C539A8E0F7C1F3A2B10";
constexpr const char* kProjectHyphenated = "5d1f6e1c-2b1a-4c53-9a8e-0f7c1f3a2b10";
const std::string kEnabled =
    R"({"replays":[{"id":"t1","start_event":"game_launch","duration":30}]})";
const std::string kDisabled = R"({"replays":[]})";

class NoTransport : public IReplayConfigTransport {
public:
    Engine::Task<std::optional<std::string>> GetAsync(const std::string&) override {
        ADD_FAILURE() << "the client itself fetches nothing";
        return Engine::Tasks::FromResult(std::optional<std::string>());
    }
};

class MemoryStore : public IReplayConfigStore {
public:
    std::optional<std::string> Read() override { return body; }
    void Write(const std::string& b) override {
        ++writes;
        if (failWrites) throw Engine::IOException("Replace " + b.substr(0, 4) + ": No space left");
        body = b;
    }
    void Clear() override {
        ++clears;
        body.reset();
    }
    std::optional<std::string> body;
    bool failWrites = false;
    int writes = 0;
    int clears = 0;
};

// Counts every line the engine's log receives.
class CountingLog : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, const Engine::Object*, const std::string&) override { ++lines; }
    void LogException(const std::exception&, const Engine::Object*) override { ++lines; }
    int lines = 0;
};

class ReplayConfigClientTest : public ::testing::Test {
protected:
    ReplayConfigClientTest() { Engine::Debug::SetLogHandler(log); }
    ~ReplayConfigClientTest() override { Engine::Debug::SetLogHandler(nullptr); }

    ReplayConfigClient Make(std::optional<std::string> base = "http://127.0.0.1:1") {
        return ReplayConfigClient(kProject, transport, store, base);
    }

    std::shared_ptr<CountingLog> log = std::make_shared<CountingLog>();
    std::shared_ptr<NoTransport> transport = std::make_shared<NoTransport>();
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

TEST_F(ReplayConfigClientTest, TheArtifactAddressDropsEveryTrailingSlash) {
    struct Case {
        std::optional<std::string> base;
        std::string want;
    };
    const std::string tail = std::string("/v1/") + kProjectHyphenated + ".json";
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080" + tail},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080" + tail},
        {"http://127.0.0.1:8080/cfg///", "http://127.0.0.1:8080/cfg" + tail},
        {std::nullopt, ReplayConfigClient::ProductionHost() + tail},
        {"", ReplayConfigClient::ProductionHost() + tail},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Make(c.base).ArtifactUrl(), c.want) << c.base.value_or("null");
    // The hyphenated form of the id is read too.
    EXPECT_EQ(ReplayConfigClient(kProjectHyphenated, transport, store, "x").ArtifactUrl(),
              "x" + tail);
}

TEST_F(ReplayConfigClientTest, ArgumentErrorsNameTheirArgument) {
    const auto expectError = [](const std::function<void()>& make, const std::string& text) {
        try {
            make();
            ADD_FAILURE() << text;
        } catch (const Engine::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    };
    expectError([&] { ReplayConfigClient(kProject, nullptr, store, {}); }, "'transport'");
    expectError([&] { ReplayConfigClient(kProject, transport, nullptr, {}); }, "'store'");
    for (const std::optional<std::string>& id :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("project-7")}) {
        expectError([&] { ReplayConfigClient(id, transport, store, {}); },
                    "Project id must be a UUID. (Parameter 'projectId')");
    }
    EXPECT_THROW(ReplayConfigClient(std::nullopt, nullptr, store, {}),
                 Engine::ArgumentNullException);
}

TEST_F(ReplayConfigClientTest, TheFirstStateComesFromTheCacheAndABrokenCacheIsCleared) {
    struct Case {
        std::optional<std::string> cached;
        ReplayConfigStatus want;
        int clears;
    };
    const std::vector<Case> cases = {
        {std::nullopt, ReplayConfigStatus::None, 0},
        {"", ReplayConfigStatus::None, 0},
        {kEnabled, ReplayConfigStatus::Enabled, 0},
        {"{}", ReplayConfigStatus::Disabled, 0},
        {R"({"replays":[{"id":"t1"}]})", ReplayConfigStatus::None, 1},
        {"{\"replays\":[", ReplayConfigStatus::None, 1},
    };
    for (const auto& c : cases) {
        store = std::make_shared<MemoryStore>();
        store->body = c.cached;
        const ReplayConfigClient client = Make();
        EXPECT_EQ(client.State().Status, c.want) << c.cached.value_or("null");
        EXPECT_EQ(store->clears, c.clears) << c.cached.value_or("null");
        if (c.clears) {
            EXPECT_EQ(store->body, std::nullopt);
        }
        EXPECT_EQ(store->writes, 0);
    }
    EXPECT_EQ(log->lines, 0) << "a broken cache is dropped without a word";
}

TEST_F(ReplayConfigClientTest, ResponsesReplaceTheStateOnlyWhenTheyParse) {
    ReplayConfigClient client = Make();
    EXPECT_EQ(client.AcceptResponse(kEnabled).Status, ReplayConfigStatus::Enabled);
    EXPECT_EQ(store->body, kEnabled);
    const auto config = client.State().Config;

    // A failed fetch and a malformed answer keep the state and the cache.
    for (const std::optional<std::string>& bad :
         {std::optional<std::string>(), std::optional<std::string>("<html>busy</html>"),
          std::optional<std::string>(R"({"replays":[{"duration":5}]})")}) {
        EXPECT_EQ(client.AcceptResponse(bad).Status, ReplayConfigStatus::Enabled);
        EXPECT_EQ(client.State().Config, config);
    }
    EXPECT_EQ(store->writes, 1);
    EXPECT_EQ(log->lines, 0);

    EXPECT_EQ(client.AcceptResponse(kDisabled).Status, ReplayConfigStatus::Disabled);
    EXPECT_EQ(store->body, kDisabled);
    EXPECT_EQ(client.AcceptResponse(kEnabled).Status, ReplayConfigStatus::Enabled);
}

TEST_F(ReplayConfigClientTest, ACacheThatCannotBeWrittenStillLetsTheStateApply) {
    ReplayConfigClient client = Make();
    store->failWrites = true;
    EXPECT_EQ(client.AcceptResponse(kEnabled).Status, ReplayConfigStatus::Enabled);
    EXPECT_EQ(store->writes, 1);
    EXPECT_EQ(store->body, std::nullopt);
}

TEST_F(ReplayConfigClientTest, TheEffectiveConfigurationIsTheEnabledOneNarrowedByTheCaller) {
    ReplayConfigClient client = Make();
    ReplayLocalOptions local;
    local.Fps = 10;
    EXPECT_EQ(client.Effective(nullptr), nullptr);
    client.AcceptResponse(kDisabled);
    EXPECT_EQ(client.Effective(&local), nullptr);
    client.AcceptResponse(kEnabled);
    EXPECT_EQ(client.Effective(nullptr), client.State().Config);
    const auto tight = client.Effective(&local);
    ASSERT_NE(tight, nullptr);
    EXPECT_EQ(tight->Capture.Fps, 10);
    EXPECT_EQ(client.State().Config->Capture.Fps, 15);
}

class FileReplayConfigStoreTest : public ::testing::Test {
protected:
    Engine::Testing::TempDir dir;
    std::string Path(const std::string& name = "replay-config.json") const {
        return dir.path() + "/" + name;
    }
};

TEST_F(FileReplayConfigStoreTest, ReadWriteAndClear) {
    try {
        FileReplayConfigStore store("");
        ADD_FAILURE();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Cache path is required. (Parameter 'path')");
    }

    FileReplayConfigStore store(Path("cache/nested/replay-config.json"));
    EXPECT_EQ(store.Read(), std::nullopt);
    store.Clear();  // nothing to delete
    store.Write(kEnabled);
    EXPECT_EQ(store.Read(), kEnabled);
    store.Write(kDisabled);
    EXPECT_EQ(store.Read(), kDisabled);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() + "/cache/nested"))
        EXPECT_EQ(entry.path().filename(), "replay-config.json") << "no temporary is left";
    store.Clear();
    EXPECT_EQ(store.Read(), std::nullopt);
    EXPECT_FALSE(Engine::File::Exists(store.Path()));
}

TEST_F(FileReplayConfigStoreTest, WriteErrorsReachTheCallerAndReadErrorsReadAsNone) {
    Engine::File::WriteAllText(Path("plain-file"), "x");
    FileReplayConfigStore underAFile(Path("plain-file") + "/replay-config.json");
    EXPECT_THROW(underAFile.Write(kEnabled), Engine::IOException);
    EXPECT_EQ(underAFile.Read(), std::nullopt);
    underAFile.Clear();

    std::filesystem::create_directories(Path("a-folder"));
    FileReplayConfigStore folder(Path("a-folder"));
    EXPECT_EQ(folder.Read(), std::nullopt);
    folder.Clear();
    EXPECT_TRUE(std::filesystem::is_directory(Path("a-folder")));
}

TEST_F(FileReplayConfigStoreTest, TheClientKeepsItsStateInTheFileAcrossRuns) {
    auto transport = std::make_shared<NoTransport>();
    auto store = std::make_shared<FileReplayConfigStore>(Path());
    {
        ReplayConfigClient first(kProject, transport, store, "http://127.0.0.1:1");
        EXPECT_EQ(first.State().Status, ReplayConfigStatus::None);
        first.AcceptResponse(kEnabled);
    }
    ReplayConfigClient second(kProject, transport, store, "http://127.0.0.1:1");
    EXPECT_EQ(second.State().Status, ReplayConfigStatus::Enabled);

    Engine::File::WriteAllText(Path(), R"({"replays":"soon"})");
    ReplayConfigClient third(kProject, transport, store, "http://127.0.0.1:1");
    EXPECT_EQ(third.State().Status, ReplayConfigStatus::None);
    EXPECT_FALSE(Engine::File::Exists(Path())) << "a cache that no longer parses is deleted";
}

// A writer killed at any moment leaves the old body or the new one, whole.
TEST_F(FileReplayConfigStoreTest, AWriterKilledAtAnyMomentLeavesAWholeBody) {
    // Two large documents, so that a write takes long enough to be cut.
    const auto document = [](const std::string& event) {
        std::string replays;
        for (int i = 0; i < 2000; ++i) {
            if (i) replays += ",";
            replays += R"({"id":"t)" + std::to_string(i) + R"(","start_event":")" + event +
                       R"(","duration":30})";
        }
        return "{\"replays\":[" + replays + "]}";
    };
    const std::vector<std::string> bodies = {document("launch"), document("shop")};
    const std::string path = Path();
    FileReplayConfigStore(path).Write(bodies[0]);

    std::mt19937 random(7);
    int cut = 0;
    for (int run = 0; run < 40; ++run) {
        const unsigned delayUs = 200 + random() % 5000;
        const auto outcome = Engine::Testing::RunInChild(
            [&](std::string&) {
                const pid_t self = ::getpid();
                // The kill comes from outside the writing thread, at a moment of its own.
                std::thread([self, delayUs] {
                    ::usleep(delayUs);
                    ::kill(self, SIGKILL);
                }).detach();
                FileReplayConfigStore store(path);
                for (int i = 0;; ++i) store.Write(bodies[i % 2]);
            },
            10);
        if (!outcome.exited) ++cut;
        const std::optional<std::string> read = FileReplayConfigStore(path).Read();
        ASSERT_TRUE(read == bodies[0] || read == bodies[1])
            << "run " << run << ": " << (read ? std::to_string(read->size()) + " bytes" : "none");
        ReplayConfigState state;
        EXPECT_TRUE(ReplayConfigParser::TryParse(*read, state));
    }
    EXPECT_EQ(cut, 40);
}

}  // namespace

#include "engine/android/NativeMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Android {
namespace {

class Receiver : public Component, public INativeMessageReceiver {
public:
    bool OnNativeMessage(const std::string& method, const std::vector<std::string>& args) override {
        if (method != "OnAnswer") return false;
        received.push_back(args.empty() ? "" : args[0]);
        onMainThread = onMainThread && MainThreadContext::IsMainThread();
        return true;
    }
    std::vector<std::string> received;
    bool onMainThread = true;
};

struct Lines : ILogHandler {
    void LogFormat(LogType, const Object*, const std::string& message) override {
        lines.push_back(message);
    }
    void LogException(const std::exception&, const Object*) override {}
    std::vector<std::string> lines;
};

TEST(NativeMessages, AnswersAnObjectByNameOnTheMainThreadAndDropsTheRest) {
    Testing::TestWorld world;
    auto log = std::make_shared<Lines>();
    Debug::SetLogHandler(log);
    auto* receiver = GameObject::Create("Listener")->AddComponent<Receiver>();

    std::thread plugin([] { NativeMessages::Send("Listener", "OnAnswer", {"4"}); });
    plugin.join();
    NativeMessages::Send("Nobody", "OnAnswer", {"1"});
    NativeMessages::Send("Listener", "Unknown");
    EXPECT_TRUE(receiver->received.empty()) << "waits for the main thread";

    MainThreadContext::Drain();
    EXPECT_EQ(receiver->received, std::vector<std::string>{"4"});
    EXPECT_TRUE(receiver->onMainThread);
    ASSERT_EQ(log->lines.size(), 2u);
    EXPECT_EQ(log->lines[0], "Native message OnAnswer dropped: no object named Nobody");
    EXPECT_EQ(log->lines[1], "Native message Unknown dropped: Listener has no receiver for it");
    Debug::SetLogHandler(nullptr);
}

}  // namespace
}  // namespace Engine::Android

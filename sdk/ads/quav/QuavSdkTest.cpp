/*
 * Checks how the static QuavSdk calls behave on top of the Java bridge, with a scripted Java class
 * standing where the plug-in would be. A test registers that class, calls QuavSdk, and then
 * compares the recorded texts, the log lines or the callbacks that arrived. The bridge, the
 * subscribers, the logger and the Java class registry are shared by the whole process, so the
 * fixture resets them around each test. Events sent by the plug-in take the opposite path: the
 * recorded callback object is invoked by hand, and the world must be stepped before subscribers
 * are checked.
 */
#include "sdk/ads/quav/QuavSdk.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/World.h"
#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
#include "sdk/ads/quav/QuavSdkAndroid.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"
#include "sdk/ads/quav/QuavTestSupport.h"

namespace {
using Engine::Android::JavaArgs;
using Engine::Android::JavaClassDefinition;
using Engine::Android::JavaRuntime;
using Engine::Android::JavaValue;
using Zantry::QUAV::QuavLogLevel;
using Zantry::QUAV::QuavSdk;
using Zantry::QUAV::QuavSdkCallbacks;
using Zantry::QUAV::Internal::QuavSdkAndroid;
using Zantry::QUAV::Testing::RecordingQuavLogger;

constexpr const char* kPlugin = "io.quav.engineplugin.publisher.QuavEnginePlugin";
constexpr const char* kCallback = "io.quav.engineplugin.publisher.QuavEngineCallback";

// A plug-in class that records every static call as "method(args)" and answers the
// queries with scripted values.
class RecordingPlugin {
public:
    // Defines the class in three groups: commands that return an empty value, yes/no queries that
    // return answer, and the snapshot call that returns a fixed text. A test that does not call
    // this runs without a plug-in class.
    void Register() {
        JavaClassDefinition def(kPlugin);
        for (const char* m : {"initialize", "setTestMode", "setVerboseLogging", "setSdkParameter",
                              "setPublisherSignal", "setPublisherSignals", "loadInterstitial",
                              "showInterstitial", "loadRewardedAd", "showRewardedAd"})
            def.WithStaticMethod(m, [this, m](const JavaArgs& a) {
                // Record locks mutex_ itself and std::mutex is not recursive, so it has to finish
                // before the lock below is taken.
                Record(m, a);
                if (std::string(m) == "initialize") {
                    std::lock_guard<std::mutex> lock(mutex_);
                    // Kept so that a test can play the plug-in and invoke the callback later, from
                    // a thread of its choice.
                    callback = a.Object(0);
                }
                return JavaValue();
            });
        for (const char* m : {"isInitialized", "isInterstitialReady", "isRewardedAdReady"})
            def.WithStaticMethod(m, [this, m](const JavaArgs& a) {
                Record(m, a);
                // Read when the call arrives, not at registration, so a test may change answer
                // between two queries.
                return JavaValue(answer);
            });
        def.WithStaticMethod("logSdkDebugInfo", [this](const JavaArgs& a) {
            Record("logSdkDebugInfo", a);
            return JavaValue("state text");
        });
        // The handlers hold a pointer to this object, so the class must be unregistered before the
        // object is destroyed.
        JavaRuntime::RegisterClass(std::move(def));
    }
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // recording.
    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    // Compares the whole recorded text, parentheses and arguments included:
    // "isInterstitialReady()" matches, the bare method name does not.
    size_t CountOf(const std::string& call) {
        auto c = Calls();
        return static_cast<size_t>(std::count(c.begin(), c.end(), call));
    }

    bool answer = false;
    std::shared_ptr<Engine::Android::JavaObject> callback;

private:
    // Joins the arguments with commas, so the texts k and v give "setPublisherSignal(k,v)". An
    // object is written as its class name, which is how the callback proxy shows up in the
    // expected lists. An argument that is neither a flag, a text nor an object adds nothing, but
    // its comma stays.
    void Record(const std::string& method, const JavaArgs& a) {
        std::string text = method + "(";
        for (size_t i = 0; i < a.size(); ++i) {
            if (i) text += ",";
            if (const bool* b = a[i].Get<bool>())
                text += *b ? "true" : "false";
            else if (const std::string* s = a[i].Get<std::string>())
                text += *s;
            else if (a[i].object())
                text += a[i].object()->className();
        }
        // The text is complete by now, so the lock covers just the append.
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(text + ")");
    }
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

// Gives each test a fresh bridge, a recording logger and a plug-in that is not yet registered.
class QuavSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge opens its class handle once and keeps it, so without this reset a test would
        // inherit the handle, or the failure, of the test before it.
        QuavSdk::ResetForTests();
        JavaRuntime::UnregisterClass(kPlugin);
        log = RecordingQuavLogger::Install();
    }
    void TearDown() override {
        scope.world().Step(1);
        QuavSdk::ResetForTests();
        // Has to happen before the members are destroyed, because the registered handlers point
        // into plugin.
        JavaRuntime::UnregisterClass(kPlugin);
        QuavSdkCallbacks::ClearAllSubscribers();
        Zantry::QUAV::Internal::QuavLogger::SetCustomLogger(nullptr);
    }
    // Declared first and therefore destroyed last, after the logger and the plug-in.
    Engine::Android::AndroidTestScope scope;
    std::shared_ptr<RecordingQuavLogger> log;
    RecordingPlugin plugin;
};

// The second Initialize repeats the parameter but not the initialize call. The order matters too:
// the parameter is expected ahead of the first initialize.
TEST_F(QuavSdkTest, InitializeReachesThePluginOnceButSetsSelfAttributionEveryTime) {
    plugin.Register();
    QuavSdk::Initialize();
    QuavSdk::Initialize();
    EXPECT_EQ(plugin.Calls(),
              (std::vector<std::string>{"setSdkParameter(enable_self_attribution_tracking,true)",
                                        std::string("initialize(") + kCallback + ")",
                                        "setSdkParameter(enable_self_attribution_tracking,true)"}));
    EXPECT_NE(
        Engine::World::FindFirstObjectByType<Zantry::QUAV::Internal::QuavEngineThreadExecutor>(
            true),
        nullptr)
        << "the executor exists before the plug-in can call back";
}

TEST_F(QuavSdkTest, EveryOperationIsOneStaticCallAndQueriesAskThePluginEachTime) {
    plugin.Register();
    QuavSdk::SetTestAdsEnabled(true);
    QuavSdk::SetDebugModeEnabled(false);
    // Turning debug mode on is expected to make two calls, the logging switch and then the
    // sampling parameter, while turning it off makes one.
    QuavSdk::SetDebugModeEnabled(true);
    QuavSdk::SetSdkParameter("tcf_mode", "2");
    QuavSdk::SetPublisherSignal("k", "v");
    QuavSdk::SetPublisherSignals(R"({"a":1})");
    QuavSdk::LoadInterstitial();
    QuavSdk::ShowInterstitial();
    QuavSdk::LoadRewardedAd();
    QuavSdk::ShowRewardedAd();
    EXPECT_EQ(QuavSdk::LogSdkStateSnapshot(), std::optional<std::string>("state text"));
    EXPECT_EQ(plugin.Calls(), (std::vector<std::string>{
                                  "setTestMode(true)",
                                  "setVerboseLogging(false)",
                                  "setVerboseLogging(true)",
                                  "setSdkParameter(diagnostic_sampling_percentage,100)",
                                  "setSdkParameter(tcf_mode,2)",
                                  "setPublisherSignal(k,v)",
                                  "setPublisherSignals({\"a\":1})",
                                  "loadInterstitial()",
                                  "showInterstitial()",
                                  "loadRewardedAd()",
                                  "showRewardedAd()",
                                  "logSdkDebugInfo()",
                              }));
    EXPECT_FALSE(QuavSdk::IsSdkInitialized());
    EXPECT_FALSE(QuavSdk::IsInterstitialReady());
    // The same queries now have to follow the new answer. Together with the count of two below,
    // one call for each answer, this shows that no result is kept between calls.
    plugin.answer = true;
    EXPECT_TRUE(QuavSdk::IsSdkInitialized()) << "nothing is cached, not even before Initialize";
    EXPECT_TRUE(QuavSdk::IsInterstitialReady());
    EXPECT_TRUE(QuavSdk::IsRewardedAdReady());
    EXPECT_EQ(plugin.CountOf("isInterstitialReady()"), 2u);
    EXPECT_EQ(QuavSdk::PluginVersion(), "3.1.0");
}

TEST_F(QuavSdkTest, WithoutThePluginClassEveryOperationIsASilentNoOp) {
    QuavSdk::Initialize();
    // One line is expected here and again at the end of the test, so none of the calls in between
    // may log anything.
    ASSERT_EQ(log->Lines().size(), 1u) << "the missing class is logged once, at set-up";
    EXPECT_EQ(log->Lines()[0].level, QuavLogLevel::Error);
    EXPECT_NE(log->Lines()[0].message.find("java.lang.ClassNotFoundException"), std::string::npos);
    bool initialized = false;
    QuavSdkCallbacks::OnSdkInitialized() += [&](bool) { initialized = true; };

    // Registered later: the bridge opened its handle once and does not look again.
    plugin.Register();
    QuavSdk::Initialize();
    QuavSdk::SetDebugModeEnabled(true);
    QuavSdk::SetTestAdsEnabled(true);
    QuavSdk::SetSdkParameter("k", "v");
    QuavSdk::SetPublisherSignals("{}");
    QuavSdk::LoadInterstitial();
    QuavSdk::ShowRewardedAd();
    plugin.answer = true;
    EXPECT_FALSE(QuavSdk::IsSdkInitialized());
    EXPECT_FALSE(QuavSdk::IsInterstitialReady());
    EXPECT_FALSE(QuavSdk::IsRewardedAdReady());
    EXPECT_EQ(QuavSdk::LogSdkStateSnapshot(), std::nullopt);
    // Gives queued work a chance to run, so that the checks below would notice a late call or
    // callback.
    scope.world().Step(2);
    EXPECT_TRUE(plugin.Calls().empty());
    EXPECT_FALSE(initialized);
    EXPECT_EQ(log->Lines().size(), 1u);
}

TEST_F(QuavSdkTest, WithoutTheCallbackProxyEverythingButInitializeReachesThePlugin) {
    plugin.Register();
    // Makes the constructor of the callback class fail. The parameter still goes out, because it
    // is sent before the proxy is needed, while initialize is missing from the expected calls.
    JavaRuntime::FailCalls(kCallback, "<init>", "java.lang.ClassNotFoundException", kCallback);
    QuavSdk::Initialize();
    QuavSdk::LoadRewardedAd();
    EXPECT_EQ(plugin.Calls(),
              (std::vector<std::string>{"setSdkParameter(enable_self_attribution_tracking,true)",
                                        "loadRewardedAd()"}));
    EXPECT_EQ(log->Count(QuavLogLevel::Error, kCallback), 1u);
    EXPECT_EQ(QuavSdkAndroid::CallbackProxy(), nullptr);
}

// Initialize turns a Java exception into one log line that carries the class name and message;
// LoadInterstitial lets it through as AndroidJavaException.
TEST_F(QuavSdkTest, PluginFailuresOfInitializeAreLoggedAndOfOtherCallsReachTheCaller) {
    plugin.Register();
    JavaRuntime::FailCalls(kPlugin, "initialize", "java.lang.IllegalStateException", "no context");
    JavaRuntime::FailCalls(kPlugin, "loadInterstitial", "java.lang.IllegalStateException", "busy");
    EXPECT_NO_THROW(QuavSdk::Initialize());
    EXPECT_EQ(log->Count(QuavLogLevel::Error,
                         "QuavSdkInitializer initialization failed: "
                         "java.lang.IllegalStateException: no context"),
              1u);
    EXPECT_THROW(QuavSdk::LoadInterstitial(), Engine::Android::AndroidJavaException);
}

TEST_F(QuavSdkTest, TheCallbackProxyDispatchesFromThePluginThreadAndGuardsBadTexts) {
    plugin.Register();
    QuavSdk::Initialize();
    ASSERT_TRUE(plugin.callback);
    std::vector<std::thread::id> loadedOn;
    QuavSdkCallbacks::Interstitial::OnAdLoaded() +=
        [&](const Zantry::QUAV::QuavAdInfo&) { loadedOn.push_back(std::this_thread::get_id()); };
    // Sends a text that is not JSON, a null and a valid event from a second thread. The valid one
    // comes last, which also shows that the bad ones do not stop the callback from working.
    std::thread pluginThread([&] {
        auto cb = plugin.callback;
        cb->Invoke("onEvent", JavaArgs({JavaValue("{not json")}));
        cb->Invoke("onEvent", JavaArgs({JavaValue(nullptr)}));
        cb->Invoke("onEvent", JavaArgs({JavaValue(R"({"name":"OnInterstitialLoadedEvent"})")}));
    });
    // Joined before the log is counted, so all three events have been handed over by then.
    pluginThread.join();
    EXPECT_EQ(log->Count(QuavLogLevel::Error, "Publisher callback execution failed: "), 1u);
    EXPECT_EQ(log->Count(QuavLogLevel::Error, "Failed to forward event due to invalid event data"),
              1u);
    // The subscriber is expected to run on the thread that steps the world. Had it run directly
    // inside Invoke, the recorded id would be that of the plug-in thread.
    scope.world().Step(1);
    ASSERT_EQ(loadedOn.size(), 1u);
    EXPECT_EQ(loadedOn[0], std::this_thread::get_id());
}

}  // namespace

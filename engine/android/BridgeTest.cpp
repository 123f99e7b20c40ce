#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidJavaProxy.h"
#include "engine/android/AndroidTestScope.h"
#include "engine/android/JavaObject.h"
#include "engine/android/JavaRuntime.h"

namespace Engine::Android {
namespace {

using ::testing::HasSubstr;

// A Java-side class for the bridge's own tests: echoes arguments back, and starts a
// thread of its own that calls a listener, as a plug-in would.
class EchoObject : public JavaObject {
public:
    EchoObject() : JavaObject("test.bridge.Echo") {
        DefineMethod("echo", [](const JavaArgs& a) {
            a.Expect(1);
            return a[0];
        });
        DefineMethod("sum", [](const JavaArgs& a) {
            a.Expect(2);
            return JavaValue(a.Int(0) + a.Int(1));
        });
        DefineMethod("fail", [](const JavaArgs&) -> JavaValue {
            throw std::runtime_error("broken inside");
        });
        DefineMethod("notifyLater", [this](const JavaArgs& a) {
            a.Expect(2);
            auto listener = a.Object(0);
            const int32_t value = a.Int(1);
            worker_ = std::thread([listener, value] {
                AndroidJNI::AttachCurrentThread();
                listener->Invoke("onEvent", JavaArgs({JavaValue(value)}));
                AndroidJNI::DetachCurrentThread();
            });
            return JavaValue();
        });
        DefineField("name", [] { return JavaValue(std::string("echo")); });
    }
    ~EchoObject() override {
        if (worker_.joinable()) worker_.join();
    }

private:
    std::thread worker_;
};

void RegisterEcho() {
    JavaRuntime::RegisterClass(
        JavaClassDefinition("test.bridge.Echo")
            .WithConstructor([](const JavaArgs& a) {
                a.Expect(0);
                return std::make_shared<EchoObject>();
            })
            .WithStaticMethod("echo",
                              [](const JavaArgs& a) {
                                  a.Expect(1);
                                  return a[0];
                              })
            .WithStaticMethod("nothing", [](const JavaArgs&) { return JavaValue(); })
            .WithStaticField("VERSION", [] { return JavaValue(int32_t{7}); }));
}

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEcho(); }
    void TearDown() override { JavaRuntime::UnregisterClass("test.bridge.Echo"); }
    AndroidTestScope scope;
};

AndroidJavaException Catch(const std::function<void()>& f) {
    try {
        f();
    } catch (const AndroidJavaException& e) {
        return e;
    }
    ADD_FAILURE() << "no AndroidJavaException";
    return AndroidJavaException("none", "");
}

TEST_F(BridgeTest, TypedCallsCarryEveryValueKind) {
    AndroidJavaClass echo("test.bridge.Echo");
    EXPECT_TRUE(echo.CallStatic<bool>("echo", true));
    EXPECT_EQ(echo.CallStatic<int32_t>("echo", 42), 42);
    EXPECT_EQ(echo.CallStatic<int64_t>("echo", int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_FLOAT_EQ(echo.CallStatic<float>("echo", 1.5f), 1.5f);
    EXPECT_DOUBLE_EQ(echo.CallStatic<double>("echo", 2.25), 2.25);
    EXPECT_EQ(echo.CallStatic<std::string>("echo", "text"), "text");
    EXPECT_EQ(echo.CallStatic<std::vector<uint8_t>>("echo", std::vector<uint8_t>{1, 2, 3}),
              (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(echo.CallStatic<std::vector<std::string>>("echo", std::vector<std::string>{"a"}),
              std::vector<std::string>{"a"});
    EXPECT_EQ(echo.GetStatic<int32_t>("VERSION"), 7);
    echo.CallStatic("nothing");

    // A null String reads as empty, or as absent when asked for an optional.
    EXPECT_EQ(echo.CallStatic<std::string>("echo", nullptr), "");
    EXPECT_FALSE(echo.CallStatic<std::optional<std::string>>("echo", nullptr).has_value());
    EXPECT_TRUE(echo.CallStatic<AndroidJavaObject>("echo", nullptr).IsNull());

    AndroidJavaObject obj("test.bridge.Echo");
    EXPECT_EQ(obj.className(), "test.bridge.Echo");
    EXPECT_EQ(obj.Call<int32_t>("sum", 2, 3), 5);
    EXPECT_EQ(obj.Get<std::string>("name"), "echo");
    EXPECT_EQ(obj.CallStatic<int32_t>("echo", 9), 9);
    // An object passed in comes back as the same Java object.
    AndroidJavaObject back = obj.Call<AndroidJavaObject>("echo", obj);
    EXPECT_EQ(back.GetRawObject(), obj.GetRawObject());
}

TEST_F(BridgeTest, WhatNobodyRegisteredFailsLikeTheDevice) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
        std::vector<std::string> inMessage;
    };
    AndroidJavaObject obj("test.bridge.Echo");
    const std::vector<Case> cases = {
        {"class",
         [] { AndroidJavaClass("com.nobody.Missing"); },
         JavaExceptions::ClassNotFound,
         {"java.lang.ClassNotFoundException: com.nobody.Missing"}},
        {"object of missing class",
         [] { AndroidJavaObject("com.nobody.Missing", 1); },
         JavaExceptions::ClassNotFound,
         {"com.nobody.Missing"}},
        {"static method",
         [] { AndroidJavaClass("test.bridge.Echo").CallStatic<std::string>("absent", "x"); },
         JavaExceptions::NoSuchMethod,
         {"Ltest/bridge/Echo;", "absent(Ljava/lang/String;)"}},
        {"static field",
         [] { AndroidJavaClass("test.bridge.Echo").GetStatic<int32_t>("NOPE"); },
         JavaExceptions::NoSuchField,
         {"\"I\"", "NOPE", "Ltest/bridge/Echo;"}},
        {"instance method",
         [&] { obj.Call<bool>("isMissing"); },
         JavaExceptions::NoSuchMethod,
         {"Ltest/bridge/Echo;.isMissing()"}},
        {"instance field",
         [&] { obj.Get<int64_t>("size"); },
         JavaExceptions::NoSuchField,
         {"\"J\"", "size"}},
        {"wrong arguments",
         [&] { obj.Call<int32_t>("sum", 1, "two"); },
         JavaExceptions::NoSuchMethod,
         {"sum(ILjava/lang/String;)"}},
        {"wrong result type",
         [&] { obj.Call<int64_t>("sum", 1, 2); },
         JavaExceptions::NoSuchMethod,
         {"sum(II)J"}},
        {"constructor arguments",
         [] { AndroidJavaObject("test.bridge.Echo", true); },
         JavaExceptions::NoSuchMethod,
         {"<init>(Z)V"}},
        {"our own failure", [&] { obj.Call("fail"); }, JavaExceptions::Runtime, {"broken inside"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AndroidJavaException e = Catch(c.call);
        EXPECT_EQ(e.javaClassName(), c.javaClass);
        for (const auto& part : c.inMessage) EXPECT_THAT(e.what(), HasSubstr(part));
    }
}

TEST_F(BridgeTest, ClassesCanBeReplacedOrMadeToThrow) {
    AndroidJavaClass echo("test.bridge.Echo");
    JavaRuntime::FailCalls("test.bridge.Echo", "echo", JavaExceptions::IllegalState, "down");
    AndroidJavaException e = Catch([&] { echo.CallStatic<int32_t>("echo", 1); });
    EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: down");
    EXPECT_EQ(echo.GetStatic<int32_t>("VERSION"), 7);  // other members still answer

    // The whole class, its objects included.
    AndroidJavaObject obj("test.bridge.Echo");
    JavaRuntime::FailCalls("test.bridge.Echo");
    EXPECT_THROW(obj.Call<int32_t>("sum", 1, 2), AndroidJavaException);
    EXPECT_THROW(AndroidJavaObject("test.bridge.Echo"), AndroidJavaException);
    JavaRuntime::ClearFailures();
    EXPECT_EQ(obj.Call<int32_t>("sum", 1, 2), 3);

    // A handle opened before a replacement calls the new definition.
    auto def = *JavaRuntime::FindClass("test.bridge.Echo");
    def.WithStaticField("VERSION", [] { return JavaValue(int32_t{8}); });
    JavaRuntime::RegisterClass(def);
    EXPECT_EQ(echo.GetStatic<int32_t>("VERSION"), 8);
    JavaRuntime::UnregisterClass("test.bridge.Echo");
    EXPECT_THROW(echo.GetStatic<int32_t>("VERSION"), AndroidJavaException);
}

TEST_F(BridgeTest, HandlesAreCountedUntilReleased) {
    const int64_t before = JavaRuntime::LiveHandleCount();
    {
        AndroidJavaClass cls("test.bridge.Echo");
        AndroidJavaObject a("test.bridge.Echo");
        AndroidJavaObject b = a;
        AndroidJavaObject c = std::move(b);
        EXPECT_EQ(JavaRuntime::LiveHandleCount(), before + 3);
        a.Dispose();
        a.Dispose();
        EXPECT_EQ(JavaRuntime::LiveHandleCount(), before + 2);
        EXPECT_THROW(a.Call<int32_t>("sum", 1, 2), Engine::NullReferenceException);
        cls.Dispose();
        EXPECT_THROW(cls.GetStatic<int32_t>("VERSION"), Engine::ObjectDisposedException);
        EXPECT_EQ(c.Call<int32_t>("sum", 1, 2), 3);
    }
    EXPECT_EQ(JavaRuntime::LiveHandleCount(), before);
}

TEST_F(BridgeTest, ProxyCalledOnAForeignThreadReachesOurCode) {
    std::mutex m;
    std::condition_variable cv;
    std::optional<int32_t> received;
    std::thread::id calledOn;
    bool attached = false;

    auto listener = std::make_shared<AndroidJavaProxy>("test.bridge.Echo$Listener");
    listener->DefineMethod("onEvent", [&](const JavaArgs& a) {
        std::lock_guard<std::mutex> lock(m);
        received = a.Int(0);
        calledOn = std::this_thread::get_id();
        attached = AndroidJNI::IsCurrentThreadAttached();
        cv.notify_all();
        return JavaValue();
    });

    AndroidJavaObject echo("test.bridge.Echo");
    echo.Call("notifyLater", listener, 42);
    std::unique_lock<std::mutex> lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return received.has_value(); }));
    EXPECT_EQ(*received, 42);
    EXPECT_NE(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(attached);
    lock.unlock();

    // A method the proxy does not implement fails like a missing Java method.
    AndroidJavaException e = Catch([&] { AndroidJavaObject::FromRaw(listener).Call("onOther"); });
    EXPECT_EQ(e.javaClassName(), JavaExceptions::NoSuchMethod);
    EXPECT_THAT(e.what(), HasSubstr("Ltest/bridge/Echo$Listener;.onOther()"));
}

TEST_F(BridgeTest, CallsFromThreadsThatDidNotAttachAreCounted) {
    EXPECT_TRUE(AndroidJNI::IsCurrentThreadAttached());  // the main thread
    std::thread([] {
        EXPECT_FALSE(AndroidJNI::IsCurrentThreadAttached());
        AndroidJavaClass("test.bridge.Echo").GetStatic<int32_t>("VERSION");
    }).join();
    EXPECT_EQ(JavaRuntime::UnattachedCallCount(), 1);
    std::thread([] {
        AndroidJNI::AttachCurrentThread();
        AndroidJavaClass("test.bridge.Echo").GetStatic<int32_t>("VERSION");
        AndroidJNI::DetachCurrentThread();
        EXPECT_FALSE(AndroidJNI::IsCurrentThreadAttached());
    }).join();
    EXPECT_EQ(JavaRuntime::UnattachedCallCount(), 1);
}

}  // namespace
}  // namespace Engine::Android

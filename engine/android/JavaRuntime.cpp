#include "engine/android/JavaRuntime.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "engine/android/AndroidJNI.h"
#include "engine/android/AndroidJavaException.h"
#include "engine/android/JavaObject.h"

namespace Engine::Android {

namespace {
struct Failure {
    std::string javaException;
    std::string message;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const JavaClassDefinition>> classes;
    std::map<std::pair<std::string, std::string>, Failure> failures;
    std::atomic<int64_t> liveHandles{0};
    std::atomic<int64_t> unattachedCalls{0};
};

Registry& R() {
    static Registry r;
    return r;
}

std::shared_ptr<const JavaClassDefinition> Find(const std::string& className) {
    std::lock_guard<std::mutex> lock(R().mutex);
    auto it = R().classes.find(className);
    return it == R().classes.end() ? nullptr : it->second;
}

std::shared_ptr<const JavaClassDefinition> Require(const std::string& className) {
    auto def = Find(className);
    if (!def) ThrowJava(JavaExceptions::ClassNotFound, className);
    return def;
}

void NoteCall() {
    if (!AndroidJNI::IsCurrentThreadAttached()) ++R().unattachedCalls;
}
}  // namespace

void JavaRuntime::RegisterClass(JavaClassDefinition definition) {
    auto def = std::make_shared<const JavaClassDefinition>(std::move(definition));
    std::lock_guard<std::mutex> lock(R().mutex);
    R().classes[def->name] = def;
}

bool JavaRuntime::UnregisterClass(const std::string& className) {
    std::lock_guard<std::mutex> lock(R().mutex);
    return R().classes.erase(className) > 0;
}

bool JavaRuntime::IsClassRegistered(const std::string& className) {
    return Find(className) != nullptr;
}

std::optional<JavaClassDefinition> JavaRuntime::FindClass(const std::string& className) {
    auto def = Find(className);
    if (!def) return std::nullopt;
    return *def;
}

void JavaRuntime::FailCalls(const std::string& className, const std::string& member,
                            const std::string& javaException, const std::string& message) {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().failures[{className, member}] = Failure{javaException, message};
}

void JavaRuntime::ClearFailures() {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().failures.clear();
}

void JavaRuntime::CheckScriptedFailure(const std::string& className, const std::string& member) {
    std::optional<Failure> failure;
    {
        std::lock_guard<std::mutex> lock(R().mutex);
        if (R().failures.empty()) return;
        auto it = R().failures.find({className, member});
        if (it == R().failures.end()) it = R().failures.find({className, ""});
        if (it != R().failures.end()) failure = it->second;
    }
    if (failure) ThrowJava(failure->javaException, failure->message);
}

int64_t JavaRuntime::LiveHandleCount() {
    return R().liveHandles.load();
}
int64_t JavaRuntime::UnattachedCallCount() {
    return R().unattachedCalls.load();
}
void JavaRuntime::ResetCounters() {
    R().unattachedCalls = 0;
}
void JavaRuntime::NoteHandleOpened() {
    ++R().liveHandles;
}
void JavaRuntime::NoteHandleReleased() {
    --R().liveHandles;
}

std::shared_ptr<JavaObject> JavaRuntime::Construct(const std::string& className,
                                                   const JavaArgs& args) {
    NoteCall();
    auto def = Require(className);
    CheckScriptedFailure(className, "<init>");
    const std::string member = "no non-static method \"" + ClassDescriptor(className) + ".<init>" +
                               args.Descriptor() + "V\"";
    if (!def->constructor) ThrowJava(JavaExceptions::NoSuchMethod, member);
    std::shared_ptr<JavaObject> made;
    detail::RunJava(
        [&] {
            made = def->constructor(args);
            return JavaValue();
        },
        member);
    if (!made) ThrowJava(JavaExceptions::Runtime, "constructor of " + className + " made nothing");
    return made;
}

JavaValue JavaRuntime::CallStatic(const std::string& className, const std::string& method,
                                  const JavaArgs& args) {
    NoteCall();
    auto def = Require(className);
    CheckScriptedFailure(className, method);
    const std::string member = "no static method \"" + ClassDescriptor(className) + "." + method +
                               args.Descriptor() + "\"";
    auto it = def->staticMethods.find(method);
    if (it == def->staticMethods.end()) ThrowJava(JavaExceptions::NoSuchMethod, member);
    return detail::RunJava([&] { return it->second(args); }, member);
}

JavaValue JavaRuntime::GetStatic(const std::string& className, const std::string& field,
                                 const std::string& descriptor) {
    NoteCall();
    auto def = Require(className);
    CheckScriptedFailure(className, field);
    auto it = def->staticFields.find(field);
    if (it == def->staticFields.end())
        ThrowJava(JavaExceptions::NoSuchField, "no \"" + descriptor + "\" field \"" + field +
                                                   "\" in class \"" + ClassDescriptor(className) +
                                                   "\" or its superclasses");
    return detail::RunJava([&] { return it->second(); }, field);
}

JavaValue JavaRuntime::CallInstance(const std::shared_ptr<JavaObject>& object,
                                    const std::string& method, const JavaArgs& args) {
    NoteCall();
    CheckScriptedFailure(object->className(), method);
    return object->Invoke(method, args);
}

JavaValue JavaRuntime::GetInstanceField(const std::shared_ptr<JavaObject>& object,
                                        const std::string& field, const std::string& descriptor) {
    NoteCall();
    CheckScriptedFailure(object->className(), field);
    return object->GetField(field, descriptor);
}

}  // namespace Engine::Android

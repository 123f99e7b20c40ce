/*
 * Runs Firebase's dependency check and tells subscribers whether it succeeded. The state moves
 * from NONE to INITIALIZING and then to SUCCESS or FAIL; Subscribe queues callbacks in the first
 * two and answers at once in the last two. Start launches a check only from NONE, so a failure is
 * final and is not retried. The state has no lock: the check's answer is handled on the main
 * thread, and Subscribe and Start belong there too.
 */
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "sdk/startup/crash/CrashReportLogger.h"
#include "vendor/firebase/FirebaseApp.h"

namespace Zantry::Moxel::Firebase {

namespace {
constexpr const char* kTag = "FirebaseInitializer";

struct Initializer {
    FirebaseInitializer::State state = FirebaseInitializer::State::NONE;
    std::vector<std::function<void(bool)>> callbacks;
    // A reset in tests must not let an answer of the previous run complete the next one.
    uint64_t generation = 0;
};
Initializer& I() {
    static Initializer i;
    return i;
}

void Complete(bool success) {
    // Set before the callbacks run, so one that subscribes again gets its answer directly instead
    // of joining the list.
    I().state = success ? FirebaseInitializer::State::SUCCESS : FirebaseInitializer::State::FAIL;
    // Callbacks may subscribe again; those run at once, so the list is taken first.
    auto callbacks = std::move(I().callbacks);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    I().callbacks.clear();
    for (auto& callback : callbacks)
        if (callback) callback(success);
}
}  // namespace

void FirebaseInitializer::Subscribe(std::function<void(bool)> callback) {
    switch (I().state) {
        case State::SUCCESS:
            if (callback) callback(true);
            return;
        case State::FAIL:
            if (callback) callback(false);
            return;
        default:
            I().callbacks.push_back(std::move(callback));
    }
}

void FirebaseInitializer::Start() {
    // The state stays NONE in the editor, so callbacks already queued keep waiting and are not
    // told of a failure.
    if (Engine::Application::isEditor()) {
        CrashReport::CrashReportLogger::Main().WarnTag(
            kTag,
            "Firebase Crashlytics & Analytics can not run on Editor, it will not be initialized.");
        return;
    }
    switch (I().state) {
        case State::INITIALIZING:
            CrashReport::CrashReportLogger::Main().WarnTag(kTag,
                                                           "Firebase is already initializing.");
            return;
        case State::SUCCESS:
        case State::FAIL:
            // Launches no new check; it only repeats the stored outcome to whatever is still
            // queued.
            Complete(I().state == State::SUCCESS);
            return;
        case State::NONE:
            break;
    }
    // Set before the check is launched, so a second Start meanwhile only logs a warning.
    I().state = State::INITIALIZING;
    // Copied into the continuation: if a reset raises the counter from 0 to 1, the answer carrying
    // 0 is ignored.
    const uint64_t generation = I().generation;
    Vendor::Firebase::FirebaseApp::CheckAndFixDependenciesAsync().Then(
        [generation](const Engine::Task<Vendor::Firebase::DependencyStatus>& check) {
            if (I().generation != generation) return;
            // A check that failed outright leaves Firebase as unavailable as a negative answer.
            if (!check.IsCompletedSuccessfully()) {
                // This text stands when ThrowIfFailed throws nothing.
                std::string reason = "cancelled";
                try {
                    check.ThrowIfFailed();
                } catch (const std::exception& e) {
                    reason = e.what();
                }
                CrashReport::CrashReportLogger::Main().WarnTag(
                    kTag, "Firebase dependency check failed: " + reason);
                Complete(false);
                return;
            }
            Complete(check.Result() == Vendor::Firebase::DependencyStatus::Available);
        },
        Engine::ContinueOn::MainThread);
}

FirebaseInitializer::State FirebaseInitializer::CurrentState() {
    return I().state;
}

void FirebaseInitializer::ResetForTests() {
    I().state = State::NONE;
    I().callbacks.clear();
    ++I().generation;
}

}  // namespace Zantry::Moxel::Firebase

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "vendor/firebase/FirebaseApp.h"

namespace Vendor::Firebase {

// One call received by the stand-ins. `call` is the operation's name ("CheckAndFixDependencies",
// "SetCrashlyticsCollectionEnabled", "Log", "LogException", "SetUserId", "SetCustomKey", and
// the analytics and messaging calls named in FirebaseAnalytics.h and FirebaseMessaging.h);
// `key` holds the custom key or the exception's type, `value` the text passed (the status
// name, "true"/"false" for the switch); `collectionEnabled` is the switch at that moment.
struct FirebaseRecord {
    std::string call;
    std::string key;
    std::string value;
    bool collectionEnabled = false;

    bool operator==(const FirebaseRecord&) const = default;
};

// The scripting and the record of the Firebase stand-ins. Each record is also appended, as
// one JSON line, to RecordFilePath() under the persistent data folder (written in order on
// a pool thread, so a caller never waits on the disk). Thread-safe.
class FirebaseStandIn {
public:
    static constexpr const char* kRecordFileName = "firebase-standin.jsonl";

    // Back to a fresh process: no default app, collection on, no latency, Available, no
    // records in memory; the record file is left as it is. Waits for pending writes first.
    static void Reset();

    // What the next dependency checks answer.
    static void SetDependencyStatus(DependencyStatus status);
    // The next checks fail with this error instead of answering (none: they answer).
    static void SetCheckError(std::optional<std::string> message);
    // How long a check, or an app instance id request, takes before it answers.
    static void SetLatency(std::chrono::milliseconds latency);
    // The named call ("LogEvent", ...) throws once recorded (none: no call throws).
    static void SetThrowingCall(std::optional<std::string> call);
    // What the analytics instance id request answers.
    static void SetAppInstanceId(std::string id);
    // Whether the notification permission is granted; a request grants it.
    static void SetPermissionGranted(bool granted);
    // Raises Messaging's token event on a pool thread (returns at once).
    static Engine::Task<void> DeliverToken(std::string token);

    // The calls received in this process, in order.
    static std::vector<FirebaseRecord> Records();
    static std::vector<FirebaseRecord> RecordsOf(const std::string& call);

    // The record file of the current persistent data folder, and its lines read back (also
    // those of earlier processes). Wait for the pending writes with Flush first.
    static std::string RecordFilePath();
    static std::vector<FirebaseRecord> ReadRecordFile();
    static void Flush();

    // Used by the stand-ins.
    struct Internal {
        static void Record(FirebaseRecord record);
        static std::chrono::milliseconds Latency();
        static DependencyStatus Status();
        static std::optional<std::string> CheckError();
        static void SetDefaultAppCreated();
        static bool DefaultAppCreated();
        static bool CollectionEnabled();
        static void SetCollectionEnabled(bool enabled);
        // Throws std::runtime_error when the call is the scripted throwing one.
        static void ThrowIfScripted(const std::string& call);
        static std::string AppInstanceId();
        static bool PermissionGranted();
        static void GrantPermission();
    };
};

}  // namespace Vendor::Firebase

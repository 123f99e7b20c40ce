#include "vendor/firebase/FirebaseStandIn.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/JsonUtility.h"
#include "engine/sys/File.h"
#include "engine/sys/Tasks.h"
#include "vendor/firebase/FirebaseMessaging.h"

namespace Vendor::Firebase {

namespace {
// The mutex guards every other field. Reset repeats these starting values, so a changed default
// must be changed there too.
struct State {
    std::mutex mutex;
    DependencyStatus status = DependencyStatus::Available;
    std::optional<std::string> checkError;
    std::chrono::milliseconds latency{0};
    bool defaultAppCreated = false;
    bool collectionEnabled = true;
    std::optional<std::string> throwingCall;
    std::string appInstanceId = "standin-app-instance-id";
    bool permissionGranted = false;
    std::vector<FirebaseRecord> records;
    // Appends run one after the other, in record order.
    Engine::Task<void> lastWrite;
};
// Built on first use, which the language makes thread-safe, so callers need not care about static
// initialization order.
State& S() {
    static State s;
    return s;
}

void Append(const std::string& path, const std::string& line) {
    // A failed write costs its own line and a warning; the exception does not reach the chained
    // task, and the copy in memory remains.
    try {
        Engine::File::AppendAllText(path, line);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("Firebase stand-in: cannot write its record: ") +
                                  e.what());
    }
}

std::string ToLine(const FirebaseRecord& r) {
    nlohmann::json j = {
        {"call", r.call}, {"key", r.key}, {"value", r.value}, {"collection", r.collectionEnabled}};
    // JSON escapes line breaks inside values, so the newline added here is the one that ends the
    // record and ReadRecordFile can go line by line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
}  // namespace

void FirebaseStandIn::Reset() {
    // Must come before the lock: Flush takes the same non-recursive mutex, and holding it here
    // would deadlock.
    Flush();
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.status = DependencyStatus::Available;
    s.checkError.reset();
    s.latency = std::chrono::milliseconds(0);
    s.defaultAppCreated = false;
    s.collectionEnabled = true;
    s.throwingCall.reset();
    s.appInstanceId = "standin-app-instance-id";
    s.permissionGranted = false;
    s.records.clear();
}

void FirebaseStandIn::SetThrowingCall(std::optional<std::string> call) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().throwingCall = std::move(call);
}

void FirebaseStandIn::SetAppInstanceId(std::string id) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().appInstanceId = std::move(id);
}

void FirebaseStandIn::SetPermissionGranted(bool granted) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().permissionGranted = granted;
}

Engine::Task<void> FirebaseStandIn::DeliverToken(std::string token) {
    // The lambda keeps its own copy of the token, since it runs after this function has returned.
    return Engine::Tasks::Run([token] { FirebaseMessaging::TokenReceived().Invoke(token); });
}

void FirebaseStandIn::Internal::ThrowIfScripted(const std::string& call) {
    std::optional<std::string> throwing;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        throwing = S().throwingCall;
    }
    // The name must match exactly. The script is not used up: with "LogEvent" set, each LogEvent
    // throws until the setting is changed or Reset runs.
    if (throwing && *throwing == call) throw std::runtime_error("Firebase: " + call + " failed");
}

std::string FirebaseStandIn::Internal::AppInstanceId() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().appInstanceId;
}

bool FirebaseStandIn::Internal::PermissionGranted() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().permissionGranted;
}

void FirebaseStandIn::Internal::GrantPermission() {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Stays granted until SetPermissionGranted(false) or Reset.
    S().permissionGranted = true;
}

void FirebaseStandIn::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().status = status;
}

void FirebaseStandIn::SetCheckError(std::optional<std::string> message) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().checkError = std::move(message);
}

void FirebaseStandIn::SetLatency(std::chrono::milliseconds latency) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().latency = latency;
}

std::vector<FirebaseRecord> FirebaseStandIn::Records() {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Returns a copy made under the lock, so callers can walk it while other threads go on
    // recording.
    return S().records;
}

std::vector<FirebaseRecord> FirebaseStandIn::RecordsOf(const std::string& call) {
    std::vector<FirebaseRecord> out;
    // Records() returns a temporary copy, so moving matches out of it leaves the stored records
    // untouched.
    for (auto& r : Records())
        if (r.call == call) out.push_back(std::move(r));
    return out;
}

std::string FirebaseStandIn::RecordFilePath() {
    // Worked out anew on each call, so it follows the data folder if that changes.
    return Engine::Application::persistentDataPath() + "/" + kRecordFileName;
}

std::vector<FirebaseRecord> FirebaseStandIn::ReadRecordFile() {
    std::vector<FirebaseRecord> out;
    // If the file cannot be opened, the loop does not run and the result is empty.
    std::ifstream in(RecordFilePath());
    std::string line;
    while (std::getline(in, line)) {
        const auto j = Engine::JsonUtility::ParseOrDiscard<nlohmann::json>(line);
        if (!j.is_object()) continue;  // a line cut short by a killed process
        // A missing field takes its default here: {"call":"Log"} reads back with empty key and
        // value and collection false.
        out.push_back({j.value("call", ""), j.value("key", ""), j.value("value", ""),
                       j.value("collection", false)});
    }
    return out;
}

void FirebaseStandIn::Flush() {
    Engine::Task<void> last;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        // Each write is chained after the one before, so waiting for the last covers the earlier
        // ones. Records made after this copy are not waited for.
        last = S().lastWrite;
    }
    // Waits outside the lock so other threads can keep recording. The task is invalid when nothing
    // has been recorded yet.
    if (last.IsValid()) last.Wait();
}

void FirebaseStandIn::Internal::Record(FirebaseRecord record) {
    // Path and line are fixed now, on the caller's thread: a later folder change does not redirect
    // this record, and the line must be built before the record is moved away below.
    const std::string path = RecordFilePath();
    const std::string line = ToLine(record);
    State& s = S();
    // One lock covers both the push and the chaining. With two separate locks, threads recording A
    // and B could leave A, B in memory but B, A in the file.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.push_back(std::move(record));
    // The first record starts a task; later ones continue from it, so records A, B and C are
    // appended strictly in that order.
    if (s.lastWrite.IsValid())
        s.lastWrite =
            s.lastWrite.Then([path, line](const Engine::Task<void>&) { Append(path, line); });
    else
        s.lastWrite = Engine::Tasks::Run([path, line] { Append(path, line); });
}

std::chrono::milliseconds FirebaseStandIn::Internal::Latency() {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Requests read this as they start, so a change affects later requests and not one already
    // waiting.
    return S().latency;
}

DependencyStatus FirebaseStandIn::Internal::Status() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().status;
}

std::optional<std::string> FirebaseStandIn::Internal::CheckError() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().checkError;
}

void FirebaseStandIn::Internal::SetDefaultAppCreated() {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Repeating this is harmless; Reset is what clears it.
    S().defaultAppCreated = true;
}

bool FirebaseStandIn::Internal::DefaultAppCreated() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().defaultAppCreated;
}

bool FirebaseStandIn::Internal::CollectionEnabled() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().collectionEnabled;
}

void FirebaseStandIn::Internal::SetCollectionEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Affects records made from now on; those already stored keep the flag they were made with.
    S().collectionEnabled = enabled;
}

}  // namespace Vendor::Firebase

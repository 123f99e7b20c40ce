/*
 * Keeps the store's two tables in one lazily made State and routes the static calls to it: typed
 * session values under a mutex here, persisted JSON texts in a PersistentData. Typed access goes
 * through Resolve, which looks in the session table, then converts the persisted text, then may
 * make a default. The slot lets the whole state be dropped and made anew. Callers work on their
 * own shared_ptr, so a call already running keeps the state it started with.
 */
#include "sdk/core/blackboard/Blackboard.h"

#include <mutex>
#include <unordered_map>

#include "sdk/core/InvalidCastException.h"
#include "sdk/core/blackboard/FileIO.h"
#include "sdk/core/blackboard/PersistentData.h"
#include "sdk/core/diagnostics/BlackboardLogger.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Common {

using Core::Diagnostics::BlackboardLogger;

namespace {
// The Blackboard's process-wide state, made when it is first touched.
struct State {
    std::mutex sessionMutex;
    std::unordered_map<std::string, std::shared_ptr<IReactiveValue>> session;
    std::shared_ptr<PersistentData> persistent;
};

struct Slot {
    std::mutex mutex;
    std::shared_ptr<State> state;
};
Slot& TheSlot() {
    static Slot slot;
    return slot;
}

// Check and creation share the slot's lock, so threads racing on the first use get the same state.
std::shared_ptr<State> Current() {
    Slot& slot = TheSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (!slot.state) {
        auto state = std::make_shared<State>();
        state->persistent =
            std::make_shared<PersistentData>(std::make_shared<FileIO>(FileIO::DefaultFilePath()));
        slot.state = std::move(state);
    }
    return slot.state;
}
}  // namespace

std::shared_ptr<IReactiveValue> Blackboard::Resolve(const std::string& key,
                                                    const std::type_info& type, FromTextFn fromText,
                                                    MakeDefaultFn makeDefault) {
    const auto state = Current();
    std::lock_guard<std::mutex> lock(state->sessionMutex);
    const auto it = state->session.find(key);
    if (it != state->session.end()) {
        // The first access fixes the type: once a key was read as int32_t, asking for std::string
        // throws here. The unchecked cast in Entry relies on this test.
        if (it->second->ValueType() != type)
            throw Core::InvalidCastException("Blackboard key '" + key + "' holds a " +
                                             Core::Utils::TypeName::Of(it->second->ValueType()) +
                                             ", not a " + Core::Utils::TypeName::Of(type));
        return it->second;
    }
    // Session lock, then data lock: the one order the two are ever nested in.
    if (const auto text = state->persistent->Get(key)) {
        if (auto value = fromText(*text)) {
            state->session.emplace(key, value);
            return value;
        }
        // The stored text stays as it is until the key is written again.
        BlackboardLogger::Main().ErrorTag(
            "Blackboard", "Blackboard could not read the persisted value of key " + key + " as " +
                              Core::Utils::TypeName::Of(type) + ": " + *text);
    }
    // Get passes no makeDefault, so a missing or unreadable key leaves no entry behind and can
    // still be read as another type later.
    if (!makeDefault) return nullptr;
    auto value = makeDefault();
    state->session.emplace(key, value);
    return value;
}

// Runs while the value's own lock is held, so it must not take the session mutex, which comes
// earlier in the lock order.
void Blackboard::StorePersisted(const std::string& key, std::string jsonText) {
    Current()->persistent->Store(key, std::move(jsonText));
}

void Blackboard::NotePersisted(const std::string& key) {
    Current()->persistent->NoteStored(key);
}

bool Blackboard::HasKey(const std::string& key) {
    const auto state = Current();
    std::lock_guard<std::mutex> lock(state->sessionMutex);
    return state->session.contains(key) || state->persistent->HasKey(key);
}

void Blackboard::Remove(const std::string& key) {
    const auto state = Current();
    {
        std::lock_guard<std::mutex> lock(state->sessionMutex);
        state->session.erase(key);
    }
    state->persistent->Remove(key);
}

void Blackboard::ClearSessionCache() {
    const auto state = Current();
    // Declared before the guard and so destroyed after it: the old values are released with the
    // mutex already free.
    std::unordered_map<std::string, std::shared_ptr<IReactiveValue>> dropped;
    std::lock_guard<std::mutex> lock(state->sessionMutex);
    dropped.swap(state->session);
}

void Blackboard::ClearPersistentCache() {
    Current()->persistent->Clear();
}

void Blackboard::Bootstrap() {
    FileIO::CacheFolderPath();
}

bool Blackboard::WaitForSaves(std::chrono::milliseconds limit) {
    std::shared_ptr<State> state;
    {
        Slot& slot = TheSlot();
        std::lock_guard<std::mutex> lock(slot.mutex);
        // Reads the slot directly instead of calling Current, so waiting on an unused Blackboard
        // creates no state and returns true.
        state = slot.state;
    }
    return !state || state->persistent->WaitForSaves(limit);
}

void Blackboard::ResetForTests() {
    WaitForSaves();
    std::shared_ptr<State> dropped;
    {
        Slot& slot = TheSlot();
        std::lock_guard<std::mutex> lock(slot.mutex);
        dropped.swap(slot.state);
    }
    FileIO::ForgetFolderPath();
}

}  // namespace Zantry::Moxel::Common

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "sdk/core/blackboard/BlackboardSerializer.h"
#include "sdk/core/blackboard/ReactiveValue.h"

namespace Zantry::Moxel::Common {

// The SDK's shared key-value store, for any thread. Session values are typed per key (the
// type of the key's first access; another type later is an InvalidCastException) and carry
// change callbacks; persisted values are JSON texts in "blackboardData.json", loaded when
// the Blackboard is first used and saved in the background after each change.
//
// Locks, always taken in this order: the session table's, then a value's own, then the
// persisted table's; the save state's lock is taken alone. No change callback runs under
// any of them, so a callback may use the Blackboard.
class Blackboard {
public:
    // Sets the session value (callbacks run when it changed); nothing is persisted.
    static void Set(const std::string& key, const std::string& value) { SetAs(key, value); }
    static void Set(const std::string& key, const char* value) {
        SetAs(key, std::string(value ? value : ""));
    }
    static void Set(const std::string& key, int32_t value) { SetAs(key, value); }
    static void Set(const std::string& key, bool value) { SetAs(key, value); }
    static void Set(const std::string& key, float value) { SetAs(key, value); }
    static void Set(const std::string& key, double value) { SetAs(key, value); }
    static void Set(const std::string& key, int64_t value) { SetAs(key, value); }
    static void Set(const std::string& key, uint8_t value) { SetAs(key, value); }
    template <class T>
    static void Set(const std::string& key, const T& value) {
        SetAs(key, value);
    }

    // Set, then the value's JSON text is persisted under the key and a save is requested.
    static void SetPersistent(const std::string& key, const std::string& value) {
        SetPersistentAs(key, value);
    }
    static void SetPersistent(const std::string& key, const char* value) {
        SetPersistentAs(key, std::string(value ? value : ""));
    }
    static void SetPersistent(const std::string& key, int32_t value) {
        SetPersistentAs(key, value);
    }
    static void SetPersistent(const std::string& key, bool value) { SetPersistentAs(key, value); }
    static void SetPersistent(const std::string& key, float value) { SetPersistentAs(key, value); }
    static void SetPersistent(const std::string& key, double value) { SetPersistentAs(key, value); }
    static void SetPersistent(const std::string& key, int64_t value) {
        SetPersistentAs(key, value);
    }
    static void SetPersistent(const std::string& key, uint8_t value) {
        SetPersistentAs(key, value);
    }
    template <class T>
    static void SetPersistent(const std::string& key, const T& value) {
        SetPersistentAs(key, value);
    }

    // The session value; without one, the persisted value read as T (it then becomes the
    // session value); else the default.
    template <class T>
    static T Get(const std::string& key, T defaultValue = T{}) {
        if (auto entry = Entry<T>(key, false)) return entry->Value();
        return defaultValue;
    }
    static std::string Get(const std::string& key, const char* defaultValue) {
        return Get<std::string>(key, std::string(defaultValue ? defaultValue : ""));
    }

    // Adds or removes a change callback, creating the key's value with T's default when the
    // key has none. Subscribing does not call the callback.
    template <class T>
    static void Subscribe(const std::string& key, typename ReactiveValue<T>::Callback callback) {
        Entry<T>(key, true)->Subscribe(std::move(callback));
    }
    template <class T>
    static void UnSubscribe(const std::string& key,
                            const typename ReactiveValue<T>::Callback& callback) {
        Entry<T>(key, true)->UnSubscribe(callback);
    }

    // The key has a session value or a persisted value.
    static bool HasKey(const std::string& key);
    // Removes the key from both tables (a save follows when a persisted entry went).
    static void Remove(const std::string& key);
    static void ClearSessionCache();
    // Empties the persisted table and deletes the file. Session values stay.
    static void ClearPersistentCache();

    // Load-time hook (after code load, main thread): keeps the persistent data folder.
    static void Bootstrap();

    // Waits until no save runs; false when one still runs after the limit.
    static bool WaitForSaves(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits for saves, then forgets every value and the kept folder, as a new process
    // would start; the next use loads the file again (tests).
    static void ResetForTests();

private:
    using FromTextFn = std::shared_ptr<IReactiveValue> (*)(const std::string& text);
    using MakeDefaultFn = std::shared_ptr<IReactiveValue> (*)();

    // The key's value as `type`: the session entry, else one read from the persisted
    // text, else (with makeDefault) a new one; null when there is none.
    static std::shared_ptr<IReactiveValue> Resolve(const std::string& key,
                                                   const std::type_info& type, FromTextFn fromText,
                                                   MakeDefaultFn makeDefault);
    static void StorePersisted(const std::string& key, std::string jsonText);
    static void NotePersisted(const std::string& key);

    template <class T>
    static std::shared_ptr<IReactiveValue> FromText(const std::string& text) {
        auto value = BlackboardSerializer<T>::FromJson(text);
        if (!value) return nullptr;
        return std::make_shared<ReactiveValue<T>>(std::move(*value));
    }
    template <class T>
    static std::shared_ptr<IReactiveValue> MakeDefault() {
        return std::make_shared<ReactiveValue<T>>();
    }
    template <class T>
    static std::shared_ptr<ReactiveValue<T>> Entry(const std::string& key, bool create) {
        // Resolve checked the entry's type.
        return std::static_pointer_cast<ReactiveValue<T>>(
            Resolve(key, typeid(T), &FromText<T>, create ? &MakeDefault<T> : nullptr));
    }

    template <class T>
    static void SetAs(const std::string& key, const T& value) {
        Entry<T>(key, true)->SetValue(value);
    }
    template <class T>
    static void SetPersistentAs(const std::string& key, const T& value) {
        std::string json = BlackboardSerializer<T>::ToJson(value);
        // The persisted text changes under the value's lock, so two writers of one key
        // leave the session value and the persisted one the same.
        Entry<T>(key, true)->SetValue(value, [&] { StorePersisted(key, json); });
        NotePersisted(key);
    }
};

}  // namespace Zantry::Moxel::Common

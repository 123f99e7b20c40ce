#include "engine/storage/PlayerPrefs.h"

#include <memory>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PrefsStore.h"

namespace Engine {

namespace {

struct Facade {
    std::mutex mutex;
    std::shared_ptr<PrefsStore> store;
};

Facade& F() {
    static Facade f;
    return f;
}

// A hidden object kept across scene loads that hands the application's pause and quit to
// the store, and closes the store when the world it lives in is torn down.
class PlayerPrefsRelay : public Component {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::Save();
    }
    void OnApplicationQuit() override { PlayerPrefs::Save(); }
    void OnDestroy() override { PlayerPrefs::Close(); }
};

// Touched on the main thread only.
Ref<PlayerPrefsRelay>& Relay() {
    static Ref<PlayerPrefsRelay> relay;
    return relay;
}

void EnsureRelay() {
    if (Relay()) return;
    GameObject* go = GameObject::Create("PlayerPrefs");
    go->hideFlags = HideFlags::HideAndDontSave;
    World::DontDestroyOnLoad(go);
    Relay().Reset(go->AddComponent<PlayerPrefsRelay>());
}

std::shared_ptr<PrefsStore> Store() {
    Facade& f = F();
    std::shared_ptr<PrefsStore> store;
    {
        std::lock_guard lock(f.mutex);
        if (!f.store) f.store = std::make_shared<PrefsStore>(Application::persistentDataPath());
        store = f.store;
    }
    // Objects are made on the main thread only; a store first opened on a worker thread
    // gets its relay at the next call from the main thread.
    if (Application::IsMainThread()) EnsureRelay();
    return store;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store()->HasKey(key);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store()->SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store()->SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store()->SetString(key, value);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store()->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store()->DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store()->Save();
}

void PlayerPrefs::Close() {
    std::shared_ptr<PrefsStore> store;
    {
        std::lock_guard lock(F().mutex);
        store.swap(F().store);
    }
    // The last holder closes it; a worker still using it saves on release.
    if (store) store->Save();
}

std::string PlayerPrefs::databasePath() {
    std::lock_guard lock(F().mutex);
    return F().store ? F().store->databasePath() : std::string();
}

}  // namespace Engine

/*
 * Creates and destroys the performance overlay as its switch changes, and stores the switch in
 * PlayerPrefs. Initialize must supply the template before the overlay can be created; it then
 * turns the display on if the stored value is 1.
 */
#include "sdk/debugger/pages/PerformanceDisplayManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Tools::PerformanceDisplay {

namespace {
struct State {
    bool isEnabled = false;
    Engine::Template overlayTemplate;
    Engine::Ref<Engine::GameObject> overlay;
};
State& S() {
    static auto* state = new State();
    return *state;
}
}  // namespace

void PerformanceDisplayManager::Initialize(const Engine::Template& overlayTemplate) {
    S().overlayTemplate = overlayTemplate;
    if (Engine::PlayerPrefs::GetInt(SHOW_PERFORMANCE_DISPLAY_KEY, 0) == 1) SetEnabled(true);
}

bool PerformanceDisplayManager::IsEnabled() {
    return S().isEnabled;
}

void PerformanceDisplayManager::SetEnabled(bool flag) {
    State& s = S();
    // A repeated value does nothing, so there is no second overlay and no needless write.
    if (s.isEnabled == flag) return;
    s.isEnabled = flag;
    if (flag) {
        // Without a registered template the flag is still set and stored, but Overlay has nothing
        // to return.
        if (!s.overlay && s.overlayTemplate.IsSet() &&
            Engine::Templates::Has(s.overlayTemplate.name)) {
            s.overlay = Engine::Instantiate(s.overlayTemplate);
            if (s.overlay) Engine::DontDestroyOnLoad(s.overlay.Get());
        }
    } else if (s.overlay) {
        Engine::Object::Destroy(s.overlay.Get());
        s.overlay = {};
    }
    Engine::PlayerPrefs::SetInt(SHOW_PERFORMANCE_DISPLAY_KEY, flag ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

Engine::GameObject* PerformanceDisplayManager::Overlay() {
    return S().overlay.Get();
}

void PerformanceDisplayManager::Reset() {
    // The stored preference is left alone, so a later Initialize can turn the display on again.
    S() = State();
}

}  // namespace Zantry::Moxel::Tools::PerformanceDisplay

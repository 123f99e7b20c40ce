/*
 * Keeps the start-up hooks in one list and runs those of a given stage in the order they were
 * added. Registering the same name and stage again replaces the function in place, so it does not
 * run twice.
 */
#include "engine/core/LoadStages.h"

#include <vector>

#include "engine/core/Debug.h"

namespace Engine {

namespace {
struct Hook {
    LoadStage stage;
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    static std::vector<Hook> h;
    return h;
}
}  // namespace

void LoadStages::Register(LoadStage stage, const std::string& name, std::function<void()> hook) {
    for (auto& h : Hooks())
        if (h.name == name && h.stage == stage) {
            h.fn = std::move(hook);
            return;
        }
    Hooks().push_back({stage, name, std::move(hook)});
}

void LoadStages::Run(LoadStage stage) {
    // A copy, because a hook may register or clear hooks while this loop runs, which could
    // invalidate iterators into the live list.
    const auto snapshot = Hooks();
    for (const auto& h : snapshot) {
        if (h.stage != stage) continue;
        try {
            h.fn();
        } catch (const std::exception& e) {
            // A failing hook, an empty function included, is logged and the later ones still run.
            Debug::LogException(e);
        }
    }
}

void LoadStages::RunBeforeFirstScene() {
    Run(LoadStage::SubsystemRegistration);
    Run(LoadStage::AfterCodeLoad);
    Run(LoadStage::BeforeSplashScreen);
    Run(LoadStage::BeforeFirstScene);
}

void LoadStages::Clear() {
    Hooks().clear();
}

bool LoadStages::Has(const std::string& name) {
    for (const auto& h : Hooks())
        if (h.name == name) return true;
    return false;
}

}  // namespace Engine

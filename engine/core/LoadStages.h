#pragma once

#include <functional>
#include <string>

namespace Engine {

// The load-time stages, in the order the application start-up runs them.
enum class LoadStage {
    SubsystemRegistration = 0,
    AfterCodeLoad = 1,
    BeforeSplashScreen = 2,
    BeforeFirstScene = 3,
    AfterFirstScene = 4,
};

// Hooks each module registers from its Register...Hooks function. Within one stage the
// order is registration order, and nothing may rely on it.
class LoadStages {
public:
    static void Register(LoadStage stage, const std::string& name, std::function<void()> hook);
    static void Run(LoadStage stage);
    // Runs the stages that come before the first scene.
    static void RunBeforeFirstScene();
    static void Clear();
    static bool Has(const std::string& name);
};

}  // namespace Engine

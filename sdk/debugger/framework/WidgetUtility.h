#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace Engine {
class Transform;
}

namespace Zantry::Moxel::Debugger {

class DebuggerCanvas;

// The widget bank: the canvas template and one template per widget kind.
struct WidgetBank {
    std::string debuggerTemplate;
    std::map<std::string, std::string> widgets;  // kind name -> template name
};

// Loads the bank once from the resources and instantiates its templates.
class WidgetUtility {
public:
    static constexpr const char* BANK_PATH = "ZantryDebuggerWidgetBank";

    static bool IsBankAvailable();
    // The template of a kind ("DebugTextPair", ...), or empty.
    static std::string Get(const std::string& kind);
    static DebuggerCanvas* InstantiateDebugger();
    // A new widget of the kind under the parent; its component is found on the root.
    static Engine::GameObject* Instantiate(const std::string& kind, Engine::Transform* parent);

    struct Internal {
        // Forgets the cache (a new process, for tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Debugger

#include "sdk/debugger/framework/WidgetUtility.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"

namespace Zantry::Moxel::Debugger {

namespace {
struct WidgetBankCache {
    bool loaded = false;
    std::optional<WidgetBank> bank;
};
WidgetBankCache& Cache() {
    static WidgetBankCache cache;
    return cache;
}

const std::optional<WidgetBank>& Bank() {
    WidgetBankCache& cache = Cache();
    if (cache.loaded) return cache.bank;
    cache.loaded = true;
    std::optional<std::string> text = Engine::Resources::LoadText(WidgetUtility::BANK_PATH);
    nlohmann::json json;
    if (text) json = nlohmann::json::parse(*text, nullptr, false);
    if (!text || !json.is_object() ||
        !json.value("debuggerTemplate", nlohmann::json()).is_string()) {
        Core::ZantryMoxelLogger::Debugger().Warn(
            "WidgetBank asset not found at Resources path 'ZantryDebuggerWidgetBank', the "
            "debugger is unavailable.");
        return cache.bank;
    }
    WidgetBank bank;
    bank.debuggerTemplate = json["debuggerTemplate"].get<std::string>();
    if (auto it = json.find("widgets"); it != json.end() && it->is_object())
        for (auto& [kind, name] : it->items())
            if (name.is_string()) bank.widgets[kind] = name.get<std::string>();
    cache.bank = std::move(bank);
    return cache.bank;
}
}  // namespace

bool WidgetUtility::IsBankAvailable() {
    return Bank().has_value();
}

std::string WidgetUtility::Get(const std::string& kind) {
    const auto& bank = Bank();
    if (!bank) return "";
    auto it = bank->widgets.find(kind);
    return it == bank->widgets.end() ? "" : it->second;
}

DebuggerCanvas* WidgetUtility::InstantiateDebugger() {
    const auto& bank = Bank();
    if (!bank || !Engine::Templates::Has(bank->debuggerTemplate)) return nullptr;
    Engine::GameObject* object = Engine::Templates::Instantiate(bank->debuggerTemplate);
    return object ? object->GetComponent<DebuggerCanvas>() : nullptr;
}

Engine::GameObject* WidgetUtility::Instantiate(const std::string& kind, Engine::Transform* parent) {
    std::string name = Get(kind);
    if (name.empty() || !Engine::Templates::Has(name)) return nullptr;
    return Engine::Templates::Instantiate(name, parent);
}

void WidgetUtility::Internal::Reset() {
    Cache() = WidgetBankCache();
}

}  // namespace Zantry::Moxel::Debugger

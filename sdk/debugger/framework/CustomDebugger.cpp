#include "sdk/debugger/framework/CustomDebugger.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel::Debugger {

using Core::ZantryMoxelLogger;

namespace {
struct Registration {
    std::string typeName;
    DebugCustomUtility::Factory factory;
};
std::vector<Registration>& Registrations() {
    static std::vector<Registration> list;
    return list;
}
std::optional<std::vector<std::shared_ptr<CustomDebugger>>>& Built() {
    static std::optional<std::vector<std::shared_ptr<CustomDebugger>>> built;
    return built;
}
}  // namespace

void CustomDebuggerScreen::Initialize(std::shared_ptr<CustomDebugger> customDebugger) {
    _customDebugger = std::move(customDebugger);
    SetupScreen();
}

void CustomDebuggerScreen::SetupScreen() {
    if (!_customDebugger) return;
    try {
        title = _customDebugger->GetTitle();
        orderIndex = _customDebugger->GetOrderIndex();
        _customDebugger->SetupScreen(*this);
    } catch (const std::exception& e) {
        // The page stays as far as it got; the other pages still work.
        ZantryMoxelLogger::Debugger().Error("CustomDebugger '" + title +
                                            "' failed to set up: " + e.what());
    }
}

void CustomDebuggerScreen::ReSetupScreen() {
    ClearDisplay();
    SetupScreen();
}

void CustomDebuggerScreen::OnScreenShow() {
    if (_customDebugger && _customDebugger->ReSetupScreenOnShown()) ReSetupScreen();
}

bool CustomDebuggerScreen::CanDisplay() {
    return _customDebugger && _customDebugger->CanDisplay();
}

void DebugCustomUtility::Register(const std::string& typeName, Factory factory) {
    Registrations().push_back({typeName, std::move(factory)});
    Built().reset();
}

const std::vector<std::shared_ptr<CustomDebugger>>& DebugCustomUtility::GetAllCustomDebugger() {
    if (!Built()) {
        std::vector<std::shared_ptr<CustomDebugger>> pages;
        for (const auto& r : Registrations()) {
            ZantryMoxelLogger::Debugger().InfoTag("DebugCustomUtility",
                                                  "CustomDebugger '" + r.typeName + "' found");
            if (auto page = r.factory ? r.factory() : nullptr) pages.push_back(std::move(page));
        }
        std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
            int ai = a->GetOrderIndex(), bi = b->GetOrderIndex();
            if (ai != bi) return ai < bi;
            return a->GetTitle() < b->GetTitle();
        });
        Built() = std::move(pages);
    }
    return *Built();
}

void DebugCustomUtility::Internal::Reset() {
    Registrations().clear();
    Built().reset();
}

}  // namespace Zantry::Moxel::Debugger

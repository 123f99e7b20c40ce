#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger {

// A pluggable page: any module contributes one by registering a factory at load time.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;
    virtual bool ReSetupScreenOnShown() { return false; }
    virtual std::string GetTitle() = 0;
    virtual int GetOrderIndex() = 0;
    virtual void SetupScreen(Screen& screen) = 0;
    virtual bool CanDisplay() { return true; }
};

// The host screen of one pluggable page.
class CustomDebuggerScreen : public Screen, public IConditionalScreen {
public:
    void Initialize(std::shared_ptr<CustomDebugger> customDebugger);
    void SetupScreen();
    void ReSetupScreen();
    void OnScreenShow() override;
    bool CanDisplay() override;
    CustomDebugger* Page() const { return _customDebugger.get(); }

private:
    std::shared_ptr<CustomDebugger> _customDebugger;
};

// The registry of pluggable pages (in place of scanning the loaded types).
class DebugCustomUtility {
public:
    using Factory = std::function<std::shared_ptr<CustomDebugger>()>;
    // Called by modules at load time; the type name is logged when the pages are built.
    static void Register(const std::string& typeName, Factory factory);
    // Built on the first call and kept: one instance per registration, by order index,
    // ties by title in ordinal order.
    static const std::vector<std::shared_ptr<CustomDebugger>>& GetAllCustomDebugger();

    struct Internal {
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Debugger

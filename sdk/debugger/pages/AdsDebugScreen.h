#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/ads/contract/AdFormat.h"
#include "sdk/debugger/framework/Screen.h"
#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {
class AdsManager;
class IMediationAdapter;
}  // namespace Zantry::Moxel::Internal::Ads

namespace Zantry::Moxel::Debugger {

// One section of the ads page: it builds its widgets once per showing, and refreshes what
// the widgets' own getters cannot.
class IAdsDebugger {
public:
    virtual ~IAdsDebugger() = default;
    virtual void Show(Screen& screen) = 0;
    virtual void Refresh(Screen& screen) = 0;
};

// The sections that need a running ads manager, in page order.
class AdsDebuggerFactory {
public:
    static std::vector<std::shared_ptr<IAdsDebugger>> Create(
        const std::shared_ptr<Internal::Ads::AdsManager>& adsManager);
};

// The ads page: the live state of the ads module and its test actions, rebuilt each time it
// becomes active and refreshed twice a second.
class AdsDebugScreen : public Screen {
public:
    static constexpr float TIME_REFRESH_INTERVAL = 0.5f;

    void OnEnable() override;
    void Update() override;
    const std::vector<std::shared_ptr<IAdsDebugger>>& Sections() const { return _adsDebuggers; }

private:
    std::vector<std::shared_ptr<IAdsDebugger>> _adsDebuggers;
    float _currentTime = 0;
};

// The mediation chosen for the next start, among the selectable ones.
class MediationSelectionDebugger : public IAdsDebugger {
public:
    static constexpr const char* RESTART_MESSAGE =
        "The mediation changes when the application restarts.";
    static constexpr const char* RELEASE_LINE =
        "Release builds ignore the debugger choice. Enable 'Enable Debugger Mediation Override "
        "In Release' in the ZantryMoxel settings to allow it.";
    static constexpr const char* FAKE_LINE =
        "Fake ads are enabled: they serve regardless of the choice here.";

    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}
    // Choosing an option that is turned on; none is the remote-configured option.
    void Choose(std::optional<Internal::Ads::MediationType> option);

private:
    std::optional<Internal::Ads::MediationType> _selected;
};

class TestAdUnitsDebugger : public IAdsDebugger {
public:
    static constexpr const char* RESTART_MESSAGE =
        "The ad units change when the application restarts.";
    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}
    // The mediation whose test ad units the switch would serve; none hides the section.
    static std::optional<Internal::Ads::MediationType> ApplicableMediation();
};

// The ads manager's two debug switches.
class AdsManagerDebugger : public IAdsDebugger {
public:
    explicit AdsManagerDebugger(std::shared_ptr<Internal::Ads::AdsManager> adsManager)
        : _adsManager(std::move(adsManager)) {}
    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}

private:
    std::shared_ptr<Internal::Ads::AdsManager> _adsManager;
};

// The running mediation's keys, ad-quality status and own debugger.
class MediationDebugger : public IAdsDebugger {
public:
    explicit MediationDebugger(std::shared_ptr<Internal::Ads::IMediationAdapter> adapter)
        : _mediationAdapter(std::move(adapter)) {}
    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}

private:
    std::shared_ptr<Internal::Ads::IMediationAdapter> _mediationAdapter;
};

class AppHarbrDebugger : public IAdsDebugger {
public:
    explicit AppHarbrDebugger(std::shared_ptr<Internal::Ads::AdsManager> adsManager)
        : _adsManager(std::move(adsManager)) {}
    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}

private:
    std::shared_ptr<Internal::Ads::AdsManager> _adsManager;
};

// A restart popup: "Restart" quits, "Later" keeps going.
void DisplayRestartPopup(const std::string& message);

}  // namespace Zantry::Moxel::Debugger

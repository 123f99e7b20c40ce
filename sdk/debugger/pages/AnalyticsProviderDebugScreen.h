#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/DebugAnalyticsStateEnum.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Internal::Analytics {

struct DebugAnalyticsLog;

// A provider's own section of the analytics provider page.
class AnalyticsProviderDebugger {
public:
    virtual ~AnalyticsProviderDebugger() = default;
    virtual void Build(Debugger::Screen& screen) = 0;
};

// The debuggers providers contribute at load time; Create gives none for a provider without
// one (or whose provider object does not exist).
class AnalyticsProviderDebuggerFactory {
public:
    using Maker = std::function<std::shared_ptr<AnalyticsProviderDebugger>()>;
    static void Register(AnalyticsProvider provider, Maker maker);
    static std::shared_ptr<AnalyticsProviderDebugger> Create(AnalyticsProvider provider);
    struct Internal {
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Debugger {

// A provider's test button with its title, the description of its last test and a colour.
class AnalyticsProviderButton {
public:
    Engine::Ref<DebugButtonWithInputField> button;
    Engine::Ref<DebugTextPair> description;
    void SetTitleText(const std::string& text);
    void SetDescText(const std::string& text);
    void SetOnClickListener(std::function<void()> listener);
    void SetButtonColor(Engine::Color color);
    std::string Title() const;
    std::string Description() const;
    Engine::Color ButtonColor() const;
};

// Fires a test event at each analytics provider and shows its sending state.
class AnalyticsProviderDebugScreen : public Screen {
public:
    using Provider = Internal::Analytics::AnalyticsProvider;
    using State = Internal::Analytics::DebugAnalyticsStateEnum;
    static constexpr const char* DEFAULT_TEST_EVENT_NAME = "test_analytics_provider_";
    static constexpr const char* TAG = "AnalyticsProviderDebugScreen";
    static constexpr Engine::Color kDefaultColor{0.25f, 0.45f, 0.85f, 1};
    static constexpr Engine::Color kFailedColor{0.85f, 0.15f, 0.15f, 1};

    static std::string StateSentence(State state);
    static Engine::Color StateColor(State state);

    void Start() override;
    void OnDestroy() override;
    AnalyticsProviderButton& ButtonOf(Provider provider) { return _providerUiItemList.at(static_cast<size_t>(provider)); }

private:
    void RunTest(size_t position);
    void OnStateChanged(const Internal::Analytics::DebugAnalyticsLog& entry);
    std::vector<AnalyticsProviderButton> _providerUiItemList;
    std::vector<Provider> _providerEnumList;
    bool subscribed_ = false;
};

}  // namespace Zantry::Moxel::Debugger

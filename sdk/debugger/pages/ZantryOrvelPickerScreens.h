#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

namespace Zantry::Moxel::Internal::ZantryOrvel {
struct DebugZOConfiguration;
}

namespace Zantry::Moxel::Debugger {

// One cohort per A/B test, searched by test or cohort name.
class ZantryOrvelAbTestsDebugScreen : public ZantryOrvelDebugScreen {
public:
    std::map<std::string, Engine::Ref<DebugRadioButton>> _radioButtons;
    std::map<std::string, std::vector<Engine::Ref<Widget>>> _widgetsByAbTest;
    std::string _searchQuery;

    void Start() override;
    void OnScreenShow() override;
    void Filter(const std::string& query);
    // True when the test's name or one of its cohort names holds the query, ignoring case.
    static bool Matches(const std::string& testName, const std::vector<std::string>& cohortNames,
                        const std::string& query);

private:
    void Build();
    bool _built = false;
    std::map<std::string, std::string> _cohortTest;
};

class ZantryOrvelSegmentsDebugScreen : public ZantryOrvelDebugScreen {
public:
    std::map<std::string, Engine::Ref<DebugCheckboxButton>> _checkboxButtons;

    void Start() override;
    void OnScreenShow() override;

private:
    void Build();
    void ResetWhenEmpty();
    bool _built = false;
};

class ZantryOrvelSandboxDebugScreen : public ZantryOrvelDebugScreen {
public:
    void Start() override;
    void OnScreenShow() override;

private:
    void Build();
    bool _built = false;
    std::map<std::string, Engine::Ref<DebugRadioButton>> _radios;
};

// The selection the remote-configuration pages work on: the differing draft, else the
// current one, with its description and the buttons that go with it.
class ZantryOrvelConfigurationHeader : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> configId;
    Engine::Ref<Engine::UI::Label> configTitle;
    Engine::Ref<Engine::UI::Label> configurationDescriptionText;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Color appliedConfigurationColor{0.16f, 0.42f, 0.26f, 1};
    Engine::Color draftConfigurationColor{0.62f, 0.42f, 0.10f, 1};
    Engine::Ref<Engine::GameObject> warningRoot;
    Engine::Ref<Engine::GameObject> currentConfigurationButtonsRoot;
    bool hasHiddenButton = false;
    Engine::Ref<Engine::UI::Button> detailsButton;
    Engine::Ref<Engine::UI::Button> resetButton;
    Engine::Ref<Screen> detailsScreen;

    void Start() override;
    void OnDestroy() override;
    void UpdateHeader();
    static std::string IdLine(const std::string& configurationId);
    static std::string Description(const Internal::ZantryOrvel::DebugZOConfiguration& configuration);

private:
    int _subscription = 0;
};

}  // namespace Zantry::Moxel::Debugger

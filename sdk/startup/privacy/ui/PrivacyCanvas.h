#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "sdk/startup/privacy/ui/AccessDataScreen.h"
#include "sdk/startup/privacy/ui/CmpSettingsScreen.h"
#include "sdk/startup/privacy/ui/DeleteScreen.h"
#include "sdk/startup/privacy/ui/IPrivacyCanvas.h"
#include "sdk/startup/privacy/ui/LearnMoreScreen.h"
#include "sdk/startup/privacy/ui/LoadingScreen.h"
#include "sdk/startup/privacy/ui/PartnersScreen.h"
#include "sdk/startup/privacy/ui/PopupScreen.h"
#include "sdk/startup/privacy/ui/PrivacyScreen.h"
#include "sdk/startup/privacy/ui/SettingsScreen.h"

namespace Zantry::Moxel::Privacy::UI {

// The privacy screens' container, a component of the SDK host's template. It holds one
// template per screen kind and makes each screen the first time it opens, as its child;
// later opens show the same instance again, in front of the others. When the scene has no
// event system it switches its own on; closing the consent screen switches it off again.
class PrivacyCanvas : public Engine::Component, public IPrivacyCanvas {
public:
    Engine::Template privacyScreenTemplate;
    Engine::Template learnMoreScreenTemplate;
    Engine::Template partnersScreenTemplate;
    Engine::Template settingsScreenTemplate;
    Engine::Template cmpSettingsScreenTemplate;
    Engine::Template deleteScreenTemplate;
    Engine::Template accessDataScreenTemplate;
    Engine::Template popupScreenTemplate;
    Engine::Template loadingScreenTemplate;
    Engine::Ref<Engine::GameObject> eventSystem;

    void OpenPrivacyScreen(std::optional<PrivacyScreenParameters> parameters) override;
    void ClosePrivacyScreen() override;
    void OpenLearnMoreScreen(std::optional<LearnMoreScreenParameters> parameters) override;
    void CloseLearnMoreScreen() override;
    void OpenPartnersScreen(std::optional<PartnersScreenParameters> parameters) override;
    void CloseParternsScreen() override;
    void OpenSettingsScreen(std::optional<SettingsScreenParameters> parameters) override;
    void CloseSettingsScreen() override;
    void OpenCmpSettingsScreen(std::optional<CmpSettingsScreenParameters> parameters) override;
    void CloseCmpSettingsScreen() override;
    void OpenDeleteScreen(std::optional<DeleteScreenParameters> parameters) override;
    void CloseDeleteScreen() override;
    void OpenAccessDataScreen(std::optional<AccessDataScreenParameters> parameters) override;
    void CloseAccessDataScreen() override;
    void OpenPopupScreen(std::optional<PopupScreenParameters> parameters) override;
    void ClosePopupScreen() override;
    void OpenLoadingScreen() override;
    void CloseLoadingScreen() override;

    // The live screens; null before a screen was first opened.
    PrivacyScreen* privacyScreen() const { return privacy_.Get(); }
    LearnMoreScreen* learnMoreScreen() const { return learnMore_.Get(); }
    PartnersScreen* partnersScreen() const { return partners_.Get(); }
    SettingsScreen* settingsScreen() const { return settings_.Get(); }
    CmpSettingsScreen* cmpSettingsScreen() const { return cmpSettings_.Get(); }
    DeleteScreen* deleteScreen() const { return delete_.Get(); }
    AccessDataScreen* accessDataScreen() const { return accessData_.Get(); }
    PopupScreen* popupScreen() const { return popup_.Get(); }
    LoadingScreen* loadingScreen() const { return loading_.Get(); }
    // A screen that exists and is shown.
    template <class S>
    static bool IsOpen(const S* screen) {
        return screen && screen->gameObject()->activeSelf();
    }

private:
    template <class S>
    S* Show(const Engine::Template& screenTemplate, Engine::Ref<S>& live);
    template <class S>
    static void Hide(const Engine::Ref<S>& live);

    Engine::Ref<PrivacyScreen> privacy_;
    Engine::Ref<LearnMoreScreen> learnMore_;
    Engine::Ref<PartnersScreen> partners_;
    Engine::Ref<SettingsScreen> settings_;
    Engine::Ref<CmpSettingsScreen> cmpSettings_;
    Engine::Ref<DeleteScreen> delete_;
    Engine::Ref<AccessDataScreen> accessData_;
    Engine::Ref<PopupScreen> popup_;
    Engine::Ref<LoadingScreen> loading_;
};

}  // namespace Zantry::Moxel::Privacy::UI

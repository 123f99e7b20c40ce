#pragma once

namespace Zantry::Moxel::Privacy::UI {

// The privacy screens' layouts, authored here as template builders: the container
// "ZantryPrivacyCanvas" (the host's privacy-canvas template) and one template per screen
// ("ZantryPrivacy/ConsentScreen", ...). Registering again replaces them.
class PrivacyCanvasTemplates {
public:
    static constexpr const char* kCanvas = "ZantryPrivacyCanvas";
    static constexpr const char* kConsentScreen = "ZantryPrivacy/ConsentScreen";
    static constexpr const char* kLearnMoreScreen = "ZantryPrivacy/LearnMoreScreen";
    static constexpr const char* kPartnersScreen = "ZantryPrivacy/PartnersScreen";
    static constexpr const char* kSettingsScreen = "ZantryPrivacy/SettingsScreen";
    static constexpr const char* kCmpSettingsScreen = "ZantryPrivacy/CmpSettingsScreen";
    static constexpr const char* kDeleteScreen = "ZantryPrivacy/DeleteScreen";
    static constexpr const char* kAccessDataScreen = "ZantryPrivacy/AccessDataScreen";
    static constexpr const char* kPopupScreen = "ZantryPrivacy/PopupScreen";
    static constexpr const char* kLoadingScreen = "ZantryPrivacy/LoadingScreen";
    static constexpr const char* kLinkElement = "ZantryPrivacy/LinkElement";

    static void Register();
};

}  // namespace Zantry::Moxel::Privacy::UI

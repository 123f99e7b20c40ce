#pragma once

namespace Engine {
class Transform;
}
class DebugController;
class InternetConnection;
class LeagueManager;
class NotificationInterstitial;
class OneHundredPinManager;
class PinSurvivalManager;

namespace Content::Periphery {

// The developer scene that renders the character's variants to files.
constexpr const char* kPhotoBoothScene = "PhotoBooth";
constexpr int kPhotoBoothHairCount = 3;
constexpr int kPhotoBoothSkinCount = 4;
// The bag the console's "specific" button opens.
constexpr const char* kConsoleLootBag = "bag-elite";

struct PeripheryObjects {
    NotificationInterstitial* notification = nullptr;
    InternetConnection* connection = nullptr;
    DebugController* debug = nullptr;  // null in a release build
};

// The invitation's frame and background, the offline popup and (development builds only)
// the console with its hidden trigger at the home screen's top-left corner. Popups go under
// `uiRoot` as its last children; the trigger under `home`.
PeripheryObjects BuildPeriphery(Engine::Transform* uiRoot, Engine::Transform* home,
                                OneHundredPinManager* hundredPins, PinSurvivalManager* pinSurvival,
                                LeagueManager* leagueManager);

// Registers the photo booth's scene.
void RegisterPhotoBoothScene();
void BuildPhotoBoothScene();

}  // namespace Content::Periphery

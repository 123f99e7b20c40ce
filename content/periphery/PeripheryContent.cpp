/*
 * Builds the invitation, the offline popup and the debug console from UI widgets, and the photo
 * booth as a scene of its own. Each UI builder makes its objects, gives a component the ones it
 * drives, and hides its popup once that is set up. Button handlers hold an Engine::Ref to their
 * component and test it first, so a press after the component is gone does nothing. BuildPeriphery
 * runs the builders in a fixed order, because the console takes objects the invitation has made.
 * The booth shares no objects with these and is built when its scene is loaded by name.
 */
#include "content/periphery/PeripheryContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/menu/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitive.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/side/OneHundredPinManager.h"
#include "game/match/modes/side/PinSurvivalManager.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/LootBoxManager.h"
#include "game/shell/periphery/CharacterPhotoBooth.h"
#include "game/shell/periphery/DebugController.h"
#include "game/shell/periphery/DevelopmentBuild.h"
#include "game/shell/periphery/Fps.h"  // FrameRateInitializer
#include "game/shell/periphery/InternetConnection.h"
#include "game/shell/periphery/NotificationInterstitial.h"

namespace Content::Periphery {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::UI::Button;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using namespace Content::Menu::Widgets;

template <class F>
void OnClick(Button* button, const Engine::Object* owner, F&& f) {
    // The key is the component the handler acts on, not the button.
    button->onClick.AddListener(Engine::Delegate<void()>::Keyed(owner, std::forward<F>(f)));
}

NotificationInterstitial* BuildInvitation(Transform* root, OneHundredPinManager* hundredPins,
                                          PinSurvivalManager* pinSurvival) {
    RectTransform* bg = Stretched("NotificationInterstitialBackground", root);
    bg->gameObject()->AddComponent<Engine::UI::Image>()->color = kDark;
    RectTransform* wrap = Box("NotificationInterstitial", root, {900, 700}, {0, 0}, kPanel);
    Text("Title", Holder("TitleWrap", wrap->transform(), {860, 120}, {0, 240})->transform(),
         "NEW MODE", 72, true);
    // Beside the frame, not on it: a component of a hidden object never starts.
    auto* component =
        GameObject::Create("NotificationInterstitial")->AddComponent<NotificationInterstitial>();
    // The frame and its background are siblings under root, so the component needs both: hiding
    // one leaves the other on screen.
    component->interstitialWrap = wrap->gameObject();
    component->background = bg->gameObject();
    component->oneHunderdPinManager = hundredPins;
    component->pinSurvivalManager = pinSurvival;
    Button* close =
        TextButton("CloseButton", wrap->transform(), "X", {100, 100}, {390, 290}, kBadge);
    Engine::Ref<NotificationInterstitial> held(component);
    OnClick(close, component, [held] {
        if (held) held->Show(false);
    });
    Hidden(wrap->gameObject());
    Hidden(bg->gameObject());
    return component;
}

InternetConnection* BuildOfflinePopup(Transform* root) {
    RectTransform* popup = Stretched("LostConnectionPopup", root);
    popup->gameObject()->AddComponent<Engine::UI::Image>()->color = kDark;
    RectTransform* panel = Box("Panel", popup->transform(), {900, 600}, {0, 0}, kPanel);
    Text("Title", Holder("TitleWrap", panel->transform(), {860, 120}, {0, 180})->transform(),
         "NO CONNECTION", 64, true);
    Text("Text", Holder("TextWrap", panel->transform(), {820, 160}, {0, 20})->transform(),
         "Connect to the internet to keep playing.", 40);
    Button* retry =
        TextButton("RetryButton", panel->transform(), "RETRY", {500, 140}, {0, -190}, kGreen, 48);
    // The component lives beside the popup, not on it: hiding the popup must not stop it.
    GameObject* holder = GameObject::Create("InternetConnection");
    auto* connection = holder->AddComponent<InternetConnection>();
    // The title, text and button all sit below this one object, so switching it covers the whole
    // popup. The retry button gets no listener here; it is only handed to the component.
    connection->lostConnectionPopup = popup->gameObject();
    connection->retryButton = retry;
    Hidden(popup->gameObject());
    return connection;
}

// One console row: its label, then minus and plus buttons for `type`.
Label* ConsoleRow(DebugController* debug, Transform* panel, const std::string& type, float y) {
    RectTransform* row = Holder("Row_" + type, panel, {900, 80}, {0, y});
    // The label starts empty and is returned so that the caller can store it in the controller's
    // matching field.
    Label* label = Text(
        "Label", Holder("LabelWrap", row->transform(), {560, 80}, {-150, 0})->transform(), "", 34);
    Engine::Ref<DebugController> held(debug);
    // The handler copies type. The parameter may refer to a temporary string, as it does when
    // BuildConsole passes a literal, and a captured reference would dangle once this call is over.
    OnClick(TextButton("Substract", row->transform(), "-", {110, 70}, {220, 0}, kBadge, 44), debug,
            [held, type] {
                if (held) held->PressSubstract(type);
            });
    OnClick(TextButton("Add", row->transform(), "+", {110, 70}, {360, 0}, kGreen, 44), debug,
            [held, type] {
                if (held) held->PressAdd(type);
            });
    return label;
}

DebugController* BuildConsole(Transform* root, Transform* home, LeagueManager* leagueManager,
                              std::vector<Engine::Ref<GameObject>> hideOnOpen) {
    RectTransform* panel = Box("DebugConsole", root, {1000, 1400}, {0, 0}, kPanelDark);
    // Unlike the other two components, this one sits on the very panel it opens and closes. The
    // trigger therefore calls it while the panel is still inactive.
    auto* debug = panel->gameObject()->AddComponent<DebugController>();
    debug->console = panel->gameObject();
    debug->hideOnOpen = std::move(hideOnOpen);
    debug->leagueManager = leagueManager;
    // The lookup happens once, so the manager must already be in the scene when the console is
    // built.
    debug->lootBoxManager = Engine::FindFirstObjectByType<LootBoxManager>(true);
    debug->lootBoxItem = EconomyAssets::Default()->FindLootBox(kConsoleLootBag);
    // A missing bag is only logged: the console is still built, with lootBoxItem left null.
    if (!debug->lootBoxItem)
        Engine::Debug::LogError(std::string("DebugConsole: no loot bag \"") + kConsoleLootBag +
                                "\"");
    Transform* p = panel->transform();
    float y = 600;
    // Each call takes the current y and then moves it down by 100, so the order of the calls below
    // is the order on screen. The nine rows run from 600 to -200, above the bag buttons at -400.
    const auto row = [&](const char* type) {
        Label* label = ConsoleRow(debug, p, type, y);
        y -= 100;
        return label;
    };
    // Each string serves twice: it names the row object, as in Row_coins, and it is the value
    // passed to PressAdd and PressSubstract. Changing one affects both the object paths and the
    // controller's choice of value.
    debug->playerLevelText = row("level");
    debug->playerCoinsText = row("coins");
    debug->playerGemsText = row("gems");
    debug->playerSkillPointsText = row("skillpoints");
    debug->playerTrophiesText = row("trophies");
    debug->playerTournamentTrophiesText = row("tournamentTrophies");
    debug->playerTournamentTicketsText = row("tournamentTickets");
    debug->playerCurrentLootboxProgressText = row("lootboxprogress");
    debug->playerLevelId = row("levelid");
    Engine::Ref<DebugController> held(debug);
    OnClick(TextButton("OpenLootBoxButton", p, "OPEN LEAGUE BAG", {440, 110}, {-230, -400}, kAccent,
                       34),
            debug, [held] {
                if (held) held->OpenLootBox();
            });
    OnClick(TextButton("OpenSpecificLootBoxButton", p, "OPEN ELITE BAG", {440, 110}, {230, -400},
                       kAccent, 34),
            debug, [held] {
                if (held) held->OpenSpecificLootBox();
            });
    OnClick(TextButton("CloseButton", p, "CLOSE", {440, 110}, {0, -560}, kBadge, 40), debug,
            [held] {
                if (held) held->OnToggle(false);
            });
    Hidden(panel->gameObject());

    // The hidden trigger: an invisible spot at the home screen's left edge, where nothing
    // else takes taps, below its other buttons.
    Button* trigger = ImageButton("DebugTrigger", home, {120, 120}, {0, 0}, {0, 0, 0, 0});
    auto* rect = trigger->GetComponent<RectTransform>();
    // Anchors and pivot share the middle of the left edge, so at position 0 the 120-unit square
    // reaches 120 inwards and 60 up and down from there.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->transform()->SetAsFirstSibling();
    // The handler only reports a press; when the console opens is up to the controller.
    OnClick(trigger, debug, [held] {
        if (held) held->PressTrigger();
    });
    return debug;
}

std::shared_ptr<Engine::Texture2D> Plain(Color color) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, color);
    texture->Apply();
    return texture;
}

GameObject* Part(Engine::PrimitiveType type, const std::string& name, Engine::Vector3 position,
                 Engine::Vector3 scale) {
    GameObject* go = Engine::CreatePrimitive(type, name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    return go;
}

}  // namespace

PeripheryObjects BuildPeriphery(Transform* uiRoot, Transform* home,
                                OneHundredPinManager* hundredPins, PinSurvivalManager* pinSurvival,
                                LeagueManager* leagueManager) {
    PeripheryObjects out;
    // Must come first: the console's hideOnOpen list below reads the frame and background from
    // this component.
    out.notification = BuildInvitation(uiRoot, hundredPins, pinSurvival);
    // In other builds, or without a home screen, neither console nor trigger is made and out.debug
    // stays null, so callers must check it.
    if (DevelopmentBuild::IsOn() && home)
        out.debug =
            BuildConsole(uiRoot, home, leagueManager,
                         {out.notification->interstitialWrap, out.notification->background});
    // Built last, so it follows the invitation and the console among the children of uiRoot and
    // lies over them.
    out.connection = BuildOfflinePopup(uiRoot);
    return out;
}

void RegisterPhotoBoothScene() {
    // Only the builder is registered here; no object is made until the scene is loaded.
    Engine::SceneManager::RegisterScene(kPhotoBoothScene, BuildPhotoBoothScene);
}

void BuildPhotoBoothScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 1.6f, -3});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.85f, 0.85f, 0.85f, 1};
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<Engine::Light>();
    sun->transform()->SetEulerAngles({40, -20, 0});

    GameObject* boothObject = GameObject::Create("CharacterPhotoBooth");
    boothObject->AddComponent<FrameRateInitializer>();
    // The booth's fields are still empty while AddComponent runs; the parts and textures are
    // assigned afterwards, so it can use them only once this builder has filled them in.
    auto* booth = boothObject->AddComponent<CharacterPhotoBooth>();
    booth->skin = Part(Engine::PrimitiveType::Sphere, "Skin", {0, 1.6f, 0}, {0.6f, 0.7f, 0.6f});
    // The hair is a little wider than the head and set back from the camera at z = -3, so it
    // surrounds the head while the face stays in front.
    booth->hairMale =
        Part(Engine::PrimitiveType::Sphere, "HairMale", {0, 1.85f, 0.05f}, {0.62f, 0.35f, 0.62f});
    booth->hairFemale =
        Part(Engine::PrimitiveType::Capsule, "HairFemale", {0, 1.7f, 0.1f}, {0.66f, 0.5f, 0.66f});
    booth->shirt = Part(Engine::PrimitiveType::Cylinder, "Shirt", {0, 0.9f, 0}, {0.8f, 0.5f, 0.5f});
    // The header's counts fix the array sizes: a colour too many does not compile, and one too few
    // leaves a default colour at the end. Three hairs on two heads plus four skins make the ten
    // shots the window test expects, so a change of either count changes that number.
    const Color hairs[kPhotoBoothHairCount] = {
        {0.1f, 0.07f, 0.05f}, {0.85f, 0.7f, 0.3f}, {0.6f, 0.2f, 0.1f}};
    const Color skins[kPhotoBoothSkinCount] = {
        {0.98f, 0.84f, 0.72f}, {0.87f, 0.67f, 0.5f}, {0.6f, 0.42f, 0.3f}, {0.36f, 0.24f, 0.17f}};
    for (const Color& c : hairs) booth->hairTextures.push_back(Plain(c));
    for (const Color& c : skins) booth->skinTextures.push_back(Plain(c));
    booth->shirtTexture = Plain({0.2f, 0.35f, 0.8f});
}

}  // namespace Content::Periphery

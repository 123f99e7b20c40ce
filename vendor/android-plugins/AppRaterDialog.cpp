#include "vendor/android-plugins/AppRaterDialog.h"

#include "engine/android/JavaRuntime.h"
#include "engine/android/NativeMessages.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vendor::AndroidPlugins {

namespace {
using Engine::Color;
using Engine::Vector2;
using Engine::Android::JavaArgs;
using Engine::Android::JavaClassDefinition;
using Engine::Android::JavaValue;
using Engine::Android::NativeMessages;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

const Color kStarOff(0.80f, 0.80f, 0.84f, 1);
const Color kStarOn(1.0f, 0.76f, 0.03f, 1);
const Color kSubmit(0.13f, 0.47f, 0.85f, 1);
const Color kNotNow(0.55f, 0.55f, 0.58f, 1);
// White, tinted on or off; the game's sprite source draws it.
constexpr const char* kStarSprite = "AppRater/Star";

AppRaterDialog*& CurrentDialog() {
    static AppRaterDialog* dialog = nullptr;
    return dialog;
}

RectTransform* Box(const std::string& name, Engine::Transform* parent, Vector2 anchorMin,
                   Vector2 anchorMax, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Label* Text(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
            const std::string& text, float fontSize, bool bold) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = Color(0.1f, 0.1f, 0.1f, 1);
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Engine::Transform* parent, Vector2 position,
                   Vector2 size, const std::string& text, Color tint) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    rt->gameObject()->AddComponent<Image>()->color = tint;
    auto* button = rt->gameObject()->AddComponent<Button>();
    if (!text.empty()) {
        Label* label = Text("Text", rt->transform(), {0, 0}, size, text, 40, true);
        label->color = Color::white();
    }
    return button;
}
}  // namespace

void AppRaterDialog::Register() {
    Engine::Android::JavaRuntime::RegisterClass(
        JavaClassDefinition(kClassName).WithStaticMethod("Show", [](const JavaArgs& a) {
            a.Expect(6);
            a.Object(0);  // the activity the dialog belongs to
            std::string title = a.String(2);
            std::string message = a.String(3);
            std::string submit = a.String(4);
            std::string notNow = a.String(5);
            // The native dialog is built on the UI thread; ours on the main thread.
            auto open = [=] { Create(title, message, submit, notNow); };
            if (Engine::MainThreadContext::IsMainThread())
                open();
            else
                Engine::MainThreadContext::Post(open);
            return JavaValue();
        }));
}

AppRaterDialog* AppRaterDialog::Current() {
    return CurrentDialog();
}

AppRaterDialog* AppRaterDialog::Create(const std::string& titleText, const std::string& messageText,
                                       const std::string& submitText,
                                       const std::string& notNowText) {
    // One dialog at a time, as the native side keeps it.
    if (AppRaterDialog* open = CurrentDialog()) return open;
    Engine::GameObject* root = Engine::GameObject::Create(kObjectName);
    Engine::World::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = 31000;
    auto* dialog = root->AddComponent<AppRaterDialog>();
    CurrentDialog() = dialog;

    // The dim layer takes the touches meant for the screen below.
    RectTransform* dim = Box("Dim", root->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    dim->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);

    RectTransform* panel = Box("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {kPanelWidth, kPanelHeight});
    panel->gameObject()->AddComponent<Image>()->color = Color::white();

    dialog->title = Text("Title", panel->transform(), {0, 260}, {800, 90}, titleText, 50, true);
    dialog->message =
        Text("Message", panel->transform(), {0, 160}, {800, 80}, messageText, 34, false);

    RectTransform* row = Box("Stars", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kStarY},
                             {kStarSpacing * kStarCount, 120});
    for (int i = 0; i < kStarCount; ++i) {
        const float x = (static_cast<float>(i) - (kStarCount - 1) / 2.0f) * kStarSpacing;
        Button* star = MakeButton("Star" + std::to_string(i + 1), row->transform(), {x, 0},
                                  {110, 110}, "", kStarOff);
        star->GetComponent<Image>()->sprite = kStarSprite;
        star->onClick.AddListener([dialog, i] { dialog->SelectStars(i + 1); });
        dialog->stars[i] = star;
    }

    dialog->submitButton = MakeButton("SubmitButton", panel->transform(), {kButtonX, kButtonY},
                                      {340, 120}, submitText, kSubmit);
    dialog->submitButton->onClick.AddListener([dialog] { dialog->Submit(); });
    dialog->notNowButton = MakeButton("NotNowButton", panel->transform(), {-kButtonX, kButtonY},
                                      {340, 120}, notNowText, kNotNow);
    dialog->notNowButton->onClick.AddListener([dialog] { dialog->NotNow(); });

    if (!Engine::UI::EventSystem::current()) {
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
        events->transform()->SetParent(root->transform(), false);
        events->AddComponent<Engine::UI::EventSystem>();
    }
    return dialog;
}

void AppRaterDialog::SelectStars(int count) {
    selectedStars = count;
    for (int i = 0; i < kStarCount; ++i)
        if (stars[i]) stars[i]->GetComponent<Image>()->color = i < count ? kStarOn : kStarOff;
}

void AppRaterDialog::Submit() {
    // Submitting wants a star first; the button stays put until then.
    if (selectedStars <= 0) return;
    SubmitRating(std::to_string(selectedStars));
}

void AppRaterDialog::SubmitRating(const std::string& rating) {
    NativeMessages::Send(kReceiverName, "OnPositiveButtonClick", {rating});
    Close();
}

void AppRaterDialog::NotNow() {
    NativeMessages::Send(kReceiverName, "OnNeutralButtonClick");
    Close();
}

void AppRaterDialog::Close() {
    if (CurrentDialog() == this) CurrentDialog() = nullptr;
    Engine::Object::Destroy(gameObject());
}

void AppRaterDialog::OnDestroy() {
    if (CurrentDialog() == this) CurrentDialog() = nullptr;
}

}  // namespace Vendor::AndroidPlugins

#include "app/ScreenTextLog.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/autoplay/ScreenButtons.h"

namespace App {

namespace {
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}
}  // namespace

void ScreenTextLog::Install() {
    Engine::GameObject* object = Engine::GameObject::Create("ScreenTextLog");
    Engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<ScreenTextLog>();
}

void ScreenTextLog::Update() {
    // A few times a second is enough to catch every screen a run passes through.
    if (frame_++ % 10 != 0) return;
    for (const Engine::UI::Label* label : Engine::FindObjectsByType<Engine::UI::Label>()) {
        if (label->text.empty() || !label->gameObject()->activeInHierarchy()) continue;
        // Siblings built from one template share a path: each label is its own entry.
        auto [it, added] = logged_.try_emplace(label->GetInstanceID(), label->text);
        if (!added && it->second == label->text) continue;
        it->second = label->text;
        Engine::Debug::Log("Screen text: " + Autoplay::ScreenButtons::PathOf(label->gameObject()) +
                           ": " + OneLine(label->text));
    }
}

}  // namespace App

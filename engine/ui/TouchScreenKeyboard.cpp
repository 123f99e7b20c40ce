#include "engine/ui/TouchScreenKeyboard.h"

#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {

bool TouchScreenKeyboard::hideInput = false;

namespace {
std::shared_ptr<TouchScreenKeyboard>& Current() {
    static std::shared_ptr<TouchScreenKeyboard> k;
    return k;
}
}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(
    const std::string& text, TouchScreenKeyboardType type, bool autocorrection, bool multiline,
    bool secure, bool alert, const std::string& textPlaceholder, int characterLimit) {
    if (auto& old = Current(); old && old->status_ == Status::Visible)
        old->Close(Status::LostFocus);
    auto k = std::make_shared<TouchScreenKeyboard>();
    k->type_ = type;
    k->autocorrection_ = autocorrection;
    k->multiline_ = multiline;
    k->secure_ = secure;
    k->alert_ = alert;
    k->placeholder_ = textPlaceholder;
    k->characterLimit_ = characterLimit > 0 ? characterLimit : 0;
    k->SetText(text);
    Current() = k;
    return k;
}

bool TouchScreenKeyboard::visible() {
    return Current() && Current()->status_ == Status::Visible;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() {
    return Current();
}

void TouchScreenKeyboard::SetText(const std::string& value) {
    text_ = characterLimit_ > 0 ? detail::TruncateCodePoints(value, characterLimit_) : value;
}

void TouchScreenKeyboard::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    SetText(text_);
}

void TouchScreenKeyboard::SetActive(bool value) {
    if (value) {
        if (status_ == Status::Visible) return;
        if (auto& old = Current(); old && old.get() != this && old->status_ == Status::Visible)
            old->Close(Status::LostFocus);
        status_ = Status::Visible;
        Current() = shared_from_this();
        return;
    }
    if (status_ == Status::Visible) Close(Status::LostFocus);
}

void TouchScreenKeyboard::Close(Status status) {
    status_ = status;
}

void TouchScreenKeyboard::Type(const std::string& utf8) {
    std::string add;
    for (char c : utf8) {
        if ((c == '\n' || c == '\r') && !multiline_) continue;
        add.push_back(c == '\r' ? '\n' : c);
    }
    SetText(text_ + add);
}

void TouchScreenKeyboard::Update() {
    auto k = Current();
    if (!k || k->status_ != Status::Visible) return;
    using Input::Key;
    using Input::Keyboard;
    if (!Keyboard::textThisFrame().empty()) k->Type(Keyboard::textThisFrame());
    if (Keyboard::WasPressedThisFrame(Key::Backspace)) detail::PopCodePoint(k->text_);
    if (Keyboard::WasPressedThisFrame(Key::Enter)) {
        if (k->multiline_)
            k->Type("\n");
        else
            k->Close(Status::Done);
    }
    if (Keyboard::WasPressedThisFrame(Key::Escape)) k->Close(Status::Canceled);
}

void TouchScreenKeyboard::Reset() {
    Current().reset();
    hideInput = false;
}

}  // namespace Engine::UI

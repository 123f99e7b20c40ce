/*
 * Runs one text entry fed by the desktop keyboard and draws its input line. Open, or SetActive on
 * an older object, puts the keyboard in a shared slot after closing another one showing there;
 * Update then feeds that slot and AppendInputLine draws from it. Closing only changes the status,
 * so the slot keeps a closed keyboard until another takes its place or Reset empties it.
 */
#include "engine/ui/TouchScreenKeyboard.h"

#include <algorithm>

#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Label.h"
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
    // A negative limit becomes 0, no limit. It must be set before SetText, which cuts the opening
    // text to it.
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
        // shared_from_this needs an object already owned by a shared_ptr, as Open makes; otherwise
        // it throws std::bad_weak_ptr.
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
        // A single-line entry drops line breaks; a multiline one stores a carriage return as a
        // line feed.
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
    // The order matters when keys share a frame: typed text is in before Backspace removes the
    // last character or Enter confirms, and Escape, checked last, turns Done into Canceled.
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

void TouchScreenKeyboard::AppendInputLine(UiDrawList& out, Rect screen) {
    const auto k = Current();
    if (!k || k->status_ != Status::Visible || hideInput) return;
    // Sized from the screen's short side, as a phone's bar is.
    const float unit = std::min(screen.width, screen.height);
    // At 1080 by 1920, unit is 1080: the bar is 129.6 high, the margins 43.2, the font about 54.4
    // and the caret about 4.4 wide.
    const float barHeight = unit * 0.12f;
    const float margin = unit * 0.04f;
    const float fontSize = barHeight * 0.42f;
    const float caretWidth = std::max(2.0f, fontSize * 0.08f);

    UiDrawCommand bar;
    bar.kind = UiDrawCommand::Kind::Rect;
    bar.rect = {screen.x, screen.y, screen.width, barHeight};
    bar.color = Color(0.93f, 0.94f, 0.96f, 1);
    out.push_back(bar);
    UiDrawCommand edge = bar;
    edge.rect = {screen.x, screen.y + barHeight, screen.width, std::max(1.0f, unit * 0.004f)};
    edge.color = Color(0.62f, 0.65f, 0.7f, 1);
    out.push_back(edge);

    const Rect field{screen.x + margin, screen.y, screen.width - 2 * margin, barHeight};
    std::string shown = k->secure_ ? std::string() : k->text_;
    // One star per code point, so a two-byte character still shows as one.
    if (k->secure_)
        for (size_t i = 0; i < detail::CodePointCount(k->text_); ++i) shown += "*";
    // The end of a long entry stays in view, where the caret is.
    float width = Label::MeasureWidth(shown, fontSize, false);
    // Drops whole code points from the front until text and caret fit. The cut is the first one's
    // length in bytes, so no UTF-8 sequence is split. An empty string ends the loop however narrow
    // the field is.
    while (!shown.empty() && width + caretWidth > field.width) {
        const size_t cut = detail::TruncateCodePoints(shown, 1).size();
        shown.erase(0, cut);
        width = Label::MeasureWidth(shown, fontSize, false);
    }

    UiDrawCommand text;
    text.kind = UiDrawCommand::Kind::Text;
    text.rect = field;
    text.fontSize = fontSize;
    text.align = UiDrawCommand::TextAlign::MiddleLeft;
    // width was measured from the entry, not the placeholder, so the caret stays at the line's
    // start while the placeholder shows.
    if (shown.empty() && !k->placeholder_.empty()) {
        text.text = k->placeholder_;
        text.color = Color(0.55f, 0.57f, 0.62f, 1);
        out.push_back(text);
    } else if (!shown.empty()) {
        text.text = shown;
        text.color = Color(0.08f, 0.09f, 0.12f, 1);
        out.push_back(text);
    }

    UiDrawCommand caret;
    caret.kind = UiDrawCommand::Kind::Rect;
    const float caretHeight = fontSize * 1.1f;
    caret.rect = {field.x + width + caretWidth * 0.5f, screen.y + (barHeight - caretHeight) / 2,
                  caretWidth, caretHeight};
    caret.color = Color(0.16f, 0.42f, 0.95f, 1);
    out.push_back(caret);
}

void TouchScreenKeyboard::Reset() {
    // Only the slot is emptied: a keyboard that a caller still holds keeps its status.
    Current().reset();
    hideInput = false;
}

}  // namespace Engine::UI

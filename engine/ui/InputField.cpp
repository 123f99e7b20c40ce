/*
 * Keeps a field's text in step with the on-screen keyboard. Changes from code and from typing both
 * go through Set, which filters the value, stops if nothing changed, and then updates keyboard,
 * labels and listeners. Update polls the keyboard each frame and ends the edit once it is no
 * longer visible.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {
TouchScreenKeyboardType KeyboardFor(InputField::ContentType type) {
    switch (type) {
        case InputField::ContentType::IntegerNumber:
            return TouchScreenKeyboardType::NumberPad;
        case InputField::ContentType::DecimalNumber:
            return TouchScreenKeyboardType::DecimalPad;
        case InputField::ContentType::EmailAddress:
            return TouchScreenKeyboardType::EmailAddress;
        case InputField::ContentType::Alphanumeric:
            return TouchScreenKeyboardType::ASCIICapable;
        default:
            return TouchScreenKeyboardType::Default;
    }
}
}  // namespace

std::string InputField::Filter(const std::string& value) const {
    std::string out;
    bool dot = false;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // The character tests of the C library are undefined for negative values, which bytes of
        // non-ASCII text can be.
        const unsigned char u = static_cast<unsigned char>(c);
        switch (contentType) {
            case ContentType::IntegerNumber:
                // A minus is kept only as the first character of the result: "a-5-3" becomes
                // "-53".
                if (std::isdigit(u) || (c == '-' && out.empty())) out.push_back(c);
                break;
            case ContentType::DecimalNumber:
                if (std::isdigit(u) || (c == '-' && out.empty())) {
                    out.push_back(c);
                } else if (c == '.' && !dot) {
                    dot = true;
                    out.push_back(c);
                }
                break;
            case ContentType::Alphanumeric:
                if (u < 0x80 && std::isalnum(u)) out.push_back(c);
                break;
            case ContentType::EmailAddress:
                if (!std::isspace(u)) out.push_back(c);
                break;
            default:
                // Leaves only the switch, so the line break is dropped and the loop goes on.
                if ((c == '\n' || c == '\r') && lineType == LineType::SingleLine) break;
                out.push_back(c);
                break;
        }
    }
    // Cut after filtering, so dropped characters do not use up the limit: "12a34" with a limit of
    // 3 gives "123" in an integer field. Zero means no limit.
    if (characterLimit > 0) out = detail::TruncateCodePoints(out, characterLimit);
    return out;
}

void InputField::SetText(const std::string& value) {
    Set(value, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}

void InputField::Set(const std::string& value, bool notify) {
    const std::string filtered = Filter(value);
    if (filtered == text_) return;
    text_ = filtered;
    if (keyboard_) keyboard_->SetText(text_);
    RefreshLabels();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::RefreshLabels() {
    if (Label* l = textComponent.Get()) {
        // One star for each code point, not each byte, so an accented letter does not show as two.
        l->text = contentType == ContentType::Password
                      ? std::string(detail::CodePointCount(text_), '*')
                      : text_;
    }
    if (Label* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (keyboard_ && keyboard_->active()) return;
    keyboard_ = TouchScreenKeyboard::Open(
        text_, KeyboardFor(contentType), true, lineType != LineType::SingleLine,
        contentType == ContentType::Password, false,
        placeholder ? placeholder->text : std::string(), 0);  // the field cuts after filtering
}

void InputField::DeactivateInputField() {
    if (!keyboard_) return;
    if (keyboard_->active()) keyboard_->SetActive(false);
    // Dropped before the event, so a listener that opens the field again keeps its new keyboard.
    keyboard_.reset();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::Update() {
    if (keyboard_) {
        if (keyboard_->text() != text_) {
            const std::string filtered = Filter(keyboard_->text());
            // Must be done here, because Set returns early when the text is unchanged: with "12"
            // in an integer field and "12x" typed, the x would stay on the keyboard.
            if (filtered != keyboard_->text()) keyboard_->SetText(filtered);
            Set(filtered, true);
        }
        // Checked after the text is taken over, so onEndEdit carries the last characters typed.
        if (keyboard_->status() != TouchScreenKeyboard::Status::Visible) {
            keyboard_.reset();
            onEndEdit.Invoke(text_);
        }
    }
    RefreshLabels();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (keyboard_ && keyboard_->active()) keyboard_->SetActive(false);
    // Unlike DeactivateInputField, disabling the field ends the edit without onEndEdit.
    keyboard_.reset();
}

}  // namespace Engine::UI

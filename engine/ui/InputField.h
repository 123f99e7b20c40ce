#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class Label;

// An editable text line. A click focuses it and opens the on-screen keyboard; while
// focused it takes the keyboard's text (filtered by the content type and cut to the
// character limit) and ends editing when the keyboard closes.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        EmailAddress,
        Password
    };
    enum class LineType { SingleLine, MultiLineNewline };

    Ref<Label> textComponent;
    Ref<Label> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: none
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return keyboard_ != nullptr; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;
    void Start() override { RefreshLabels(); }

    // The text as the content type allows it.
    std::string Filter(const std::string& value) const;

private:
    void Set(const std::string& value, bool notify);
    void RefreshLabels();
    std::string text_;
    std::shared_ptr<TouchScreenKeyboard> keyboard_;
};

}  // namespace Engine::UI

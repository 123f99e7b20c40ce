#pragma once

#include <string>

namespace Zantry::Moxel::Debugger {

// A page's message popup: one text and one button whose press closes it. It is shown on
// the debugger's canvas; the last text is kept for the page.
class PagePopup {
public:
    static constexpr const char* kCloseText = "OK";
    void Show(const std::string& text);
    const std::string& Text() const { return text_; }
    int ShownCount() const { return shown_; }

private:
    std::string text_;
    int shown_ = 0;
};

}  // namespace Zantry::Moxel::Debugger

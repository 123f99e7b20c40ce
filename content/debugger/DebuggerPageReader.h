#pragma once

#include <string>
#include <vector>

#include "sdk/debugger/framework/DebugWidgets.h"
#include "sdk/debugger/framework/Screen.h"

namespace Content::Testing {

// A page as a tester reads it: one line per widget, in page order.
//   label "Key = Value", copy line "Key = Value [copy]", button "[Text]",
//   toggle "(on) Text" / "(off) Text", section "# Title", row "Name | v1 | v2".
inline std::vector<std::string> PageLines(const Zantry::Moxel::Debugger::Screen& page) {
    using namespace Zantry::Moxel::Debugger;
    std::vector<std::string> lines;
    for (const auto& w : page.GetAll()) {
        if (auto* t = dynamic_cast<DebugTextPair*>(w.Get())) {
            std::string line = t->_key ? t->_key->text : "";
            if (t->_value && !t->_value->text.empty()) line += " = " + t->_value->text;
            if (t->_copyButton && t->_copyButton->gameObject()->activeSelf()) line += " [copy]";
            lines.push_back(line);
        } else if (auto* b = dynamic_cast<DebugButtonWithInputField*>(w.Get())) {
            lines.push_back("[" + (b->_buttonText ? b->_buttonText->text : "") + "]");
        } else if (auto* g = dynamic_cast<DebugToggleButton*>(w.Get())) {
            lines.push_back(std::string(g->Value() ? "(on) " : "(off) ") +
                            (g->_label ? g->_label->text : ""));
        } else if (auto* h = dynamic_cast<DebugHideableSection*>(w.Get())) {
            lines.push_back("# " + (h->titleText ? h->titleText->text : ""));
        } else if (auto* r = dynamic_cast<DebugRowLabel*>(w.Get())) {
            std::string line = r->rowName ? r->rowName->text : "";
            for (const auto& v : r->Values()) line += " | " + v;
            lines.push_back(line);
        }
    }
    return lines;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

// The first button of the page with that text, or null.
inline Zantry::Moxel::Debugger::DebugButtonWithInputField* ButtonNamed(
    const Zantry::Moxel::Debugger::Screen& page, const std::string& text) {
    using namespace Zantry::Moxel::Debugger;
    for (const auto& w : page.GetAll())
        if (auto* b = dynamic_cast<DebugButtonWithInputField*>(w.Get());
            b && b->_buttonText && b->_buttonText->text == text)
            return b;
    return nullptr;
}

}  // namespace Content::Testing

#pragma once

#include <functional>
#include <string>

namespace Engine {

// The system clipboard. Without a window the text stays in the process (headless runs and
// tests read it back); a window backend installs the desktop's clipboard. Main thread.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();

    struct Backend {
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };
    // An empty backend goes back to the in-process clipboard.
    static void SetBackend(Backend backend);
};

}  // namespace Engine

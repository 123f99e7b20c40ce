#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace App {

// --log-screen-texts: writes the text of every label on screen to the log, once per label
// and again when its text changes ("Screen text: <path>: <text>", line breaks as "\n"), so a
// run without a screen shows what a player would read.
class ScreenTextLog : public Engine::Component {
public:
    static void Install();
    void Update() override;

private:
    std::map<int, std::string> logged_;  // by label instance
    int frame_ = 0;
};

}  // namespace App

#pragma once

#include <functional>
#include <string>

namespace Engine::Testing {

// A display for windowed tests: the session's own when DISPLAY is set, else a private Xvfb
// started here (picking a free display number itself) and stopped with this object.
class XvfbDisplay {
public:
    XvfbDisplay(int width, int height);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ready() const { return ready_; }

private:
    int pid_ = -1;
    bool ready_ = false;
};

struct ChildOutcome {
    bool exited = false;   // the child ran its body and exited with status 0
    std::string why;       // when not: what happened to it
    std::string output;    // what the body wrote into its string, in full
};

// Runs `body` in a forked child and hands back what it wrote into its string. Work that
// must stay out of the test process (a GL driver's threads and allocations, which leak
// checkers cannot name once the driver is unloaded) runs here. A child still running after
// `alarmSeconds` (0: no limit) is ended by its alarm; one whose body throws reports what.
ChildOutcome RunInChild(const std::function<void(std::string& output)>& body,
                        unsigned alarmSeconds = 0);

}  // namespace Engine::Testing

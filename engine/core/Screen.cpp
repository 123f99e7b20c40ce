/*
 * Holds the screen's size, density, orientation and safe area in one process-wide state that the
 * setters write and the getters read.
 */
#include "engine/core/Screen.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    bool customSafeArea = false;
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
Rect Screen::safeArea() {
    // Until SetSafeArea is called the safe area follows the size: after SetSize(720, 1280) it is
    // 0, 0, 720, 1280. From then on the set area stays, whatever the size.
    if (!S().customSafeArea) return Rect(0, 0, float(S().width), float(S().height));
    return S().safeArea;
}
ScreenOrientation Screen::orientation() {
    return S().orientation;
}
int Screen::nativeWidth() {
    return S().width;
}
int Screen::nativeHeight() {
    return S().height;
}

void Screen::SetSize(int width, int height) {
    // Zero and negative sizes become 1, so dividing by either is defined.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
void Screen::SetSafeArea(Rect area) {
    S().customSafeArea = true;
    S().safeArea = area;
}
void Screen::SetOrientation(ScreenOrientation o) {
    S().orientation = o;
}

}  // namespace Engine

#include "sdk/replay/core/TouchSurface.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace OstrimCore {

namespace {

[[noreturn]] void OutOfRange(const char* name) {
    throw Engine::ArgumentOutOfRangeException(
        std::string("Specified argument was out of the range of valid values. (Parameter '") +
        name + "')");
}

}  // namespace

TouchSurface::TouchSurface(int pixelWidth, int pixelHeight, double pointsPerPixel)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), pointsPerPixel_(pointsPerPixel) {
    if (pixelWidth <= 0) OutOfRange("pixelWidth");
    if (pixelHeight <= 0) OutOfRange("pixelHeight");
    if (!(pointsPerPixel > 0) || !std::isfinite(pointsPerPixel)) OutOfRange("pointsPerPixel");
}

std::pair<double, double> TouchSurface::FromEnginePixels(double x, double y) const {
    return {x, pixelHeight_ - y};
}

double TouchSurface::PointsBetween(double ax, double ay, double bx, double by) const {
    const double dx = (bx - ax) * pointsPerPixel_;
    const double dy = (by - ay) * pointsPerPixel_;
    return std::sqrt(dx * dx + dy * dy);
}

std::pair<double, double> TouchSurface::Normalize(double x, double y) const {
    return {Clamp01(x / pixelWidth_), Clamp01(y / pixelHeight_)};
}

double TouchSurface::Clamp01(double value) {
    if (std::isnan(value) || value < 0) return 0;
    return value > 1 ? 1 : value;
}

}  // namespace OstrimCore

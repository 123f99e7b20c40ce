#pragma once

#include <utility>

namespace OstrimCore {

// The screen a touch was read on. Points are pixels × PointsPerPixel.
class TouchSurface {
public:
    // Sides above 0; pointsPerPixel above 0 and finite.
    TouchSurface(int pixelWidth, int pixelHeight, double pointsPerPixel);

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    double PointsPerPixel() const { return pointsPerPixel_; }

    // Bottom-left engine pixels to top-left pixels.
    std::pair<double, double> FromEnginePixels(double x, double y) const;
    double PointsBetween(double ax, double ay, double bx, double by) const;
    // Top-left pixels to 0..1.
    std::pair<double, double> Normalize(double x, double y) const;
    static double Clamp01(double value);

private:
    int pixelWidth_;
    int pixelHeight_;
    double pointsPerPixel_;
};

}  // namespace OstrimCore

/*
 * Pins the ad to the canvas's lower-left corner, so its offset is fraction times size: 0.5 of 800
 * is 400.
 */
#include "sdk/ads/audio/AudioMobCanvas.h"

#include "engine/ui/RectTransform.h"

namespace Zantry::Moxel::Internal::Ads {

void AudioMobCanvas::SetPercentPosition(float x, float y) {
    if (!ad || !canvas) return;
    const Engine::Vector2 size = canvas->size();
    ad->SetAnchors({0, 0}, {0, 0});
    ad->SetAnchoredPosition({x * size.x, y * size.y});
}

}  // namespace Zantry::Moxel::Internal::Ads

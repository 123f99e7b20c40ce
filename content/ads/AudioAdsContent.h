#pragma once

namespace Engine {
class Transform;
}

namespace Content::Ads {

// Registers the "AudioMobPrefab" template.
void RegisterAudioAdsContent();
// The marker of the audio ad's logo under `parent`, which must lie inside a canvas.
void BuildAudioAdPosition(Engine::Transform* parent);

}  // namespace Content::Ads

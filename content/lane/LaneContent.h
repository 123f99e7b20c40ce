#pragma once

namespace Content::Lane {

// Template names the lane content registers.
constexpr const char* kLaneTemplate = "Lane";  // the round's lanePrefab
constexpr const char* kPinTemplate = "Pin";
constexpr const char* kPinParticles = "PinParticles";
// Map templates, as the map packs name them.
constexpr const char* kMapClassic = "Map_Classic";
constexpr const char* kMapBumpers = "Map_Bumpers";
constexpr const char* kMapNarrow = "Map_Narrow";
constexpr const char* kMapRamp = "Map_Ramp";
constexpr const char* kMapSlalom = "Map_Slalom";
constexpr const char* kMapCans = "Map_Cans";
constexpr const char* kMapCanPyramid = "Map_CanPyramid";
constexpr const char* kMapPoolRack = "Map_PoolRack";
constexpr const char* kMapHoops = "Map_Hoops";
constexpr const char* kMapWaterway = "Map_Waterway";
constexpr const char* kMapGiantGate = "Map_GiantGate";
constexpr const char* kMapFunfair = "Map_Funfair";
constexpr const char* kMapHundredPins = "Map_HundredPins";  // the 100-pin mode's

// Registers the lane template, the pin template, the pins' hit particles and every map
// template. Call it once at start-up, before the game scene is built (the round instantiates
// these by name); calling it again re-registers the same builders.
void RegisterLaneContent();

}  // namespace Content::Lane

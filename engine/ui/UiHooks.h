#pragma once

namespace Engine {

// Installs the UI's per-frame work: the on-screen keyboard and pointer dispatch in
// PreUpdate, a draw-list marker after Update, and layout and the draw list in
// PostLateUpdate. Starts from a clean state (keyboard closed, no pointer in progress).
// Needs the input hooks for touches.
void RegisterUiHooks();

}  // namespace Engine

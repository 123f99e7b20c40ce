#pragma once

namespace Engine {
class GameObject;
}

// A notice that pops: shown at scale 0, grows to 1 over `grow` seconds (out-back), stays
// `hold` seconds, shrinks away over `shrink` seconds (in-back), then hides with its scale
// back at 1. A pop still under way is replaced.
void PopNotice(Engine::GameObject* notice, float grow, float hold, float shrink);

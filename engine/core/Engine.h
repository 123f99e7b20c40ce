/*
 * Gathers the core headers and adds free functions that forward to World's static ones, so
 * components can find and destroy objects without naming World.
 */
#pragma once

// The engine's core in one include, for components and content builders.
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Math.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
// T appears in no parameter, so callers must spell it out, as in FindFirstObjectByType<T>(true).
template <class T>
T* FindFirstObjectByType(bool includeInactive = false) {
    return World::FindFirstObjectByType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
    return World::FindObjectsByType<T>(includeInactive);
}
// Needs inline because this header is included by many source files, and a plain definition in
// each would clash at link time.
inline void Destroy(Object* object, float delay = 0.0f) {
    World::Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
    World::DestroyImmediate(object);
}
inline void DontDestroyOnLoad(Object* object) {
    World::DontDestroyOnLoad(object);
}
}  // namespace Engine

/*
 * Gives each new object its own instance id and liveness token, clears the token at destruction,
 * and passes the static destroy helpers on to World.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace Engine {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<bool>(true)), instanceId_(nextInstanceId++) {}
Object::Object(std::string objectName) : Object() {
    name = std::move(objectName);
}
Object::Object(const Object& other) : Object() {
    name = other.name;
    hideFlags = other.hideFlags;
}
// The target keeps its own id and token, so Refs already pointing at it still work.
Object& Object::operator=(const Object& other) {
    name = other.name;
    hideFlags = other.hideFlags;
    return *this;
}
// Refs can outlive the object; they share this token and read as empty from here on.
Object::~Object() {
    *life_ = false;
}

void Object::Destroy(Object* object, float delay) {
    World::Destroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
    World::DestroyImmediate(object);
}
void Object::DontDestroyOnLoad(Object* object) {
    World::DontDestroyOnLoad(object);
}

}  // namespace Engine

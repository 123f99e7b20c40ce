#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    DontSave = 52,
    HideAndDontSave = 61
};

// Base of everything the engine owns by identity: game objects, components, assets.
// An object carries a liveness token shared with every Ref to it; destroying the object
// clears the token, so stale references read as empty instead of dangling.
class Object {
public:
    Object();
    explicit Object(std::string objectName);
    // A copy is a new object: new identity, same name.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    std::string name;
    HideFlags hideFlags = HideFlags::None;

    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return *life_; }

    // Shared with Ref<T> and Delegate: true while the object lives.
    std::shared_ptr<const bool> LifeToken() const { return life_; }

    // Marks the object dead for every Ref; called by the engine when it is destroyed.
    void MarkDestroyed() { *life_ = false; }

    // Static helpers in the engine's usual spelling; see GameObject.h for the scene ones.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    // Called by DestroyImmediate/deferred destroy; scene objects override to detach.
    virtual void DestroyNow() { MarkDestroyed(); }
    friend class World;

private:
    std::shared_ptr<bool> life_;
    int instanceId_;
};

// A reference that reads as empty once the referenced object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        token_ = object ? static_cast<const Object*>(object)->LifeToken() : nullptr;
    }

    T* Get() const { return (ptr_ && token_ && *token_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const bool> token_;
};

}  // namespace Engine

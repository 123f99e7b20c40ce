#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a game object. The engine calls:
//   Awake      when added (or at first activation of an inactive object; inside a scene
//              or template build, after the whole build, in creation order)
//   OnEnable   after Awake and whenever it becomes active and enabled
//   Start      before its first Update (or FixedUpdate), once
//   FixedUpdate / Update / LateUpdate each frame, components in creation order
//   OnDisable  when it becomes disabled or inactive, and before OnDestroy
//   OnDestroy  when destroyed (only if Awake ran)
// Routines started on it stop when it is disabled or destroyed.
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::shared_ptr<Coroutine> StartCoroutine(Routine routine);
    void StopCoroutine(const std::shared_ptr<Coroutine>& coroutine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that leaves one of these to the base is dropped from that pass after its first
    // call, so the frame walks only the components that do something in it.
    virtual void FixedUpdate() { idlePasses_ |= kIdleFixedUpdate; }
    virtual void Update() { idlePasses_ |= kIdleUpdate; }
    virtual void LateUpdate() { idlePasses_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}

    // False for components that take no part in the frame callbacks (the transform).
    virtual bool IsBehaviour() const { return true; }

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

private:
    friend class GameObject;
    friend class World;
    friend class Templates;
    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    unsigned char idlePasses_ = 0;
    bool inPasses_ = false;           // listed for the frame passes (started, enabled, alive)
    unsigned long long serial_ = 0;   // creation order, the order of every pass
};

}  // namespace Engine

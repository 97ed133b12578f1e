#pragma once
// Base of the persistent service objects (AdsManager, Bridge, ...): the first instance records
// itself and survives scene changes, later duplicates destroy their object, and once the recorded
// instance is destroyed at shutdown, Instance() logs and yields nothing for the rest of the run.
//
//   class AdsManager final : public SingletonServices<AdsManager> {
//   public:
//       static constexpr const char* ServiceName = "AdsManager";
//   protected:
//       void AwakeService() override;   // only the recorded instance gets here
//   };
//
// A derived class that overrides OnDestroy calls SingletonServices<T>::OnDestroy() last.

#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "services/SingletonRegistry.h"

template <typename T>
class SingletonServices : public engine::Component {
public:
    // Looked up in the running scene, or created on an object named T::ServiceName.
    static T* Instance() {
        return static_cast<T*>(SingletonRegistry::Instance(
            Kind(),
            [](engine::GameObject& object) -> engine::Component* {
                return object.AddComponent<T>();
            },
            [](engine::GameObject& root) -> engine::Component* {
                return root.GetComponentInChildren<T>(true);
            }));
    }

    void Awake() override {
        isDuplicate = !SingletonRegistry::Register(Kind(), *this);
        if (!isDuplicate) AwakeService();
    }
    void OnDestroy() override { SingletonRegistry::Unregister(Kind(), *this); }

    bool IsDuplicate() const { return isDuplicate; }

    // A derived class may say true (Bridge does).
    static constexpr bool isQuitLookupAnError = false;

protected:
    static SingletonRegistry::Kind Kind() {
        return {typeid(T), T::ServiceName, T::isQuitLookupAnError};
    }
    virtual void AwakeService() {}

private:
    bool isDuplicate = false;
};

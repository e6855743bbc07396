#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

/// A handler of ad-impression callbacks that only keeps itself across scene loads: the first
/// one found in the scene is registered, a later one destroys its own object.
template <class T>
class ImpressionHandler : public engine::Behaviour {
public:
    inline static engine::Ref<T> instance;

    void Awake() override {
        if (!instance.Get()) instance = engine::FindObjectOfType<T>();
    }
    void Start() override {
        if (!instance.Get()) instance = static_cast<T*>(this);
        // The registered one stays; any other gives way.
        if (instance.Get() != this && engine::FindObjectsOfType<T>().size() >= 2) {
            engine::Destroy(&GetGameObject());
            return;
        }
        engine::DontDestroyOnLoad(&GetGameObject());
    }
};

class MediationImpressionHandler : public ImpressionHandler<MediationImpressionHandler> {};
class LegacyImpressionHandler : public ImpressionHandler<LegacyImpressionHandler> {};

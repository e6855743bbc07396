#pragma once

// A level-like world for the input code: an orthographic main camera looking down +z at the
// x-y plane (the screen's centre is the world origin, 96 pixels a unit), a fixed step of
// 0.01 s with one step a frame, and the pointer driven by input events.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"

namespace InputTest {

/// Visits a component's fields and assigns the one named.
template <class T>
struct FieldSetter {
    std::string_view name;
    const T& value;
    bool found = false;
    template <class F>
    void operator()(const char* fieldName, F& field) {
        if constexpr (std::is_assignable_v<F&, const T&>)
            if (name == fieldName) {
                field = value;
                found = true;
            }
    }
};

/// Sets the serialised field `name` of a component, as a scene would.
template <class C, class T>
void SetField(C& component, std::string_view name, const T& value) {
    FieldSetter<T> setter{name, value};
    component.Fields(setter);
    EXPECT_TRUE(setter.found) << "no field " << name;
}

/// Adds T to the object with its fields set before it wakes, as a scene builds it.
template <class T, class Configure>
T* AddConfigured(engine::GameObject* object, Configure configure) {
    const bool active = object->ActiveSelf();
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    configure(*component);
    object->SetActive(active);
    return component;
}

class InputScene : public ::testing::Test {
protected:
    static constexpr float Step = 0.01f;

    InputScene() {
        engine::DeviceFacts::SetScreenSize(540, 960);
        world.Time().FixedDeltaTime = Step;
        engine::InputSystem::Current();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        auto* view = camera->AddComponent<engine::Camera>();
        view->SetOrthographic(true);
        view->SetOrthographicSize(5);
        mainCamera = view;
    }
    ~InputScene() override { engine::DeviceFacts::Reset(); }

    engine::Vector2 ScreenOf(engine::Vector3 at) const {
        const engine::Vector3 screen = mainCamera->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.RunFrame(Step);
    }
    void Feed(const engine::InputEvent& e) { engine::InputSystem::Current().Feed(e); }
    /// The pointer goes down over the world point; the press is seen in the next frame.
    void Press(engine::Vector3 at) {
        pointer = at;
        Feed(engine::InputEvent::PointerMove(ScreenOf(at)));
        Feed(engine::InputEvent::PointerDown(ScreenOf(at)));
        Frame();
    }
    void MoveTo(engine::Vector3 at) {
        pointer = at;
        Feed(engine::InputEvent::PointerMove(ScreenOf(at)));
    }
    void Release() {
        Feed(engine::InputEvent::PointerUp(ScreenOf(pointer)));
        Frame();
    }
    /// Press, then release in the next frame, over the world point.
    void Click(engine::Vector3 at) {
        Press(at);
        Release();
    }

    engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size = engine::Vector3::One()) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    /// A dynamic body in the level plane: no gravity, z position and x/y turns frozen.
    engine::Rigidbody* LevelBody(engine::GameObject* object) {
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationY);
        return body;
    }

    /// What the objects under test did, as "who what"; it outlives the world, whose teardown
    /// may still write to it.
    std::vector<std::string> log;
    engine::World world;
    engine::Camera* mainCamera = nullptr;
    engine::Vector3 pointer;
};

}  // namespace InputTest

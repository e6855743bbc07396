#pragma once

#include <gtest/gtest.h>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

/// A world with a 1080 x 1920 screen and helpers to build rectangles.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        world.Time().FixedDeltaTime = 0.01f;
        DeviceFacts::SetScreenSize(1080, 1920);
    }
    ~UiFixture() override { DeviceFacts::Reset(); }

    static RectTransform& MakeRect(const std::string& name, Transform* parent, Vector2 size = {100.0f, 100.0f}) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return *rect;
    }
    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return *canvas;
    }
    /// A perspective camera at `position` looking along +z.
    static Camera& MakeCamera(const std::string& name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return *object->AddComponent<Camera>();
    }
    /// A root canvas drawn through `camera` at `distance`.
    static Canvas& MakeCameraCanvas(const std::string& name, Camera& camera, float distance, int sortingOrder = 0) {
        Canvas& canvas = MakeCanvas(name, sortingOrder);
        canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas.SetPlaneDistance(distance);
        canvas.SetWorldCamera(&camera);
        return canvas;
    }

    World world;
};

/// The same world with the event system reading a scripted pointer, a frame a hundredth of a
/// second long.
class PointerUiFixture : public UiFixture {
protected:
    PointerUiFixture() { EventSystem::Current().SetPointerSource(&pointer); }

    void Frame() { world.RunFrame(0.01f); }
    /// Presses and releases at `at`, a frame each.
    void Click(Vector2 at) {
        pointer.MoveTo(at);
        pointer.Press();
        Frame();
        pointer.Release();
        Frame();
    }

    ScriptedPointer pointer;
};

}  // namespace engine::testing

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/ui/Canvas.h"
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

    World world;
};

}  // namespace engine::testing

#pragma once

// The shipped window templates shown by the window manager in a bare world on a manual clock,
// with the shipped data and texts, and the analytics names of what was shown and closed.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/GameApp.h"
#include "game/core/windows/WindowManager.h"
#include "game/services/AnalyticsEvents.h"
#include "tests/support/GameEnvironment.h"

namespace WindowTest {

class WindowFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    WindowFixture() {
        engine::Clock::Set(clock);
        SetUpGameWorld(world);
        WindowManager::SortingOrder = 0;
        AnalyticsEvents::Sender = [this](std::string_view name) { events.emplace_back(name); };
    }
    ~WindowFixture() override {
        AnalyticsEvents::Sender = nullptr;
        engine::Clock::Set(nullptr);
    }

    WindowManager& Windows() { return *Manager<WindowManager>::Instance(); }
    template <class T>
    T& Show() {
        T* window = Windows().Show<T>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    template <class T>
    bool IsOpen() {
        return Windows().IsOpen<T>();
    }

    /// The object at `path` under the window's root ("Panel/YesButton").
    static engine::GameObject& Part(const WindowBase& window, std::string_view path) {
        engine::Transform* found = window.GetTransform().Find(path);
        if (!found) throw std::runtime_error("no " + std::string(path) + " in " + window.TypeName());
        return found->GetGameObject();
    }
    /// Presses the template's button at `path` as a tap does.
    static void Press(const WindowBase& window, std::string_view path) {
        Part(window, path).GetComponent<engine::Button>()->Press();
    }
    static std::string TextAt(const WindowBase& window, std::string_view path) {
        return Part(window, path).GetComponent<engine::Text>()->GetText();
    }

    void RunFor(double seconds) {
        const double end = world.Time().RealtimeSinceStartup + seconds;
        while (world.Time().RealtimeSinceStartup + 1e-6 < end) world.RunFrame(Frame);
    }
    int Count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::GameEnvironment environment;
    engine::World world;
    std::vector<std::string> events;
};

}  // namespace WindowTest

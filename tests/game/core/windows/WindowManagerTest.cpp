/*
 * Checks how the window manager opens, reuses, orders, pauses for, closes and clears windows.
 * Small window types count the hooks they receive, and the fixture mounts a JSON template for most
 * of them, then counts the events the manager publishes. Two things are followed throughout: the
 * list of windows, kept in the order they were made, and the static SortingOrder counter, which
 * rises with each Show and gives the window its place on screen.
 */
#include "game/core/windows/WindowManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "tests/support/GameEnvironment.h"

namespace {

/// Counts the hooks the manager calls.
class CountingWindow : public WindowBase {
public:
    int Shows = 0;
    int BecameCurrent = 0;
    void OnShow(const WindowShowSettings& settings) override {
        ++Shows;
        // The counter is added on top of the base behaviour, which still has to run for the window
        // to be set up as usual.
        WindowBase::OnShow(settings);
    }
    void OnBecameCurrent() override {
        ++BecameCurrent;
        WindowBase::OnBecameCurrent();
    }
};
class WindowTestA : public CountingWindow {};
class WindowTestB : public CountingWindow {};
class WindowTestSystem : public CountingWindow {};
// Registered as a component, but the fixture mounts no template for it, so showing it must fail.
class WindowTestMissing : public CountingWindow {};
/// A duplicate that removes itself as soon as it wakes.
class WindowTestVanishing : public CountingWindow {
public:
    void Awake() override {
        CountingWindow::Awake();
        // The object is gone after this call, so nothing that touches a member may follow it.
        engine::DestroyImmediate(&GetGameObject());
    }
};

// The comma chain registers each type during static initialisation. The names must equal the type
// strings in the templates, from which the components are created.
const bool registered = (engine::ComponentTypes::Register<WindowTestA>("WindowTestA"),
                         engine::ComponentTypes::Register<WindowTestB>("WindowTestB"),
                         engine::ComponentTypes::Register<WindowTestSystem>("WindowTestSystem"),
                         engine::ComponentTypes::Register<WindowTestMissing>("WindowTestMissing"),
                         engine::ComponentTypes::Register<WindowTestVanishing>("WindowTestVanishing"), true);

// Builds the least a window needs: one object with a rect, a canvas and the window component. The
// type string serves both as object name and as component type, so it has to be a registered name.
std::string WindowTemplate(const std::string& type, const std::string& tag = "Untagged") {
    return R"({"objects": [{"id": 1, "name": ")" + type + R"(", "tag": ")" + tag + R"(", "components": [
        {"type": "RectTransform", "id": 2, "fields": {}}, {"type": "Canvas", "id": 3, "fields": {}},
        {"type": ")" +
           type + R"(", "id": 4, "fields": {}}]}]})";
}

class WindowManagerTest : public ::testing::Test {
protected:
    WindowManagerTest() {
        world.Time().FixedDeltaTime = 0.01f;
        // The path is a fixed folder, the type name and "Prefab"; the manager looks for a window's
        // template under this name.
        engine::Assets::Mount("Worm/Prefabs/Windows/WindowTestAPrefab", WindowTemplate("WindowTestA"));
        engine::Assets::Mount("Worm/Prefabs/Windows/WindowTestBPrefab", WindowTemplate("WindowTestB"));
        engine::Assets::Mount("Worm/Prefabs/Windows/WindowTestSystemPrefab",
                              WindowTemplate("WindowTestSystem", "UiWindowSystem"));
        engine::Assets::Mount("Worm/Prefabs/Windows/WindowTestVanishingPrefab", WindowTemplate("WindowTestVanishing"));
        // The counter is static and keeps its value from test to test, so each test starts it from
        // zero.
        WindowManager::SortingOrder = 0;
        events = Manager<EventManager>::Instance();
        events->Subscribe(EventHandler<WindowOpenEvent>::Bind<&WindowManagerTest::Opened>(this));
        events->Subscribe(EventHandler<WindowBecomeCurrentEvent>::Bind<&WindowManagerTest::Current>(this));
        events->Subscribe(EventHandler<WindowCloseEvent>::Bind<&WindowManagerTest::Closed>(this));
    }
    // Mounted templates are global and would stay visible to other tests.
    ~WindowManagerTest() override { engine::Assets::ClearMounts(); }

    void Opened(const WindowOpenEvent&) { ++opened; }
    void Current(const WindowBecomeCurrentEvent&) { ++current; }
    void Closed(const WindowCloseEvent&) { ++closed; }
    static int Order(const WindowBase* window) { return window->Canvas.Get()->SortingOrder(); }

    engine::GameEnvironment environment;
    engine::World world;
    // Members are built in the order declared, so the environment and world above are ready when
    // the manager is first fetched.
    WindowManager& windows = *Manager<WindowManager>::Instance();
    EventManager* events = nullptr;
    int opened = 0;
    int current = 0;
    int closed = 0;
};

TEST_F(WindowManagerTest, ShowingAnOpenWindowReusesItAndOnlyMakesItCurrent) {
    WindowTestA* a = windows.Show<WindowTestA>();
    WindowTestB* b = windows.Show<WindowTestB>();
    EXPECT_EQ(Order(a), 1);
    EXPECT_EQ(Order(b), 2);
    EXPECT_EQ(&a->GetTransform().Parent()->GetGameObject(), &windows.GetGameObject());

    // The third Show raises the counter from 2 to 3 and gives that to a, lifting it above b, which
    // stays at 2.
    EXPECT_EQ(windows.Show<WindowTestA>(WindowManager::WindowSettings{true, false}), a);
    EXPECT_EQ(a->Shows, 1);
    EXPECT_EQ(a->BecameCurrent, 1);
    EXPECT_FALSE(a->Settings.Pause);  // an open window keeps the settings it was shown with
    EXPECT_EQ(Order(a), 3);
    EXPECT_EQ(WindowManager::SortingOrder, 3);
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1);  // moved last among the windows
    EXPECT_EQ(windows.GetActiveWindow(), a);
    EXPECT_TRUE(a->IsCurrent());
    EXPECT_FALSE(b->IsCurrent());
    EXPECT_EQ(opened, 2);
    // The two first shows published an open event each, and only the repeated Show published this
    // one.
    EXPECT_EQ(current, 1);
    EXPECT_EQ(windows.Windows().size(), 2u);
}

TEST_F(WindowManagerTest, AHiddenWindowIsShownAgainWithTheNewSettings) {
    WindowTestA* a = windows.Show<WindowTestA>();
    // Closing without arguments hides the window and keeps it in the list, so a later Show can use
    // the same object.
    a->Close();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_TRUE(a->IsClosing);
    EXPECT_TRUE(windows.IsClosed<WindowTestA>());
    // a was the last open window of the list, so closing it takes the counter from 1 back to 0.
    EXPECT_EQ(WindowManager::SortingOrder, 0);

    EXPECT_EQ(windows.Show<WindowTestA>(WindowManager::WindowSettings{true, false}), a);
    EXPECT_EQ(a->Shows, 2);
    EXPECT_TRUE(a->Settings.Pause);
    EXPECT_FALSE(a->IsClosing);
    EXPECT_TRUE(a->IsReady);
    EXPECT_EQ(windows.Windows().size(), 1u);
}

TEST_F(WindowManagerTest, ClosingLowersTheCounterOnlyForTheLastOpenWindowOfTheList) {
    WindowTestA* a = windows.Show<WindowTestA>();
    WindowTestB* b = windows.Show<WindowTestB>();
    windows.Show<WindowTestA>();  // on top on screen, but made before b
    EXPECT_EQ(WindowManager::SortingOrder, 3);

    // The list still reads a, b, so a is not its last open window and the counter stays at 3.
    a->Close();
    EXPECT_EQ(WindowManager::SortingOrder, 3);
    EXPECT_EQ(b->BecameCurrent, 1);  // the last open window is told even so
    // Now b is the last open window of the list, and the counter falls from 3 to 2.
    b->Close();
    EXPECT_EQ(WindowManager::SortingOrder, 2);
    b->Close();  // already closing: nothing at all
    EXPECT_EQ(WindowManager::SortingOrder, 2);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(windows.GetActiveWindow(), nullptr);
}

TEST_F(WindowManagerTest, GenericCloseTakesTheTopWindowOfTheTypeElseTheFirst) {
    WindowTestA* a = windows.Show<WindowTestA>();
    WindowTestB* b = windows.Show<WindowTestB>();
    windows.Close<WindowTestA>(false, true);  // a is not on top: the counter stays
    EXPECT_TRUE(a->IsClosing);
    EXPECT_EQ(WindowManager::SortingOrder, 2);
    // The raw pointer b dangles once the object is destroyed, while a Ref can still be asked and
    // then gives null.
    const engine::Ref<WindowTestB> destroyed(b);
    windows.Close<WindowTestB>(true, false);  // destroyed: gone from the list
    // b was last in the list, so the counter drops from 2 to 1, and being destroyed instead of
    // hidden makes no difference to that.
    EXPECT_EQ(WindowManager::SortingOrder, 1);
    world.RunFrame(0.01f);
    EXPECT_EQ(destroyed.Get(), nullptr);
    EXPECT_EQ(windows.Windows().size(), 1u);
}

TEST_F(WindowManagerTest, PausingWindowStopsGameTimeWhileItIsOnTop) {
    // The first setting is Pause, so game time stops as soon as the window is shown.
    WindowTestA* pausing = windows.Show<WindowTestA>(WindowManager::WindowSettings{true, false});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    WindowTestB* other = windows.Show<WindowTestB>();
    other->Close();
    // Closing the window above makes the pausing one current again, and time has to stay stopped
    // rather than resume.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // the pausing window is on top again
    pausing->Close();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(WindowManagerTest, ClearSparesTheSystemWindowsAndRestartsTheCounter) {
    WindowTestA* a = windows.Show<WindowTestA>(WindowManager::WindowSettings{true, false});
    WindowTestSystem* system = windows.Show<WindowTestSystem>();
    const engine::Ref<WindowTestA> cleared(a);
    windows.Clear();
    // The cleared window is looked up after a frame, when its destruction has been carried out.
    world.RunFrame(0.01f);
    EXPECT_EQ(cleared.Get(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // a cleared pausing window does not keep the game frozen
    EXPECT_EQ(WindowManager::SortingOrder, 0);
    EXPECT_EQ(windows.Windows(), std::vector<WindowBase*>{system});
    // The system window keeps the order it was shown with, although the counter has gone back to
    // 0.
    EXPECT_EQ(Order(system), 2);

    WindowTestA* again = windows.Show<WindowTestA>();  // made afresh
    EXPECT_EQ(again->Shows, 1);
    // Counting restarts at 1, so the new window sits below the system window, which is still at 2.
    EXPECT_EQ(Order(again), 1);
}

TEST_F(WindowManagerTest, AMissingTemplateFailsTheShowAfterTheCounterRose) {
    EXPECT_THROW(windows.Show<WindowTestMissing>(), std::runtime_error);
    // The counter is raised before the template is loaded and is not lowered when loading fails,
    // so it stands at 1 with no window listed.
    EXPECT_EQ(WindowManager::SortingOrder, 1);
    EXPECT_TRUE(windows.Windows().empty());
}

TEST_F(WindowManagerTest, ATemplateWhoseWindowRemovesItselfFailsTheShow) {
    // The window is destroyed inside its own Awake, so no window is left to show once the template
    // has been built. The failure must leave neither a list entry nor a child object behind.
    EXPECT_THROW(windows.Show<WindowTestVanishing>(), std::runtime_error);
    EXPECT_TRUE(windows.Windows().empty());
    EXPECT_EQ(windows.GetTransform().ChildCount(), 0);
}

TEST_F(WindowManagerTest, AClosePlaysTheCloseSoundOnlyWhenAskedTo) {
    const engine::AudioSource& sounds = Manager<AudioManager>::Instance()->SoundSource();
    WindowTestA* a = windows.Show<WindowTestA>();
    // The last argument asks for the sound. It is false here, so the source has to stay silent.
    windows.Close(a, false, false);
    EXPECT_FALSE(sounds.IsPlaying());
    // A window that is already closing ignores a further close, so it is shown again first.
    windows.Show<WindowTestA>();
    // Close without arguments does ask for the sound.
    a->Close();
    EXPECT_TRUE(sounds.IsPlaying());
}

}  // namespace

// The scene debugger: it removes itself from any scene it is placed in; once initialised its
// views, its scene buttons and its drag handle work as the overlay would.

#include "game/devtools/SceneDebugger.h"

#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "game/devtools/SceneListView.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace {

using SceneDebuggerTest = DevtoolsTest::Fixture;

// The overlay's prefab, for making one by hand: the copy placed in the scene is gone after its
// first frame and cannot be tried out.
constexpr const char* Overlay = "Worm/Prefabs/Developer/SceneDebugger/SceneDebugger";

TEST_F(SceneDebuggerTest, PlacedInASceneTheOverlayIsGoneAfterItsFirstFrame) {
    engine::Scenes::LoadScene("DevelopmentBurner");
    EXPECT_NE(engine::FindObjectOfType<SceneDebugger>(true), nullptr) << "placed in the scene";
    // One frame is enough for the overlay to remove itself, and the shared instance is empty
    // afterwards.
    RunFrames(1);
    EXPECT_EQ(engine::FindObjectOfType<SceneDebugger>(true), nullptr);
    EXPECT_EQ(SceneDebugger::Instance.Get(), nullptr);
}

TEST_F(SceneDebuggerTest, InitialisedItsThemesOpenTheirScenesAndStepBack) {
    engine::Scenes::LoadScene("DevelopmentBurner");
    // Lets the scene's own overlay disappear first, so that the one made below is the only one.
    RunFrames(1);
    // Everything below happens in the frame the overlay is made in, before it removes itself.
    SceneDebugger* debugger = engine::Instantiate(Overlay)->GetComponent<SceneDebugger>();
    // The views and the shared instance are read only after Init. No frame may run from here to
    // the end of the test, or the overlay would be removed under the pointers held.
    debugger->Init();
    EXPECT_EQ(SceneDebugger::Instance.Get(), debugger);
    ASSERT_EQ(debugger->ScenesView().size(), 4u);
    EXPECT_EQ(debugger->ThemesView()->GetTransform().ChildCount(), 4) << "a button per theme";
    // Theme buttons and scene views share their order, so the button at index 1, pressed below,
    // belongs to this view.
    auto* levels = debugger->ScenesView()[1]->GetComponent<SceneListView>();
    EXPECT_EQ(levels->HeaderText(), "Levels");
    EXPECT_EQ(levels->SceneListParrent()->ChildCount(), 5);
    for (const auto& view : debugger->ScenesView()) EXPECT_FALSE(view->ActiveSelf());

    // The themes must be the current view before the press, since it is the view left behind that
    // LastView gives back.
    debugger->ShowView(debugger->ThemesView());
    debugger->ThemesView()
        ->GetTransform()
        .GetChild(1)
        ->GetGameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
    EXPECT_EQ(debugger->CurrentView(), levels->GetGameObject().ActiveSelf() ? &levels->GetGameObject() : nullptr);
    EXPECT_EQ(debugger->LastView(), debugger->ThemesView());
    EXPECT_FALSE(debugger->ThemesView()->ActiveSelf());
    // The first step back returns from the levels to the themes; the second has nothing before the
    // themes and leaves no current view.
    debugger->ShowLastView();
    EXPECT_EQ(debugger->CurrentView(), debugger->ThemesView());
    debugger->ShowLastView();
    EXPECT_EQ(debugger->CurrentView(), nullptr) << "back from the themes closes the overlay";
    EXPECT_FALSE(debugger->ThemesView()->ActiveSelf());

    std::vector<std::string> switched;
    // The event is static and outlives the test, while the listener holds a reference to a local
    // vector. It is therefore removed by its token right after the press.
    const int token = SceneDebugger::OnSceneSwitched.AddListener([&](std::string scene) { switched.push_back(scene); });
    levels->SceneListParrent()->GetChild(0)->GetGameObject().GetComponent<engine::Button>()->onClick.Invoke();
    SceneDebugger::OnSceneSwitched.RemoveListener(token);
    EXPECT_EQ(ActiveScene(), "Level_1_1") << "loaded at once by the engine";
    EXPECT_EQ(switched, std::vector<std::string>{"Level_1_1"});
}

TEST_F(SceneDebuggerTest, TheDragHandleMovesInCanvasUnitsAndOnlyForADragBegunActive) {
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* handle = engine::GameObject::Create("Handle");
    auto* rect = handle->AddComponent<engine::RectTransform>();
    handle->GetTransform().SetParent(&canvasObject->GetTransform(), false);
    auto* drag = handle->AddComponent<SceneDebugerDragNDrop>();
    // A frame passes before the scale factor is read, so that the canvas has been updated once.
    RunFrames(1);
    const float scale = canvas->ScaleFactor();
    engine::PointerEventData pointer;
    pointer.Delta = {10, 0};

    // The handle is made active only after the drag began. The whole drag is then ignored, even
    // though the handle is active by the time the move arrives.
    drag->OnBeginDrag(pointer);
    drag->SetIsActive(true);
    drag->OnDrag(pointer);
    drag->OnEndDrag(pointer);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, 0)) << "begun inactive";

    int starts = 0, clicks = 0;
    drag->OnDragStart = [&] { ++starts; };
    drag->OnClick = [&] { ++clicks; };
    drag->OnBeginDrag(pointer);
    drag->OnDrag(pointer);
    drag->OnEndDrag(pointer);
    EXPECT_EQ(starts, 1);
    // The pointer moves in screen pixels and the handle in canvas units, so the move is divided by
    // the scale: at a scale of 2, 10 pixels become 5 units.
    EXPECT_NEAR(rect->AnchoredPosition().x, 10 / scale, 1e-4f);
    // The click is reported on the press itself, with no release needed.
    drag->OnPointerDown(pointer);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

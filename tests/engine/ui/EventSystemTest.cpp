/*
 * Drives the UI event system with a scripted pointer, frame by frame, and checks which objects are
 * hit, in what order, and which events they hear. Boxes are placed in screen pixels, so a test can
 * name a point and know what lies under it. Probes on those boxes append to one shared log, which
 * therefore shows the order of events across objects. The pointer keeps its place between the
 * clicks and drags of a test, so what an earlier step left hovered decides whether a later one
 * begins with an Enter.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// Writes every pointer event it hears as "name.Event".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    // Borrowed, and written through without a null check, so it has to be set before the first
    // event arrives; ProbeOn does that.
    Strings* Log = nullptr;
    /// The event at which the probe destroys its object at once ("" for none).
    std::string DestroyOn;
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }

private:
    // Logs before destroying, since the name comes from the object that is about to go.
    // DestroyImmediate takes the probe along with its object, so nothing after it may touch a
    // member.
    void Note(const char* event) {
        Log->push_back(GetGameObject().Name() + "." + event);
        if (DestroyOn == event) DestroyImmediate(&GetGameObject());
    }
};

class EventSystemTest : public testing::PointerUiFixture {
protected:
    static EventSystem& events() { return EventSystem::Current(); }
    // An image of `size` with its lower-left corner at `at` (screen pixels, canvas scale 1).
    Image& Box(const std::string& name, Transform& parent, Vector2 at, Vector2 size) {
        auto* image = GameObject::Create(name, &parent)->AddComponent<Image>();
        RectTransform& rect = image->Rect();
        // With both anchors and the pivot at zero, the size delta is the full size and the
        // anchored position is the offset from the parent's lower-left corner.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        Vector3 corners[4];
        static_cast<RectTransform&>(parent).GetWorldCorners(corners);
        // Turns a screen point into an offset within the parent: with the parent's corner at (200,
        // 0), a box wanted at (250, 10) gets (50, 10).
        rect.SetAnchoredPosition(at - Vector2(corners[0]));
        return *image;
    }
    // Every probe made here shares the fixture's log, so the events of two objects interleave in
    // the order they were sent.
    Probe& ProbeOn(Component& component) {
        auto* probe = component.GetGameObject().AddComponent<Probe>();
        probe->Log = &log;
        return *probe;
    }
    /// Presses at the first point, moves through the others a frame each, releases at the last.
    void Drag(std::initializer_list<Vector2> path) {
        bool first = true;
        for (Vector2 at : path) {
            pointer.MoveTo(at);
            // Pressed after the first move and before its frame, so the press lands on the first
            // point and not where the pointer stood before.
            if (first) pointer.Press();
            first = false;
            Frame();
        }
        // The release gets a frame of its own with no movement in it: a path of three points takes
        // four frames.
        pointer.Release();
        Frame();
    }
    // Names of everything hit at the point, frontmost first.
    Strings TopNames(Vector2 at) {
        std::vector<RaycastResult> hits;
        events().RaycastAll(at, hits);
        Strings names;
        for (const RaycastResult& hit : hits) names.push_back(hit.Object->Name());
        return names;
    }

    Strings log;
};

// A higher sorting order wins; between equal orders the canvas made later is in front, and within
// one canvas the later sibling.
TEST_F(EventSystemTest, RaycastOrdersBySortingOrderThenHierarchy) {
    Canvas& low = MakeCanvas("low", 0);
    Canvas& high = MakeCanvas("high", 5);
    Canvas& lowLater = MakeCanvas("lowLater", 0);
    Box("inHigh", high.Rect(), {0, 0}, {100, 100});
    Box("inLow", low.Rect(), {0, 0}, {100, 100});
    Box("inLowLater", lowLater.Rect(), {0, 0}, {100, 100});
    Image& back = Box("back", low.Rect(), {200, 0}, {100, 100});
    Box("front", low.Rect(), {200, 0}, {100, 100});
    // Gives the rear box a layer of its own, so the check on the second hit shows that a result
    // reports the layer of the object it hit.
    back.GetGameObject().SetLayer(5);

    EXPECT_EQ(TopNames({50, 50}), (Strings{"inHigh", "inLowLater", "inLow"}));
    EXPECT_EQ(TopNames({250, 50}), (Strings{"front", "back"}));
    std::vector<RaycastResult> hits;
    events().RaycastAll({250, 50}, hits);
    EXPECT_EQ(hits[1].Layer(), 5);
    EXPECT_TRUE(TopNames({500, 500}).empty());

    // Now below both canvases of order 0, so the tie between those two decides the front.
    high.SetSortingOrder(-1);
    EXPECT_EQ(TopNames({50, 50}).front(), "inLowLater");
}

TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCameraAndUnderTheOverlays) {
    Camera& camera = MakeCamera("camera", {0, 0, -10});
    camera.SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
    Canvas& seen = MakeCameraCanvas("seen", camera, 5, 10);
    Image& button = Box("button", seen.Rect(), {700, 100}, {100, 100});
    // Spans x from 300 to 700, so the points at 600 and 400 below are both inside the image and
    // just the camera's view tells them apart.
    Box("wide", seen.Rect(), {300, 500}, {400, 100});  // reaches past the camera's left edge
    ProbeOn(button);

    EXPECT_EQ(TopNames({750, 150}), Strings{"button"});
    EXPECT_EQ(TopNames({600, 550}), Strings{"wide"});
    EXPECT_TRUE(TopNames({400, 550}).empty());  // outside the camera's view
    Click({750, 150});
    EXPECT_EQ(log, (Strings{"button.Enter", "button.Down", "button.Up", "button.Click"}));

    // Overlays draw over every camera, whatever the sorting orders; so do later cameras.
    Box("overlay", MakeCanvas("overlay", -5).Rect(), {700, 100}, {100, 100});
    Camera& later = MakeCamera("later", {0, 0, -10});
    // The greater depth puts this camera's canvas in front of the first one, although its last
    // argument is -3 against the first canvas's 10.
    later.SetDepth(1);
    Box("later", MakeCameraCanvas("laterCanvas", later, 5, -3).Rect(), {700, 100}, {100, 100});
    EXPECT_EQ(TopNames({750, 150}), (Strings{"overlay", "later", "button"}));
}

// At (250, 250) the point is outside the panel but inside its child, so it shows whether a parent
// clips hits. At (20, 20) it is inside all four boxes, so it shows which of them are let through.
TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatIsHit) {
    Canvas& canvas = MakeCanvas("canvas");
    Box("under", canvas.Rect(), {0, 0}, {400, 400});
    Image& panel = Box("panel", canvas.Rect(), {0, 0}, {200, 200});
    Image& inner = Box("inner", panel.Rect(), {0, 0}, {300, 300});  // reaches outside the panel
    Image& off = Box("off", canvas.Rect(), {0, 0}, {50, 50});
    // Last among its siblings, so it would lead the hits at (20, 20) if it were still a target.
    off.SetRaycastTarget(false);

    EXPECT_EQ(TopNames({250, 250}), (Strings{"inner", "under"}));
    // The mask limits hits on the panel's children to the panel's own 200 by 200 area, which drops
    // the child at (250, 250).
    panel.GetGameObject().AddComponent<Mask>();
    EXPECT_EQ(TopNames({250, 250}), (Strings{"under"}));
    EXPECT_EQ(TopNames({20, 20}), (Strings{"inner", "panel", "under"}));

    auto* group = panel.GetGameObject().AddComponent<CanvasGroup>();
    // Applies to the whole subtree: the panel and its child both let the pointer through to the
    // box behind.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopNames({20, 20}), (Strings{"under"}));
    group->SetBlocksRaycasts(true);
    // The child opts out before the parent's flag turns false again, so this time the panel alone
    // drops out of the hits.
    inner.GetGameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopNames({20, 20}), (Strings{"inner", "under"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    Canvas& canvas = MakeCanvas("canvas");
    Image& a = Box("a", canvas.Rect(), {0, 0}, {100, 100});
    Image& b = Box("b", canvas.Rect(), {200, 0}, {100, 100});
    ProbeOn(a);
    ProbeOn(b);

    Click({50, 50});
    EXPECT_EQ(log, (Strings{"a.Enter", "a.Down", "a.Up", "a.Click"}));

    log.clear();
    // The pointer still rests on the first box from the click before, hence no second Enter. The
    // release goes to the object that was pressed, not to the one now under the pointer, which
    // hears neither Up nor Click.
    Drag({{50, 50}, {250, 50}});
    // Dragged off without a drag handler: no click, the press still hears its release.
    EXPECT_EQ(log, (Strings{"a.Down", "a.Exit", "b.Enter", "a.Up"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractableAndSelectionFollowsPresses) {
    Canvas& canvas = MakeCanvas("canvas");
    Image& face = Box("button", canvas.Rect(), {0, 0}, {100, 100});
    auto* button = face.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    // The press made the button's object the selected one; a later press on empty space clears
    // that again.
    EXPECT_EQ(events().CurrentSelectedGameObject(), &face.GetGameObject());
    EXPECT_TRUE(events().IsPointerOverGameObject());

    // A group on the button's own object is enough to turn it off: the count stays at 1 after the
    // second click.
    face.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);

    Click({500, 500});
    EXPECT_EQ(events().CurrentSelectedGameObject(), nullptr);
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, HandlerMayDestroyItsObjectDuringTheClick) {
    Canvas& canvas = MakeCanvas("canvas");
    Image& face = Box("button", canvas.Rect(), {0, 0}, {100, 100});
    auto* button = face.GetGameObject().AddComponent<Button>();
    ProbeOn(face);
    GameObject* object = &face.GetGameObject();
    // Destroy, unlike DestroyImmediate, leaves the object in place for the rest of the dispatch,
    // so the probe beside the button still logs its Click.
    button->onClick.AddListener([object] { Destroy(object); });
    Click({50, 50});
    EXPECT_TRUE(TopNames({50, 50}).empty());
    // Moving off would bring an Exit if the event system still held the destroyed object as
    // hovered; the log below must not have one.
    pointer.MoveTo({500, 500});
    Frame();
    EXPECT_EQ(log, (Strings{"button.Enter", "button.Down", "button.Up", "button.Click"}));
}

TEST_F(EventSystemTest, HandlerMayDestroyItsObjectAtOnceDuringAnyEvent) {
    // Each expected log is the full click sequence cut off right after the event that destroys the
    // object, with no Up, Click or Exit following.
    const std::pair<const char*, Strings> cases[] = {
        {"Enter", {"button.Enter"}},
        {"Down", {"button.Enter", "button.Down"}},
        {"Up", {"button.Enter", "button.Down", "button.Up"}},
        {"Click", {"button.Enter", "button.Down", "button.Up", "button.Click"}},
    };
    for (const auto& [event, expected] : cases) {
        // The log is shared by all passes. The pointer ends each pass at (500, 500), off the
        // button, so the next click begins with an Enter again.
        log.clear();
        Canvas& canvas = MakeCanvas("canvas");
        Image& face = Box("button", canvas.Rect(), {0, 0}, {100, 100});
        // The probe sits on the button's own object, so the target vanishes while the event system
        // is still handling the event.
        ProbeOn(face).DestroyOn = event;
        Click({50, 50});
        pointer.MoveTo({500, 500});
        Frame();
        EXPECT_EQ(log, expected) << event;
        EXPECT_TRUE(TopNames({50, 50}).empty()) << event;
        DestroyImmediate(&canvas.GetGameObject());
    }
}

TEST_F(EventSystemTest, DraggingScrollsTheContentAndIsNoClick) {
    Canvas& canvas = MakeCanvas("canvas");
    Image& view = Box("view", canvas.Rect(), {0, 0}, {200, 200});
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // 600 high in a view of 200, with its lower edge at -400: its top edge meets the view's top,
    // and it can travel 400 units up, to y = 0.
    Image& content = Box("content", view.Rect(), {0, -400}, {200, 600});
    scroll->SetContent(&content.Rect());
    scroll->SetDirections(false, true);
    ProbeOn(content);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

    Drag({{100, 55}, {100, 100}, {100, 150}});  // past the threshold at 100: the drag starts there
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, -400 + 50, 1e-3f);
    // 50 units of the 400 are used up, so the position falls from 1 to 0.875.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 50.0f / 400.0f, 1e-4f);
    // The top end shows: the content cannot be pulled further down.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Drag({{100, 150}, {100, 130}, {100, 20}});
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, -400, 1e-3f);
    // Each press and release above was on the content, so without the drags these would have
    // counted as clicks.
    EXPECT_EQ(std::count(log.begin(), log.end(), "content.Click"), 0);

    // Clamped: no further than the content's end; disabled: the pointer does nothing.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 0.0f, 1e-3f);
    scroll->SetEnabled(false);
    // From y = 0 a pull downwards has room to move the content, so its staying put comes from the
    // disabled component and not from the clamp.
    Drag({{100, 150}, {100, 130}, {100, 20}});
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(EventSystemTest, WithInertiaTheContentGlidesOnAfterTheReleaseUntilItStopsOrReachesItsEnd) {
    Canvas& canvas = MakeCanvas("canvas");
    Image& view = Box("view", canvas.Rect(), {0, 0}, {200, 200});
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    Image& content = Box("content", view.Rect(), {0, -400}, {200, 600});
    scroll->SetContent(&content.Rect());
    scroll->SetDirections(false, true);
    scroll->SetInertia(true);
    const auto y = [&] { return content.Rect().AnchoredPosition().y; };

    // Ends with equal steps of 10 a frame, so the content is still moving upwards when the pointer
    // lets go.
    Drag({{100, 55}, {100, 100}, {100, 110}, {100, 120}, {100, 130}});
    const float released = y();
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    float last = released;
    // Larger than any real step, so the first comparison passes and later frames are measured
    // against the one before.
    float lastStep = 1e9f;
    for (int i = 0; i < 20; ++i) {
        Frame();
        const float step = y() - last;
        EXPECT_GE(step, 0.0f);
        EXPECT_LE(step, lastStep + 1e-3f) << "the glide slows";
        lastStep = step;
        last = y();
    }
    EXPECT_GT(y(), released + 5.0f);
    // Long enough for the glide to end, whether it fades out or meets the content's end; the speed
    // must then be exactly zero.
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_LE(y(), 0.0f + 1e-3f) << "never past the content's end";

    // Back to the top at once, with no glide left.
    Drag({{100, 55}, {100, 100}, {100, 140}});
    // Called while the drag just before has left some speed. The speed has to be cleared along
    // with the position, or the next frame would carry the content away from -400.
    scroll->ScrollToTop();
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    Frame();
    EXPECT_NEAR(y(), -400, 1e-3f);
}

TEST_F(EventSystemTest, InputLayerPointerClicksButtons) {
    InputPointerSource mouse;
    EXPECT_EQ(mouse.PointerCount(), 0);  // no input system yet
    // The first call to Current brings the input system into being, which is why the count is
    // checked on both sides of it.
    InputSystem& input = InputSystem::Current();
    EXPECT_EQ(mouse.PointerCount(), 1);
    // From here the frames read the pointer from the input layer, so the fixture's scripted
    // pointer plays no part in the click.
    events().SetPointerSource(&mouse);

    Canvas& canvas = MakeCanvas("canvas");
    auto* button = Box("button", canvas.Rect(), {0, 0}, {100, 100}).GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    input.Play(InputScript::Parse(R"({"frame": 1, "type": "down", "x": 40, "y": 60}
{"frame": 2, "type": "up", "x": 40, "y": 60})"));
    // The script presses in frame 1 and releases in frame 2; three frames cover both.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
TEST_F(EventSystemTest, ACameraRaycasterLetsThePointerSeeCollidersBelowTheUi) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    GameObject* body = GameObject::Create("body");
    body->AddComponent<BoxCollider>()->SetSize({50, 50, 1});
    // The body stays at the origin, straight ahead of the camera, so it appears at the centre
    // whatever the screen size.
    const Vector2 centre(static_cast<float>(DeviceFacts::ScreenWidth()) / 2,
                         static_cast<float>(DeviceFacts::ScreenHeight()) / 2);
    pointer.MoveTo(centre);
    Frame();
    EXPECT_EQ(events().GetPointerData(0)->PointerEnter.Get(), nullptr);  // colliders unseen without one
    cameraObject->AddComponent<ColliderRaycaster>();
    // The pointer has not moved since the last frame: what it hovers is worked out anew each
    // frame, so the new raycaster takes effect at once.
    Frame();
    EXPECT_EQ(events().GetPointerData(0)->PointerEnter.Get(), body);
    // A collider can be entered, yet it does not count as the pointer being over the UI.
    EXPECT_FALSE(events().IsPointerOverGameObject());
    Canvas& canvas = MakeCanvas("canvas");
    // Centred on the resting pointer, and in front of the collider because UI hits come before
    // those of the camera's raycaster.
    Image& cover = Box("cover", canvas.Rect(), centre - Vector2(20, 20), {40, 40});
    Frame();
    EXPECT_EQ(events().GetPointerData(0)->PointerEnter.Get(), &cover.GetGameObject());
}

}  // namespace engine

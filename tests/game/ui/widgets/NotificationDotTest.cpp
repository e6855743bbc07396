/*
 * Builds notification dots from JSON templates and checks that the dot object and its title show
 * the state of the badge behind them. A test makes a dot, changes the badge through the controller
 * or the badge itself, and looks at the dot's child object. Bound dots listen to the badge's
 * OnChange, so the tests also cover the end of that link: a destroyed dot must leave the handler
 * list, even in the middle of a change or after the event bus is gone.
 */
#include "game/ui/widgets/NotificationDot.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/ui/widgets/NotificationBooleanList.h"
#include "game/ui/widgets/NotificationController.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// A dot of `type` bound to badge `key` (a NotificationType number), with its dot object and title.
std::string DotTemplate(const std::string& type, int key, bool active = true) {
    // The component refers to objects by id: 10 is the Dot child and 12 the Text on it. Dot is the
    // only child of Button, which DotOf relies on when it takes the first child.
    return R"({"objects": [
        {"id": 1, "name": "Button", "active": )" +
           std::string(active ? "true" : "false") + R"(, "components": [
            {"type": ")" +
           type + R"(", "id": 2, "fields": {"_dot": {"$ref": 10}, "_title": {"$ref": 12}, "_key": )" +
           std::to_string(key) + R"(}}]},
        {"id": 10, "name": "Dot", "parent": 1, "components": [{"type": "RectTransform", "id": 11}, {"type": "Text", "id": 12}]}]})";
}

class NotificationDotTest : public ::testing::Test {
protected:
    NotificationDotTest() { game.Launch(); }
    // Mounts are kept by engine::Assets and not by the fixture, so they would otherwise stay for
    // the next test.
    ~NotificationDotTest() override { engine::Assets::ClearMounts(); }

    template <class T>
    T& Make(const std::string& type, NotificationType key, bool active = true) {
        // A second Make in the same test mounts at the same path and needs its own template to be
        // the one instantiated.
        engine::Assets::Mount("Test/Dot", DotTemplate(type, static_cast<int>(key), active));
        return *engine::Instantiate("Test/Dot")->GetComponent<T>();
    }
    static engine::GameObject& DotOf(const engine::Component& dot) {
        return dot.GetTransform().Children()[0]->GetGameObject();
    }
    static std::string TitleOf(const engine::Component& dot) {
        return DotOf(dot).GetComponent<engine::Text>()->GetText();
    }
    NotificationController& Controller() { return *NotificationController::Find(); }

    ProfileTest::Launcher game;
};

TEST_F(NotificationDotTest, APlainDotStartsHiddenUnlessItsOwnerShowedItFirst) {
    auto& hidden = Make<NotificationDot>("NotificationDot", NotificationType::None);
    EXPECT_FALSE(DotOf(hidden).ActiveSelf());

    // The object starts inactive, which puts off the creation step. Show can then run first, and
    // the step must not hide what it showed.
    auto& shown = Make<NotificationDot>("NotificationDot", NotificationType::None, false);
    shown.Show(true, 3);
    shown.GetGameObject().SetActive(true);  // the creation step runs now
    EXPECT_TRUE(DotOf(shown).ActiveSelf());
    EXPECT_EQ(TitleOf(shown), "3");
    shown.Show(false);
    EXPECT_FALSE(DotOf(shown).ActiveSelf());
    EXPECT_EQ(TitleOf(shown), "");
}

TEST_F(NotificationDotTest, ABoundDotFollowsItsBadgeAlsoWhileInactive) {
    auto& dot = Make<NotificationDotExtended>("NotificationDotExtended", NotificationType::Shop);
    EXPECT_TRUE(DotOf(dot).ActiveSelf()) << "a new badge is not viewed";
    dot.GetGameObject().SetActive(false);
    // The badge changes while the dot is inactive. The change must reach it even so, because
    // nothing refreshes the dot once it is active again.
    Controller().SetView(NotificationType::Shop);
    dot.GetGameObject().SetActive(true);
    EXPECT_FALSE(DotOf(dot).ActiveSelf()) << "hidden without a refresh of its own";
    Controller().Reset(NotificationType::Shop);
    EXPECT_TRUE(DotOf(dot).ActiveSelf());
}

TEST_F(NotificationDotTest, ADestroyedDotLeavesTheBadge) {
    auto& dot = Make<NotificationDotExtended>("NotificationDotExtended", NotificationType::Shop);
    Notification& shop = *Controller().GetNotification(NotificationType::Shop);
    // Counted after the dot was made, so its own handler is included and must be the one missing
    // after the destruction.
    const int listeners = shop.OnChange.ListenerCount();
    engine::DestroyImmediate(&dot.GetGameObject());
    EXPECT_EQ(shop.OnChange.ListenerCount(), listeners - 1);
    // Runs the remaining handlers once; a handler left behind by the dot would be called on a
    // freed object here.
    shop.Reset();
}

// A handler that destroys another dot of the same badge mid-change: the destroyed dot is not
// called on (it is freed).
TEST_F(NotificationDotTest, ADotDestroyedByAnEarlierHandlerOfTheSameChangeIsNotCalled) {
    Notification& shop = *Controller().GetNotification(NotificationType::Shop);
    engine::GameObject* doomed = nullptr;
    // Added before either dot exists, so it runs ahead of their handlers. It clears the pointer so
    // that a later change does not destroy the object twice, and so that the test can see that it
    // ran.
    shop.OnChange.AddListener([&doomed] {
        if (doomed) engine::DestroyImmediate(doomed);
        doomed = nullptr;
    });
    auto& dot = Make<NotificationDotExtended>("NotificationDotExtended", NotificationType::Shop);
    doomed = &dot.GetGameObject();
    // Stands behind the doomed dot in the handler list, so it shows whether the change carries on
    // past the removed entry.
    auto& survivor = Make<NotificationDotExtended>("NotificationDotExtended", NotificationType::Shop);
    Controller().SetView(NotificationType::Shop);
    EXPECT_EQ(doomed, nullptr) << "the first handler ran";
    EXPECT_FALSE(DotOf(survivor).ActiveSelf()) << "the handlers after the freed one still ran";
}

// While the world quits the bus is gone, but the badge is not: a dot destroyed then still
// leaves the badge's list, and the badge's next change calls no freed dot.
TEST_F(NotificationDotTest, ADotDestroyedWithoutTheBusStillLeavesItsBadge) {
    Notification& shop = *Controller().GetNotification(NotificationType::Shop);
    auto& dot = Make<NotificationDotExtended>("NotificationDotExtended", NotificationType::Shop);
    const int listeners = shop.OnChange.ListenerCount();
    // Destroys the object that carries the event manager. The dot's clean-up must then reach the
    // badge without going through the bus.
    engine::DestroyImmediate(&Manager<EventManager>::Instance()->GetGameObject());
    ASSERT_FALSE(Manager<EventManager>::IsExist());
    engine::DestroyImmediate(&dot.GetGameObject());
    EXPECT_EQ(shop.OnChange.ListenerCount(), listeners - 1);
    shop.Reset();
}

TEST_F(NotificationDotTest, AKeyWithoutABadgeDeactivatesTheDot) {
    // The capture has to exist before Make, because the message is logged while the dot is being
    // created.
    engine::LogCapture log;
    auto& dot = Make<NotificationDotExtended>("NotificationDotExtended", NotificationType::None);
    EXPECT_TRUE(log.Contains("Notification None not exist"));
    // The object that carries the component is switched off, not just its Dot child.
    EXPECT_FALSE(dot.GetGameObject().ActiveSelf());
}

TEST_F(NotificationDotTest, AListItemDotShowsUntilItsItemIsListedAndViewed) {
    auto& dot = Make<NotificationDotExtendedBooleanListItem>("NotificationDotExtendedBooleanListItem",
                                                             NotificationType::HeavenNewBuilding);
    EXPECT_TRUE(DotOf(dot).ActiveSelf()) << "no id yet";
    dot.SetId("3");
    EXPECT_TRUE(DotOf(dot).ActiveSelf()) << "an id the list does not hold";
    auto& list =
        dynamic_cast<NotificationBooleanList&>(*Controller().GetNotification(NotificationType::HeavenNewBuilding));
    list.Update("3", true);
    EXPECT_TRUE(DotOf(dot).ActiveSelf()) << "listed as new";
    // The first Update found no item and added it as not viewed, although it was given true. This
    // one finds it listed and stores true, which hides the dot.
    list.Update("3", true);
    EXPECT_FALSE(DotOf(dot).ActiveSelf());
}

}  // namespace

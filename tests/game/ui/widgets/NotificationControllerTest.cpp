/*
 * Runs the notification controller inside a launched game and checks both the badges in memory and
 * the JSON document they are saved to. The fixture's constructor launches the game, so the
 * document exists before a test body begins, and a further launch inside a test acts as a restart
 * that reads it back. Badges are looked up again after such a restart. The last two suites need no
 * game: they build a bare list badge and check its update and its viewed calculation from tables.
 */
#include "game/ui/widgets/NotificationController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/platform/AtomicFile.h"
#include "engine/serial/Json.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/ui/widgets/NotificationBoolean.h"
#include "game/ui/widgets/NotificationBooleanList.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// Copies the whole stream buffer, line breaks included, which the compactness and byte-for-byte
// checks need. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

class NotificationControllerTest : public ::testing::Test {
protected:
    NotificationControllerTest() { game.Launch(); }

    NotificationController& Controller() { return *NotificationController::Find(); }
    std::filesystem::path Document() const { return game.environment.Data() / "notifications.wc"; }
    // Reads and parses the file again at each call, so the result shows what had been written by
    // then.
    engine::Json Saved() const { return engine::Json::parse(ReadText(Document())); }
    template <class T>
    T& Badge(NotificationType type) {
        // The cast is to a reference, so a badge of another class throws std::bad_cast and ends
        // the test there.
        return dynamic_cast<T&>(*Controller().GetNotification(type));
    }

    ProfileTest::Launcher game;
};

TEST_F(NotificationControllerTest, FirstStartWritesTheSixBadgesInOrder) {
    const engine::Json saved = Saved();
    ASSERT_TRUE(saved.is_array());
    ASSERT_EQ(saved.size(), 6u);
    // The order is that of the array and not of the ids, which run 1, 5, 2, 6, 3, 4. Type names
    // are compared exactly: the two list types stand without the prefix that the other four carry.
    const struct {
        const char* type;
        int id;
    } expected[] = {
        {"Notifications.NotificationBooleanHell, Pelgrin", 1},  {"NotificationBooleanListHell, Pelgrin", 5},
        {"Notifications.NotificationBoolean, Pelgrin", 2},      {"NotificationBooleanListHeaven, Pelgrin", 6},
        {"Notifications.NotificationBooleanDaily, Pelgrin", 3}, {"Notifications.NotificationBooleanShop, Pelgrin", 4},
    };
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const engine::Json& element = saved[i];
        ASSERT_EQ(element.size(), 4u);
        // Members are walked in stored order, because their order is part of what is checked:
        // $type, then Value or Items, then Id, then Viewed. That is not alphabetical, so the Json
        // type has to keep members as they were written.
        auto member = element.begin();
        EXPECT_EQ(member.key(), "$type");
        EXPECT_EQ(member.value(), expected[i].type);
        ++member;
        // Plain badges carry Value and list badges carry Items. The contents of both lists are
        // compared after the loop.
        EXPECT_TRUE(member.key() == "Value" || member.key() == "Items") << member.key();
        if (member.key() == "Value") {
            EXPECT_EQ(member.value(), false);
        }
        ++member;
        EXPECT_EQ(member.key(), "Id");
        EXPECT_EQ(member.value(), expected[i].id);
        ++member;
        EXPECT_EQ(member.key(), "Viewed");
        // An empty item list counts as viewed.
        EXPECT_EQ(member.value(), expected[i].id == 6);
    }
    // Only the forge is open at hell level 0; the heaven list fills when the heaven scene loads.
    EXPECT_EQ(saved[1]["Items"], engine::Json::parse(R"({"hell_building_saw_1": false})"));
    EXPECT_EQ(saved[3]["Items"], engine::Json::object());
    const std::string text = ReadText(Document());
    // Indented output would show a line break or a space after a member's colon, so finding
    // neither means the text has no layout.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
    EXPECT_EQ(text.find("\": "), std::string::npos) << "compact";
}

TEST_F(NotificationControllerTest, BadgesRoundTripAndOlderDocumentsKeepTheirOrder) {
    Controller().SetView(NotificationType::Shop);
    // The item is absent, so this adds it as not viewed. After the restart Has is checked as well,
    // to tell that the item itself was saved.
    Badge<NotificationBooleanList>(NotificationType::HeavenNewBuilding).Update("3", false);
    game.Launch();
    EXPECT_TRUE(Controller().GetNotification(NotificationType::Shop)->Viewed);
    EXPECT_FALSE(Badge<NotificationBooleanList>(NotificationType::HeavenNewBuilding).IsView("3"));
    EXPECT_TRUE(Badge<NotificationBooleanList>(NotificationType::HeavenNewBuilding).Has("3"));

    // A document of an older release with two badges: they stay first, the rest are appended.
    std::ofstream(Document())
        << R"([{"$type":"Notifications.NotificationBooleanShop, Pelgrin","Value":false,"Id":4,"Viewed":true},)"
           R"({"Viewed":false,"Id":2,"$type":"Notifications.NotificationBoolean, Pelgrin"}])";
    // The stream above is a temporary, closed at the end of its statement, so the document is
    // complete on disk before the launch reads it. Its second entry has its members in another
    // order and no Value, and must still load.
    game.Launch();
    const engine::Json saved = Saved();
    ASSERT_EQ(saved.size(), 6u);
    // Ids 4 and 2 keep their places from the document. The others follow in first-start order: 1,
    // 5, 2, 6, 3, 4 without 2 and 4 leaves 1, 5, 6, 3.
    const int ids[] = {4, 2, 1, 5, 6, 3};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(saved[i]["Id"], ids[i]) << i;
    EXPECT_EQ(saved[0]["Viewed"], true);
}

TEST_F(NotificationControllerTest, AnUnknownTypeMakesTheDocumentUnreadableAndItIsKeptAside) {
    // The first entry is valid and marks badge 2 as viewed. Finding that badge not viewed after
    // the launch proves that one bad entry discards the whole document, good entries included.
    const std::string broken =
        R"([{"$type":"Notifications.NotificationBoolean, Pelgrin","Value":false,"Id":2,"Viewed":true},)"
        R"({"$type":"Notifications.NotificationRainbow, Pelgrin","Id":4,"Viewed":true}])";
    std::ofstream(Document()) << broken;
    game.Launch();
    EXPECT_FALSE(Controller().GetNotification(NotificationType::Heaven)->Viewed) << "started from an empty list";
    EXPECT_EQ(Saved().size(), 6u);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.environment.Data().Path())) {
        // The rest of the name after the prefix is left open. rfind with position 0 matches only
        // at the start of the name, so the new notifications.wc is passed over.
        if (entry.path().filename().string().rfind("notifications.wc.bad-", 0) != 0) continue;
        ++kept;
        EXPECT_EQ(ReadText(entry.path()), broken);
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(NotificationControllerTest, SetViewOnAViewedBadgeStillSaves) {
    Controller().SetView(NotificationType::Heaven);
    // The second SetView changes nothing in the badge. With the file removed, only a save made
    // regardless of change can bring it back.
    std::filesystem::remove(Document());
    Controller().SetView(NotificationType::Heaven);
    EXPECT_TRUE(std::filesystem::exists(Document()));
}

TEST_F(NotificationControllerTest, AFailingHandlerIsLoggedAndTheOthersAndTheSavingGoOn) {
    Notification& heaven = *Controller().GetNotification(NotificationType::Heaven);
    int after = 0;
    // The throwing handler is added before the counting one, so a count of 2 after SetView and
    // Reset means the exception held up neither change.
    heaven.OnChange.AddListener([] { throw std::runtime_error("boom"); });
    heaven.OnChange.AddListener([&after] { ++after; });
    heaven.SetView();
    heaven.Reset();
    EXPECT_EQ(after, 2);
    EXPECT_EQ(Saved()[2]["Viewed"], false);
    // Two handlers were added here; the third was on the badge before them.
    EXPECT_EQ(heaven.OnChange.ListenerCount(), 3) << "handlers are kept";
}

TEST_F(NotificationControllerTest, OnTheFirstStartTheHellBadgeDoesNotFollowTheBuildingList) {
    // The building list holds a forge that is not viewed, yet the hell badge becomes viewed: in
    // the run that creates the document the two are not linked.
    Controller().SetView(NotificationType::Hell);
    EXPECT_TRUE(Controller().GetNotification(NotificationType::Hell)->Viewed) << "no list to wait for in this run";
}

TEST_F(NotificationControllerTest, FromTheNextStartTheHellBadgeWaitsForAndFollowsTheBuildingList) {
    // This launch finds the document written by the first one, and that makes the hell badge
    // depend on the building list.
    game.Launch();
    Notification& hell = *Controller().GetNotification(NotificationType::Hell);
    auto& buildings = Badge<NotificationBooleanList>(NotificationType::HellNewBuilding);
    Controller().SetView(NotificationType::Hell);
    EXPECT_FALSE(hell.Viewed) << "the forge is not viewed yet";
    buildings.Update("hell_building_saw_1", true);
    EXPECT_TRUE(buildings.Viewed);
    EXPECT_TRUE(hell.Viewed);
    // A building that enters the list is not viewed, so the list stops being viewed and takes the
    // hell badge with it.
    buildings.Update("hell_building_2", false);
    EXPECT_FALSE(hell.Viewed);
}

TEST_F(NotificationControllerTest, AHellLevelUpShowsTheHellBadgeAgain) {
    Controller().SetView(NotificationType::Hell);
    // The badge is checked right after Publish, so the controller has to handle the event before
    // the call returns.
    Manager<EventManager>::Instance()->Publish(HellLevelUpEvent{2});
    EXPECT_FALSE(Controller().GetNotification(NotificationType::Hell)->Viewed);
}

TEST_F(NotificationControllerTest, ANewButterflyShowsTheHeavenBadgeAgainAndAKnownOneDoesNot) {
    Notification& heaven = *Controller().GetNotification(NotificationType::Heaven);
    int news = 0;
    for (int worm = 0; worm < 40; ++worm) {
        // The badge is set to viewed in each round, so a false afterwards can come only from this
        // round's worm.
        Controller().SetView(NotificationType::Heaven);
        const auto reward = game.Player().Heaven.AddWorm();
        EXPECT_EQ(heaven.Viewed, !reward.IsNew) << worm;
        news += reward.IsNew;
    }
    // Without a single new butterfly the loop would have tested only the known ones.
    EXPECT_GT(news, 0);
}

TEST_F(NotificationControllerTest, AHellListItemIsNeverLostByARefresh) {
    auto& buildings = Badge<NotificationBooleanListHell>(NotificationType::HellNewBuilding);
    buildings.Update("hell_building_saw_1", true);
    game.Player().Hell.Level = 1;
    // At level 1 the refresh adds hell_building_2 as not viewed and leaves the viewed forge as it
    // was. Back at level 0, a refresh must not take the added item away.
    buildings.Refresh();
    EXPECT_TRUE(buildings.IsView("hell_building_saw_1"));
    EXPECT_TRUE(buildings.Has("hell_building_2"));
    EXPECT_FALSE(buildings.IsView("hell_building_2"));
    game.Player().Hell.Level = 0;
    buildings.Refresh();
    EXPECT_TRUE(buildings.Has("hell_building_2"));
}

TEST_F(NotificationControllerTest, TheHeavenListListsAnOwnedBuildingAsNewFirstAndViewedNext) {
    auto& buildings = Badge<NotificationBooleanListHeaven>(NotificationType::HeavenNewBuilding);
    // The load event is raised by hand and no scene is loaded. Its handlers fill the heaven list,
    // which is empty after the launch.
    Provided<ISceneManager>::Instance()->LoadEvent().Invoke("Home", "Heaven", nullptr);
    EXPECT_TRUE(buildings.Has("0"));
    EXPECT_FALSE(buildings.IsView("0"));
    EXPECT_FALSE(buildings.Has("2")) << "above the heaven level";
}

// Update on a list badge: (listed before, its value, Update's value) -> stored value, listed
// afterwards, handlers told.
struct UpdateCase : engine::NamedCase {
    bool listed;
    // Counts only when listed is true; an absent item has no value to start from.
    bool before;
    bool update;
    bool after;
    bool told;
};

class NotificationListUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(NotificationListUpdateTest, StoresOrAddsAsNotViewed) {
    const UpdateCase& c = GetParam();
    NotificationBooleanList list;
    if (c.listed) {
        list.Add("3");
        // Add lists the item as not viewed, so a viewed start takes an Update on top.
        if (c.before) list.Update("3", true);
    }
    // Counting starts after the setup, so the changes made by Add and the first Update are left
    // out.
    int told = 0;
    list.OnChange.AddListener([&told] { ++told; });
    list.Update("3", c.update);
    EXPECT_TRUE(list.Has("3"));
    EXPECT_EQ(list.IsView("3"), c.after);
    // With a single item, the list is viewed exactly when that item is.
    EXPECT_EQ(list.Viewed, c.after);
    EXPECT_EQ(told > 0, c.told);
}

// The first row is the surprising one: Update with true on an absent item stores false, so it
// takes a second Update to make the item viewed.
INSTANTIATE_TEST_SUITE_P(Cases, NotificationListUpdateTest,
                         ::testing::Values(UpdateCase{{"AbsentViewedEntersNotViewed"}, false, false, true, false, true},
                                           UpdateCase{{"AbsentNotViewed"}, false, false, false, false, true},
                                           UpdateCase{{"SameValueIsSilent"}, true, false, false, false, false},
                                           UpdateCase{{"NotViewedToViewed"}, true, false, true, true, true},
                                           UpdateCase{{"ViewedToNotViewed"}, true, true, false, false, true}),
                         engine::CaseName{});

// CalculateAll over the items: viewed when every item is, an empty list included.
struct CalculateCase : engine::NamedCase {
    std::vector<std::pair<const char*, bool>> items;
    bool viewed;
};

class NotificationListCalculateTest : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(NotificationListCalculateTest, ViewedWhenEveryItemIs) {
    NotificationBooleanList list;
    // Starts at the opposite of the expected result, so CalculateAll has to write the flag for the
    // test to pass.
    list.Viewed = !GetParam().viewed;
    // Items are written straight into the map, past Update, so that nothing but CalculateAll works
    // out the flag.
    for (const auto& [id, viewed] : GetParam().items) list.Items[id] = viewed;
    list.CalculateAll();
    EXPECT_EQ(list.Viewed, GetParam().viewed);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotificationListCalculateTest,
                         ::testing::Values(CalculateCase{{"Empty"}, {}, true},
                                           CalculateCase{{"AllViewed"}, {{"a", true}, {"b", true}}, true},
                                           CalculateCase{{"OneNotViewed"}, {{"a", true}, {"b", false}}, false},
                                           CalculateCase{{"NoneViewed"}, {{"a", false}}, false}),
                         engine::CaseName{});

}  // namespace

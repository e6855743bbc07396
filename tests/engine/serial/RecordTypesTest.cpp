/*
 * Checks that pointers to a base record are saved and loaded with their real type, by way of a
 * "$type" member and a registry of names. Two Reward types are registered during static
 * initialisation, before the tests run, and Chest holds them through shared and unique pointers.
 * The tests cover the round trip, names that cannot be turned into a Reward, refused
 * registrations, and writing an object whose type was not registered.
 */
#include "engine/serial/RecordTypes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "tests/support/CaseName.h"

namespace engine {
namespace {

struct Reward {
    // A virtual member makes the type polymorphic, which typeid and dynamic_cast need to see the
    // real type behind a Reward pointer. It also lets the pointer owners in Chest delete derived
    // objects correctly.
    virtual ~Reward() = default;
    int Count = 0;
    // A member template cannot be virtual, so a call through a Reward pointer would visit Count
    // alone. The registry supplies the link to the derived type's own Fields.
    template <class V>
    void Fields(V& v) {
        v("Count", Count);
    }
};

struct GoldReward : Reward {
    bool Doubled = false;
    template <class V>
    void Fields(V& v) {
        // The base fields are visited first, so Count stands before the derived type's members in
        // the text. Without this call Count would be neither written nor read.
        Reward::Fields(v);
        v("Doubled", Doubled);
    }
};

struct SkinReward : Reward {
    std::string SkinId;
    template <class V>
    void Fields(V& v) {
        Reward::Fields(v);
        v("SkinId", SkinId);
    }
};

// Registered, but not as a Reward.
struct Unrelated {
    virtual ~Unrelated() = default;
    template <class V>
    void Fields(V&) {}
};

// Registration as it is done in a type's own .cpp: a static initialiser.
const bool registered = RecordTypes::Register<GoldReward, Reward>("GoldReward") &&
                        RecordTypes::Register<SkinReward, Reward>("SkinReward") &&
                        RecordTypes::Register<Unrelated, Unrelated>("Unrelated");

struct Chest {
    std::vector<std::shared_ptr<Reward>> Rewards;
    std::unique_ptr<Reward> Bonus;
    template <class V>
    void Fields(V& v) {
        v("Rewards", Rewards);
        v("Bonus", Bonus);
    }
};

TEST(RecordTypes, PointersRoundTripWithTheirDynamicType) {
    // The && chain turns false at the first refused registration, so this one flag vouches for all
    // three types.
    ASSERT_TRUE(registered);
    Chest chest;
    auto gold = std::make_shared<GoldReward>();
    gold->Count = 100;
    gold->Doubled = true;
    auto skin = std::make_shared<SkinReward>();
    skin->Count = 1;
    skin->SkinId = "skin_apple";
    // The null in the middle must keep its place as a null element, so that the skin stays at
    // index 2 after reading.
    chest.Rewards = {gold, nullptr, skin};
    chest.Bonus = std::make_unique<GoldReward>();

    const std::string text = ToJsonText(chest);
    EXPECT_EQ(text, R"({"Rewards":[{"$type":"GoldReward","Count":100,"Doubled":true},null,)"
                    R"({"$type":"SkinReward","Count":1,"SkinId":"skin_apple"}],)"
                    R"("Bonus":{"$type":"GoldReward","Count":0,"Doubled":false}})");

    LogCapture capture;
    Chest read;
    ASSERT_TRUE(FromJsonText(text, read, "chest.json"));
    EXPECT_TRUE(capture.Lines().empty());
    ASSERT_EQ(read.Rewards.size(), 3u);
    // The cast succeeds if the reader built a GoldReward; a plain Reward filled from the same text
    // would give null here.
    const auto* readGold = dynamic_cast<GoldReward*>(read.Rewards[0].get());
    ASSERT_NE(readGold, nullptr);
    EXPECT_EQ(readGold->Count, 100);
    EXPECT_TRUE(readGold->Doubled);
    EXPECT_EQ(read.Rewards[1], nullptr);
    const auto* readSkin = dynamic_cast<SkinReward*>(read.Rewards[2].get());
    ASSERT_NE(readSkin, nullptr);
    EXPECT_EQ(readSkin->SkinId, "skin_apple");
    EXPECT_NE(dynamic_cast<GoldReward*>(read.Bonus.get()), nullptr);
    EXPECT_EQ(ToJsonText(read), text);
}

struct BadType {
    const char* Name;
    const char* Text;
    const char* Expected;
};

class RecordTypesBadType : public testing::TestWithParam<BadType> {};

// Bonus starts null in a new Chest and must stay so: no plain Reward may be put there as a
// substitute when the type is not usable.
TEST_P(RecordTypesBadType, LeavesThePointerNullWithOneError) {
    LogCapture capture;
    Chest read;
    EXPECT_FALSE(FromJsonText(GetParam().Text, read, "Worm/Data/Chest.json"));
    EXPECT_EQ(read.Bonus, nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, GetParam().Expected), 1) << capture.Lines().front().Text;
}

// Unrelated is a registered name, but its base is itself, so a lookup on behalf of Reward must
// miss it. A "$type" of 5 gets the same message as a missing one, while a value that is no object
// at all gets its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordTypesBadType,
    testing::Values(BadType{"Unregistered", R"({"Bonus":{"$type":"Hexagon","Count":1}})",
                            "Worm/Data/Chest.json: field 'Bonus' has \"$type\" 'Hexagon', which is no "
                            "registered engine::(anonymous namespace)::Reward"},
                    BadType{"NotDerived", R"({"Bonus":{"$type":"Unrelated"}})", "'Unrelated', which is no"},
                    BadType{"Missing", R"({"Bonus":{"Count":1}})", "field 'Bonus' needs a \"$type\""},
                    BadType{"NotText", R"({"Bonus":{"$type":5}})", "field 'Bonus' needs a \"$type\""},
                    BadType{"NotObject", R"({"Bonus":"GoldReward"})",
                            "field 'Bonus' expects an object with \"$type\", or null"}),
    CaseName());

TEST(RecordTypes, RefusesATakenNameOrType) {
    LogCapture capture;
    // The first call offers a name that is in use; the second offers a free name for a type that
    // already has one. Both must be refused, which keeps names and types paired one to one.
    EXPECT_FALSE((RecordTypes::Register<SkinReward, Reward>("GoldReward")));
    EXPECT_FALSE((RecordTypes::Register<GoldReward, Reward>("OtherGold")));
    EXPECT_EQ(capture.Count(LogLevel::Error, "is already registered"), 2);
    // A refused call must leave no trace: the new name stays unknown and the old name still leads
    // to its first type.
    EXPECT_EQ(RecordTypes::Find(typeid(Reward), "OtherGold"), nullptr);
    EXPECT_EQ(RecordTypes::Find(typeid(Reward), "GoldReward")->Type, typeid(GoldReward));
}

TEST(RecordTypes, UnregisteredDynamicTypeIsWrittenAsNullWithAnError) {
    // Inherits Fields from Reward and so could be visited, but its typeid is its own and has no
    // registered name to write as "$type".
    struct LocalReward : Reward {};
    Chest chest;
    chest.Bonus = std::make_unique<LocalReward>();
    LogCapture capture;
    EXPECT_EQ(ToJsonText(chest), R"({"Rewards":[],"Bonus":null})");
    EXPECT_EQ(capture.Count(LogLevel::Error, "field 'Bonus' holds type"), 1);
}

}  // namespace
}  // namespace engine

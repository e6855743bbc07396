/*
 * Checks the general helpers: JSON and Base64 text, rounding, random picks, rotations about z,
 * object hierarchies and file listing. Most cases stand alone, feeding a helper plain values and
 * comparing the result. Those that touch objects first create a local world, which has to outlive
 * them, and the random test seeds the engine's shared generator to get a known sequence. The small
 * types at the top give the JSON helpers a base class pointer to carry through text and back.
 */
#include "game/core/utils/Utils.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/serial/RecordTypes.h"
#include "tests/support/TempFolder.h"

namespace {

struct Shape {
    // Makes the type polymorphic, which the dynamic_cast in the round trip test needs.
    virtual ~Shape() = default;
    int Size = 0;
    template <class V>
    void Fields(V& v) {
        v("Size", Size);
    }
};
struct Circle : Shape {
    float Radius = 0;
    template <class V>
    void Fields(V& v) {
        // The base fields are visited first, which is why Size comes before Radius in the expected
        // text.
        Shape::Fields(v);
        v("Radius", Radius);
    }
};
struct Drawing {
    std::string Title;
    std::shared_ptr<Shape> Main;
    template <class V>
    void Fields(V& v) {
        v("Title", Title);
        v("Main", Main);
    }
};
// Ties the name written as $type to Circle as a kind of Shape. It runs during static
// initialisation, so the name is known before the first test reads or writes it.
const bool registered = engine::RecordTypes::Register<Circle, Shape>("UtilsTest.Circle");

TEST(UtilsJson, PolymorphicMembersRoundTripWithTheirTypeName) {
    Drawing drawing{"sketch", std::make_shared<Circle>()};
    static_cast<Circle&>(*drawing.Main).Radius = 1.5f;
    const std::string text = Utils::ToJson(drawing);
    EXPECT_EQ(text, R"({"Title":"sketch","Main":{"$type":"UtilsTest.Circle","Size":0,"Radius":1.5}})");
    const Drawing copy = Utils::Copy(drawing);
    // Main is declared as a Shape, so finding a Circle here shows that the copy kept the concrete
    // type and did not fall back to the base.
    ASSERT_NE(dynamic_cast<Circle*>(copy.Main.get()), nullptr);
    EXPECT_FLOAT_EQ(static_cast<Circle&>(*copy.Main).Radius, 1.5f);
    // A null pointer has no concrete type to name, so no $type may appear in the text.
    EXPECT_EQ(Utils::ToJson(Drawing{"plain", nullptr}).find("$type"), std::string::npos);
}

TEST(UtilsJson, BadTextWrongShapesAndUnknownTypeNamesThrow) {
    // In turn: an object that is not closed, a number where a string belongs, a type name that was
    // not registered, and a boolean read as an int.
    EXPECT_THROW(Utils::FromJson<Drawing>("{"), std::runtime_error);
    EXPECT_THROW(Utils::FromJson<Drawing>(R"({"Title": 3})"), std::runtime_error);
    EXPECT_THROW(Utils::FromJson<Drawing>(R"({"Main": {"$type": "std::filesystem::path"}})"), std::runtime_error);
    EXPECT_THROW(Utils::FromJson<int>("true"), std::runtime_error);
}

TEST(UtilsBase64, EncodesAndDecodesTheStandardAlphabet) {
    // Three bytes become four characters and a shorter last group is padded. "f" is 01100110,
    // split into 011001 (25, Z) and 10 filled up to 100000 (32, g), hence "Zg==". The last case
    // has five bytes for three letters, which shows that bytes are encoded and not characters.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"{\"a\":1}", "eyJhIjoxfQ=="},
                                                         {"\xc3\xa9t\xc3\xa9", "w6l0w6k="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Utils::Base64Encode(plain), encoded);
        EXPECT_EQ(Utils::Base64Decode(encoded), plain);
    }
    // In turn: a length that is no multiple of four, a lone character that holds less than one
    // byte, a character outside the alphabet, padding at the front, and padding in the middle.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg=="})
        EXPECT_THROW(Utils::Base64Decode(bad), std::invalid_argument) << bad;
}

TEST(UtilsRoundToHalf, TiesOfTheDoubledValueGoToEven) {
    // The value is doubled, rounded to a whole number and halved. 1.25 gives 2.5, a tie that goes
    // to the even 2, hence 1.0; 1.75 gives 3.5, which goes to 4, hence 2.0; 0.3 gives 0.6, which
    // is no tie, hence 0.5.
    const std::pair<double, double> cases[] = {{1.25, 1.0}, {1.75, 2.0},   {0.3, 0.5},   {0.25, 0.0},
                                               {0.75, 1.0}, {-0.25, -0.0}, {-0.75, -1.0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Utils::RoundToHalf(value, 3), rounded) << value;
    // Negative zero compares equal to zero, so the loop above cannot see the sign and it is
    // checked here.
    EXPECT_TRUE(std::signbit(Utils::RoundToHalf(-0.25)));
}

TEST(UtilsRandom, DefaultsAndShufflesDrawNothingForTinyLists) {
    engine::Random::Seed(7);
    // Learns the first number that follows seed 7. The generator is seeded again afterwards, so
    // the calls under test start from the same place.
    const std::uint32_t next = [] {
        engine::Random::Seed(7);
        return engine::Random::NextUInt();
    }();
    engine::Random::Seed(7);
    const std::vector<int> empty;
    EXPECT_EQ(Utils::DefaultRandomElement<int>(nullptr, 9), 9);
    EXPECT_EQ(Utils::DefaultRandomElement(&empty, 9), 9);
    std::vector<int> one{4};
    Utils::ShuffleList(one);
    // Had one of the three calls drawn a number, this would be the second of the sequence and
    // differ from next.
    EXPECT_EQ(engine::Random::NextUInt(), next);  // the engine's sequence is untouched

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::ShuffleList(many);
    // Sorting removes the dependence on the order drawn: what is checked is that no element was
    // lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int i = 0; i < 50; ++i) {
        const int picked = Utils::RandomElement(std::vector<int>{3, 5});
        EXPECT_TRUE(picked == 3 || picked == 5);
    }
}

TEST(UtilsRotations, TheUpAxisTurnsTowardThePoint) {
    engine::World world;
    engine::Transform& t = engine::GameObject::Create("t")->GetTransform();
    Utils::RotateZ(t, {3, 0, 0});
    // Up starts as +y, so facing +x means a turn of -90 degrees about z.
    EXPECT_NEAR((t.Up() - engine::Vector3(1, 0, 0)).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(Utils::RotateZVec({0, 0, 0}, {-1, 0, 0}).z, 90.0f, 1e-4f);
    EXPECT_NEAR(Utils::RotateZVec({0, 0, 0}, {1, 0, 0}).z, 270.0f, 1e-4f);  // -90 brought into [0, 360)
    Utils::RotateReverseZ(t, {3, 0, 0});
    EXPECT_NEAR((t.Up() - engine::Vector3(-1, 0, 0)).Magnitude(), 0, 1e-5f);

    // Back to up along +y, so that the target on -x is exactly 90 degrees away.
    t.SetRotation(engine::Quaternion::Identity());
    Utils::RotateZSmooth(t, {-1, 0, 0}, 30);  // 90 degrees away: turns 30
    EXPECT_NEAR(engine::Quaternion::Angle(t.Rotation(), engine::Quaternion::Identity()), 30.0f, 1e-3f);
    // 60 degrees are left and the step allows 1000, so the turn has to stop at the target and not
    // swing past it.
    Utils::RotateZSmooth(t, {-1, 0, 0}, 1000);
    EXPECT_NEAR(engine::Quaternion::Angle(t.Rotation(), engine::Quaternion::Euler(0, 0, 90)), 0.0f, 1e-2f);
}

TEST(UtilsObjects, ClearChildObjectsKeepsExactlyTheListedChildren) {
    engine::World world;
    engine::GameObject* parent = engine::GameObject::Create("parent");
    std::vector<engine::Transform*> children;
    for (const char* name : {"a", "b", "c"})
        children.push_back(&engine::GameObject::Create(name, &parent->GetTransform())->GetTransform());
    const std::vector<engine::Transform*> keep{children[1]};
    Utils::ClearChildObjects(parent->GetTransform(), &keep);
    // The removal is read after a frame has run, whereas the Now variant below is checked at once.
    world.RunFrame(0.01f);
    ASSERT_EQ(parent->GetTransform().ChildCount(), 1);
    EXPECT_EQ(parent->GetTransform().GetChild(0)->GetGameObject().Name(), "b");
    Utils::ClearChildObjectsNow(parent->GetTransform());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST(UtilsObjects, SetLayerToAllReachesInactiveDescendants) {
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* child = engine::GameObject::Create("child", &root->GetTransform());
    // With the child switched off, the grandchild is inactive in the hierarchy too, and the walk
    // must still pass through to it.
    child->SetActive(false);
    engine::GameObject* grandchild = engine::GameObject::Create("grandchild", &child->GetTransform());
    Utils::SetLayerToAll(*root, 5);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(grandchild->Layer(), 5);
}

TEST(UtilsFiles, ListsFileNamesWithoutFolderOrExtension) {
    engine::TempFolder folder;
    std::filesystem::create_directories(folder / "inner");
    // Each stream is a temporary that closes at the end of its line, leaving an empty file on disk
    // before the listing starts.
    std::ofstream(folder / "a.json") << "";
    std::ofstream(folder / "a.txt") << "";
    std::ofstream(folder / "inner" / "b.png") << "";
    auto names = Utils::GetAllFilesInInnerDictionary(folder.Path());
    // Directory iteration has no specified order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // a.json and a.txt both shorten to "a", and the duplicate is kept.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_TRUE(Utils::GetAllFilesInInnerDictionary(folder / "missing").empty());
}

}  // namespace

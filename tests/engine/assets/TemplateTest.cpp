/*
 * Follows a template from mounted JSON text to live objects: building, linking references, waking,
 * then saving or cloning the result. Linker holds the kinds of field involved and can point at
 * another Linker, which shows whether a copy refers to itself or back to its source. Malformed,
 * very deep and self-destroying input is covered too, as is the order of events in a scene load.
 * The fixture drops mounts, cache and scene list after each test, while the TemplateWaking tests
 * make their own World and clear their own mounts.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Journal;

/// A component with every kind of field a template carries.
class Linker : public Behaviour {
public:
    // The starting value matters: the bad input test expects to find 1 when a file's value for
    // this field is refused.
    int _power = 1;
    std::string _label;
    std::vector<Vector3> _points;
    Ref<Linker> _partner;
    Ref<GameObject> _target;
    CallbackList<> _onPing;
    int Pings = 0;
    bool PartnerSeenInAwake = false;

    // The names given here are the keys under "fields" in the templates. Pings and
    // PartnerSeenInAwake are not visited, as they are observations for the tests and not template
    // data.
    template <class V>
    void Fields(V& v) {
        v("_power", _power);
        v("_label", _label);
        v("_points", _points);
        v("_partner", _partner);
        v("_target", _target);
        v("_onPing", _onPing);
    }
    // Records whether the reference was already linked when Awake ran. A builder that woke objects
    // before resolving references would leave this false.
    void Awake() override { PartnerSeenInAwake = static_cast<bool>(_partner); }
    void Ping() { ++Pings; }
};

const bool registered = [] {
    // The name "Ping" is what a saved binding gives as its "operation", so the template can call
    // the method without any listener added in code.
    ComponentTypes::Register<Linker>("TestLinker").Op("Ping", &Linker::Ping);
    ComponentTypes::Register<testing::Recorder>("TestRecorder");
    return true;
}();

// Objects and components share one set of ids: 1 and 3 are objects, 2 and 4 are components.
// Component 2 refers forward to 3 and 4, so references can be resolved only once everything has
// been made. Parent 0 marks a root.
constexpr const char* PairTemplate = R"({"objects": [
  {"id": 1, "name": "Pair", "parent": 0, "active": true, "layer": 3, "tag": "Player",
   "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"type": "TestLinker", "id": 2, "fields": {
      "_power": 7, "_label": "left", "_points": [[1, 0, 0], [0, 1, 0]],
      "_partner": {"$ref": 4}, "_target": {"$ref": 3},
      "_onPing": {"bindings": [{"target": {"$ref": 4}, "operation": "Ping", "argument": null}]}}}]},
  {"id": 3, "name": "Child", "parent": 1, "active": false,
   "components": [{"type": "TestLinker", "id": 4, "fields": {"_power": 9, "_partner": {"$ref": 2}}}]}
]})";

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        Journal().clear();
        Assets::Mount("Test/Pair", PairTemplate);
    }
    // The scene list is reread last, with the mounts gone, because one test here mounts a list of
    // its own.
    ~TemplateTest() override {
        Assets::ClearMounts();
        Assets::ClearCache();
        Scenes::ReloadList();
    }
    World world;
};

TEST_F(TemplateTest, InstantiateBuildsFieldsReferencesAndPoseBeforeAwake) {
    GameObject* pair = Instantiate("Test/Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->Name(), "Pair(Clone)");
    EXPECT_EQ(pair->Layer(), 3);
    EXPECT_TRUE(pair->CompareTag("Player"));
    EXPECT_FLOAT_EQ(pair->GetTransform().Position().y, 2.0f);
    auto* left = pair->GetComponent<Linker>();
    ASSERT_EQ(pair->GetTransform().ChildCount(), 1);
    GameObject& child = pair->GetTransform().GetChild(0)->GetGameObject();
    auto* right = child.GetComponent<Linker>();
    EXPECT_EQ(left->_power, 7);
    EXPECT_EQ(left->_points.size(), 2u);
    EXPECT_EQ(left->_partner.Get(), right);
    EXPECT_EQ(right->_partner.Get(), left);
    EXPECT_EQ(left->_target.Get(), &child);
    EXPECT_TRUE(left->PartnerSeenInAwake);
    // Only the parent wakes during this test; the child is built and linked but stays inactive.
    EXPECT_FALSE(child.ActiveSelf());
    // The binding came from the template's reference to component 4, and it reaches that component
    // although its object is inactive.
    left->_onPing.Invoke();
    EXPECT_EQ(right->Pings, 1);
}

TEST_F(TemplateTest, SaveThenBuildGivesTheSameFieldsAndInternalReferences) {
    GameObject* pair = Instantiate("Test/Pair");
    const Json saved = SaveObjects({pair});
    BuiltObjects again = BuildObjects(saved, "saved");
    ASSERT_EQ(again.Roots.size(), 1u);
    // Comparing whole dumps covers every saved field at once. It also needs saving to give out ids
    // in the same way for both copies.
    EXPECT_EQ(SaveObjects({again.Roots[0]}).dump(), saved.dump());
    auto* left = again.Roots[0]->GetComponent<Linker>();
    auto* right = again.Roots[0]->GetTransform().GetChild(0)->GetGameObject().GetComponent<Linker>();
    EXPECT_EQ(left->_partner.Get(), right);
    // The rebuilt pair must be linked to its own child, not to the child of the pair it was saved
    // from.
    EXPECT_NE(left->_partner.Get(), pair->GetComponent<Linker>()->_partner.Get());
}

TEST_F(TemplateTest, CloneRemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* pair = Instantiate("Test/Pair");
    auto* original = pair->GetComponent<Linker>();
    // The template pointed _target at the pair's own child. Now it points at an object that is not
    // being copied, so the clone must keep it as it is, while _partner still points inside and
    // must move to the copied child.
    original->_target = Ref<GameObject>(outside);
    original->_power = 42;

    // Copies the whole object that owns the component, children included, and returns the matching
    // component on the copy.
    Linker* copy = InstantiateComponent(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->_power, 42);
    EXPECT_EQ(copy->_target.Get(), outside);
    auto* copiedChild = copy->GetGameObject().GetTransform().GetChild(0)->GetGameObject().GetComponent<Linker>();
    EXPECT_EQ(copy->_partner.Get(), copiedChild);
    EXPECT_EQ(copiedChild->_partner.Get(), copy);
}

// A path with no template throws, unlike an unknown scene name, for which LoadSceneAsync returns
// null.
TEST_F(TemplateTest, MissingTemplateIsAnErrorToTheCaller) {
    LogCapture log;
    EXPECT_THROW(Instantiate("Test/Nothing"), std::runtime_error);
    EXPECT_FALSE(Assets::Exists("Test/Nothing"));
}

struct BadInput {
    const char* Name;
    const char* Text;
    const char* Expected;  // part of the one error
    // How many root objects are still built in spite of the error.
    size_t Roots;
};

TEST_F(TemplateTest, BadFilesLoadWhatTheyCanWithOneClearError) {
    // The first two texts yield no objects; the others lose only the faulty part and keep their
    // object. In the cycle case A and B name each other as parent. One of those links is given up,
    // so a single root remains with the other object beneath it.
    const BadInput cases[] = {
        {"not json", "{\"objects\": [", "Test/Bad", 0},
        {"wrong shape", "[1, 2]", "\"objects\" list", 0},
        {"wrong field type",
         R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestLinker", "id": 2, "fields": {"_power": "x", "_label": "kept"}}]}]})",
         "_power", 1},
        {"unknown component",
         R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "NoSuchThing", "id": 2}, {"type": "TestLinker", "id": 3}]}]})",
         "NoSuchThing", 1},
        {"dangling reference",
         R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestLinker", "id": 2, "fields": {"_partner": {"$ref": 99}}}]}]})",
         "99", 1},
        {"missing parent", R"({"objects": [{"id": 1, "name": "A", "parent": 5}]})", "missing parent", 1},
        {"parent cycle", R"({"objects": [{"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1}]})",
         "cycle", 1},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.Name);
        // Each case mounts different text at the same path, so a cached document from the case
        // before must not be returned.
        Assets::ClearCache();
        Assets::Mount("Test/Bad", bad.Text);
        LogCapture log;
        // Text that does not parse gives a null document and there is nothing to build. Text that
        // parses but has the wrong shape or content gets as far as BuildObjects.
        std::shared_ptr<const Json> document = Assets::LoadJson("Test/Bad");
        BuiltObjects built = document ? BuildObjects(*document, "Test/Bad") : BuiltObjects{};
        EXPECT_EQ(built.Roots.size(), bad.Roots);
        // Exactly one error, so a single fault does not set off a string of follow-up messages.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(bad.Expected));
        EXPECT_TRUE(log.Contains("Test/Bad"));
        for (GameObject* root : built.Roots) {
            if (auto* linker = root->GetComponent<Linker>()) {
                // A value of the wrong type, "x", leaves _power at its default of 1, and a
                // reference to the absent id 99 leaves _partner empty.
                EXPECT_EQ(linker->_power, 1);
                EXPECT_FALSE(linker->_partner);
            }
            DestroyImmediate(root);
        }
        EXPECT_EQ(world.ObjectCount(), 0u);  // every object built hangs under a root
    }
}

TEST_F(TemplateTest, ATransformTypeListedAfterTheTransformTakesItsPlaceAndItsId) {
    const Json document = Json::parse(R"({"objects": [{"id": 1, "name": "Panel", "components": [
        {"type": "Transform", "id": 2},
        {"type": "RectTransform", "id": 3, "fields": {"_sizeDelta": [40, 30]}},
        {"type": "TestLinker", "id": 4}]}]})");
    BuiltObjects built = BuildObjects(document, "Test/Panel");
    ASSERT_EQ(built.Roots.size(), 1u);
    auto* rect = dynamic_cast<RectTransform*>(&built.Roots[0]->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), Vector2(40, 30));
    // Both ids lead to the one transform the object ends up with, so a reference written against
    // the replaced entry, id 2, still finds a live component.
    EXPECT_EQ(built.ById.at(2), rect);
    EXPECT_EQ(built.ById.at(3), rect);
}

TEST_F(TemplateTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // The brackets balance, so the text is well formed and depth is the only reason to refuse it.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    Assets::Mount("Test/Deep", deep);
    LogCapture log;
    EXPECT_EQ(Assets::LoadJson("Test/Deep"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TemplateTest, AHundredThousandObjectsNestedInOneChainBuildWakeAndCopy) {
    // Linked by parent ids, a chain that deep is a flat list: it builds in linear time and
    // wakes, saves and copies without recursion.
    constexpr long long depth = 100'000;
    Json objects = Json::array();
    // The first object gets parent 0 and so becomes the root; each later one hangs under the id
    // before it.
    for (long long id = 1; id <= depth; ++id) objects.push_back({{"id", id}, {"name", "link"}, {"parent", id - 1}});
    // Objects use ids 1 to 100,000, so the component takes 100,001, the first one free.
    objects.back()["components"] = Json::array({{{"type", "TestRecorder"}, {"id", depth + 1}}});
    BuiltObjects built = BuildObjects(Json{{"objects", std::move(objects)}}, "Test/Chain");
    ASSERT_EQ(built.Roots.size(), 1u);
    auto* deepest = dynamic_cast<testing::Recorder*>(built.ById.at(depth + 1));
    ASSERT_NE(deepest, nullptr);
    // The recorder sits on the last link, so this holds only if activation travelled down the
    // whole chain.
    EXPECT_TRUE(deepest->IsActiveAndEnabled());

    const size_t before = world.ObjectCount();
    ASSERT_NE(Instantiate(*built.Roots[0]), nullptr);
    EXPECT_EQ(world.ObjectCount(), before + static_cast<size_t>(depth));
    // One recorder from the original chain and one from the copy, so the copy also reached the
    // deepest object.
    EXPECT_EQ(FindObjectsOfType<testing::Recorder>().size(), 2u);
}

// Position in the list is the build index: "First" is 0 and "Second" is 1.
constexpr const char* SceneList = R"({"scenes": [{"name": "First", "path": "Test/First"},
                                                  {"name": "Second", "path": "Test/Second"}]})";

TEST_F(TemplateTest, SceneLoadWakesAllThenCompletesThenStartsNextFrame) {
    Assets::Mount("Scenes/scenes", SceneList);
    Assets::Mount("Test/First", R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "TestRecorder"}]}]})");
    Assets::Mount("Test/Second", R"({"objects": [{"id": 1, "name": "b", "components": [{"type": "TestRecorder"}]},
                                                {"id": 2, "name": "c", "components": [{"type": "TestRecorder"}]}]})");
    Scenes::ReloadList();
    ASSERT_TRUE(Scenes::LoadScene("First"));
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<testing::Recorder>();
    // Exempts this object from the unloading of "First"; it must still be found after "Second" has
    // loaded.
    DontDestroyOnLoad(keeper);
    world.RunFrame(0.01f);
    EXPECT_EQ(Scenes::ActiveScene().Name, "First");

    std::vector<std::string> changes;
    // Added after "First" has loaded, so only the change to "Second" is recorded.
    int token = Scenes::ActiveSceneChanged().AddListener(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    Journal().clear();
    auto operation = Scenes::LoadSceneAsync(1);
    ASSERT_NE(operation, nullptr);
    operation->OnCompleted([](AsyncOperation&) { Journal().push_back("completed"); });
    // The asynchronous load is still pending when the call returns; the next frame carries it out.
    EXPECT_FALSE(operation->IsDone());
    world.RunFrame(0.01f);
    EXPECT_TRUE(operation->IsDone());
    // Held by reference, so entries added by the second frame below are seen as well.
    const auto& journal = Journal();
    // Gives an entry's position, or the journal's size if the entry is absent, which places a
    // missing entry after all present ones.
    auto at = [&](const std::string& entry) {
        return std::find(journal.begin(), journal.end(), entry) - journal.begin();
    };
    EXPECT_LT(at("a.OnDestroy"), at("b.Awake"));
    EXPECT_LT(at("c.OnEnable"), at("completed"));
    // Position equal to size means "b" has not started yet: the frame that loads a scene wakes its
    // objects but leaves Start to the next frame.
    EXPECT_EQ(at("b.Start"), static_cast<long>(journal.size()));
    world.RunFrame(0.01f);
    EXPECT_LT(at("completed"), at("b.Start"));
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(Scenes::ActiveScene().BuildIndex, 1);
    EXPECT_EQ(changes, (std::vector<std::string>{"First>Second"}));
    // The listener refers to the local changes vector, so it must not outlive this test.
    Scenes::ActiveSceneChanged().RemoveListener(token);

    LogCapture log;
    EXPECT_EQ(Scenes::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Destroys its object while the builder is still waking it, so the builder cannot assume that a
// root it made is still there afterwards.
class SelfRemover : public Behaviour {
public:
    void Awake() override { DestroyImmediate(&GetGameObject()); }
};

/// Notes where its object stands when it wakes.
class PoseWitness : public Behaviour {
public:
    // Static, so the test can read the value without the component; it holds the position seen by
    // whichever witness woke last.
    inline static Vector3 SeenInAwake;
    void Awake() override { SeenInAwake = GetTransform().Position(); }
};

const bool selfRemoverRegistered = (ComponentTypes::Register<SelfRemover>("TestSelfRemover"),
                                    ComponentTypes::Register<PoseWitness>("TestPoseWitness"), true);

TEST(TemplateWaking, ARootThatDestroysItselfWhileWakingGivesNoObject) {
    World world;
    Assets::Mount("Test/Gone", R"({"objects": [{"id": 1, "name": "Gone", "components": [{"type": "TestSelfRemover"}]},
                                              {"id": 2, "name": "Stays"}]})");
    Assets::Mount("Test/Duplicate",
                  R"({"objects": [{"id": 1, "name": "Gone", "components": [{"type": "TestSelfRemover"}]}]})");
    EXPECT_EQ(Instantiate("Test/Duplicate"), nullptr);
    BuiltObjects built = BuildObjects(*Assets::LoadJson("Test/Gone"), "Test/Gone");
    // "Gone" was built first but destroyed itself on waking, so only the surviving root is handed
    // back, with no dangling pointer in the list.
    ASSERT_EQ(built.Roots.size(), 1u);
    EXPECT_EQ(built.Roots[0]->Name(), "Stays");
    Assets::ClearMounts();
}

TEST(TemplateWaking, ARootPlacedUnderAnActiveParentWakesOnlyOncePlaced) {
    World world;
    Assets::Mount("Test/Duplicate",
                  R"({"objects": [{"id": 1, "name": "Gone", "components": [{"type": "TestSelfRemover"}]}]})");
    Assets::Mount("Test/Witness",
                  R"({"objects": [{"id": 1, "name": "Witness", "components": [{"type": "TestPoseWitness"}]}]})");
    // The holder is active, so a new root put under it is able to wake. The tests below check that
    // it has its final place by then.
    GameObject* holder = GameObject::Create("holder");
    holder->GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(Instantiate("Test/Duplicate", &holder->GetTransform()), nullptr);
    // The root that destroyed itself must also be detached, leaving no dead child under the
    // holder.
    EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
    GameObject* witness =
        Instantiate("Test/Witness", Vector3{1, 2, 3}, Quaternion::Identity(), &holder->GetTransform());
    ASSERT_NE(witness, nullptr);
    // The witness saw the position passed to Instantiate, so it was placed before Awake ran and
    // not moved afterwards.
    EXPECT_EQ(PoseWitness::SeenInAwake, (Vector3{1, 2, 3}));
    EXPECT_TRUE(witness->ActiveInHierarchy());
    Assets::ClearMounts();
}

}  // namespace
}  // namespace engine

/*
 * Tests how assets are found, listed, loaded and cached. Each test gets its own root folder on
 * disk, and mounts add or replace assets in memory on top of it. Root, mounts and cache are shared
 * by the whole process, so the fixture puts the root back and clears the mounts after each test.
 * Loading goes from path to text to JSON to a typed record, and the tests check what is shared and
 * what is logged on the way.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/serial/RecordTypes.h"
#include "tests/support/CaseName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ShopData {
    // The defaults differ from the 5 and "Shop" on disk, so a test can tell a field that was read
    // from one that was left alone.
    int Price = 10;
    std::string Title = "untitled";
    template <class V>
    void Fields(V& v) {
        v("Price", Price);
        v("Title", Title);
    }
};

struct OtherView {
    int Price = 0;
    template <class V>
    void Fields(V& v) {
        v("Price", Price);
    }
};

// Abstract, so a load cannot create it directly and has to learn the concrete type from the asset.
struct Preset {
    virtual ~Preset() = default;
    virtual float Length() const = 0;
};

struct ShortPreset : Preset {
    float Seconds = 0.1f;
    float Length() const override { return Seconds; }
    template <class V>
    void Fields(V& v) {
        v("Seconds", Seconds);
    }
};

// Registers during static initialization; the name is the one an asset gives in "$type".
const bool presetRegistered = RecordTypes::Register<ShortPreset, Preset>("AssetsTest.ShortPreset");

// A private root on disk: <temp>/inner is the root, <temp>/outside.json lies beyond it.
class AssetsTest : public testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Assets::Root();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        _folder = fs::temp_directory_path() / ("pelgrin-assets-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        // A real file just beyond the root: if "../outside" were followed, it would be found, so a
        // null result shows a refusal and not a missing file.
        Write("outside.json", R"({"Price": 666})");
        Write("inner/Worm/Data/Shop.json", R"({"Price": 5, "Title": "Shop"})");
        Write("inner/Worm/Data/Audio.json", "{}");
        Write("inner/Worm/Data/Click.wav", "RIFF");
        // One level further down, to show that listing a folder does not descend into its
        // subfolders.
        Write("inner/Worm/Data/Deeper/Hidden.json", "{}");
        Assets::SetRoot(_folder / "inner");
    }
    void TearDown() override {
        Assets::ClearMounts();
        // Later tests in the same process need the root that was set before.
        Assets::SetRoot(_previousRoot);
        fs::remove_all(_folder);
    }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path file = _folder / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path _previousRoot;
    fs::path _folder;
};

TEST_F(AssetsTest, ReadsFilesByPathWithoutExtension) {
    EXPECT_TRUE(Assets::Exists("Worm/Data/Shop"));
    EXPECT_FALSE(Assets::Exists("Worm/Data/Missing"));
    EXPECT_EQ(Assets::ReadText("Worm/Data/Shop"), R"({"Price": 5, "Title": "Shop"})");
    EXPECT_EQ(Assets::ReadText("Worm/Data/Missing"), std::nullopt);
    // FilePath gives the place on disk with the extension added, and nothing when no such file
    // exists.
    EXPECT_EQ(Assets::FilePath("Worm/Data/Click", ".wav"), _folder / "inner/Worm/Data/Click.wav");
    EXPECT_EQ(Assets::FilePath("Worm/Data/Clack", ".wav"), std::nullopt);
}

struct RefusedPath {
    const char* Name;
    std::string Path;
};

// AssetsTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AssetsPathRefusal : public AssetsTest, public testing::WithParamInterface<RefusedPath> {};

TEST_P(AssetsPathRefusal, IsAnErrorAndCountsAsMissing) {
    const std::string& path = GetParam().Path;
    LogCapture capture;
    EXPECT_FALSE(Assets::IsValidPath(path));
    EXPECT_FALSE(Assets::Exists(path));
    EXPECT_EQ(Assets::ReadText(path), std::nullopt);
    EXPECT_EQ(Assets::LoadJson(path), nullptr);
    EXPECT_EQ(Assets::Load<ShopData>(path), nullptr);
    EXPECT_EQ(Assets::FilePath(path, ".json"), std::nullopt);
    // Six calls leave five errors, which fits one for each call except the plain question
    // IsValidPath. The total below is also five, so a refused path is not reported a second time
    // as a missing asset.
    EXPECT_EQ(capture.Count(LogLevel::Error, "Assets: refused the path"), 5);
    EXPECT_EQ(capture.Count(LogLevel::Error), 5);
}

// The length 20 in the last case is 14 characters of path, the zero byte and 5 of ".json". Without
// it the string would end at the zero byte and become the valid path "Worm/Data/Shop". The
// backslash case names an existing file in another notation and is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetsPathRefusal,
    testing::Values(RefusedPath{"ParentAtStart", "../outside"}, RefusedPath{"ParentInside", "Worm/../../outside"},
                    RefusedPath{"AbsoluteTemporary", (fs::temp_directory_path() / "outside").string()},
                    RefusedPath{"AbsoluteSystem", "/etc/passwd"}, RefusedPath{"Backslashes", "Worm\\Data\\Shop"},
                    RefusedPath{"EmptyPart", "Worm//Data/Shop"}, RefusedPath{"TrailingSlash", "Worm/Data/"},
                    RefusedPath{"Empty", ""}, RefusedPath{"CurrentFolder", "./Worm/Data/Shop"},
                    RefusedPath{"NulByte", std::string("Worm/Data/Shop\0.json", 20)}),
    CaseName());

TEST_F(AssetsTest, MountsShadowFilesUntilCleared) {
    Assets::Mount("Worm/Data/Shop", R"({"Price": 7})");
    Assets::Mount("Worm/Data/Mounted", "{}");
    Assets::Mount("Worm/Data/Events", "[]", ".txt");
    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/Shop")->Price, 7);
    EXPECT_TRUE(Assets::Exists("Worm/Data/Mounted"));
    EXPECT_EQ(Assets::ReadText("Worm/Data/Events", ".txt"), "[]");
    // The extension is part of a mount's identity: this one was made as ".txt", while Exists looks
    // for ".json" unless told otherwise.
    EXPECT_FALSE(Assets::Exists("Worm/Data/Events"));

    // A new mount replaces what was loaded from the old text.
    Assets::Mount("Worm/Data/Shop", R"({"Price": 8})");
    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/Shop")->Price, 8);

    Assets::ClearMounts();
    EXPECT_FALSE(Assets::Exists("Worm/Data/Mounted"));
    // The price is 5 again, so clearing the mounts also drops the record loaded from the mounted
    // text.
    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/Shop")->Price, 5);
}

TEST_F(AssetsTest, ListsOneFolderSortedWithMountsAndWithoutExtensions) {
    Assets::Mount("Worm/Data/Banner", "{}");
    Assets::Mount("Worm/Data/Deeper/Mounted", "{}");
    // The mounted Banner is sorted in between the files on disk. Click is left out for its
    // extension, and the entries of Deeper for their folder.
    EXPECT_EQ(Assets::List("Worm/Data"),
              (std::vector<std::string>{"Worm/Data/Audio", "Worm/Data/Banner", "Worm/Data/Shop"}));
    EXPECT_EQ(Assets::List("Worm/Data", ".wav"), std::vector<std::string>{"Worm/Data/Click"});
    EXPECT_EQ(Assets::List("Worm/Data/Deeper"),
              (std::vector<std::string>{"Worm/Data/Deeper/Hidden", "Worm/Data/Deeper/Mounted"}));
    EXPECT_TRUE(Assets::List("Worm/Nothing").empty());
    EXPECT_EQ(Assets::List(""), std::vector<std::string>{});
    LogCapture capture;
    EXPECT_TRUE(Assets::List("..").empty());
    // A refused folder gives an empty list like a missing one, but with an error.
    EXPECT_EQ(capture.Count(LogLevel::Error, "refused"), 1);
}

TEST_F(AssetsTest, LoadSharesOneInstancePerPathAndType) {
    const auto shop = Assets::Load<ShopData>("Worm/Data/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Price, 5);
    EXPECT_EQ(shop->Title, "Shop");
    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/Shop"), shop);
    // The parsed document is shared between loads as well, not just the typed record.
    EXPECT_EQ(Assets::LoadJson("Worm/Data/Shop"), Assets::LoadJson("Worm/Data/Shop"));

    // The same document read as another record type is another instance.
    const auto other = Assets::Load<OtherView>("Worm/Data/Shop");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Price, 5);

    Assets::ClearCache();
    // The old record is still held by shop, so its address cannot be reused and a different
    // pointer proves a new load.
    EXPECT_NE(Assets::Load<ShopData>("Worm/Data/Shop"), shop);
}

TEST_F(AssetsTest, AnAbstractTypeLoadsAsTheRecordTypeItsAssetNames) {
    ASSERT_TRUE(presetRegistered);
    Assets::Mount("Worm/Data/Preset", R"({"$type": "AssetsTest.ShortPreset", "Seconds": 0.4})");
    Assets::Mount("Worm/Data/Untyped", R"({"Seconds": 0.4})");
    LogCapture capture;

    const std::shared_ptr<Preset> preset = Assets::Load<Preset>("Worm/Data/Preset");
    ASSERT_NE(preset, nullptr);
    EXPECT_FLOAT_EQ(preset->Length(), 0.4f);
    // The instance is also shared when it is loaded through its abstract type.
    EXPECT_EQ(Assets::Load<Preset>("Worm/Data/Preset"), preset);
    // Without "$type" there is no concrete type to create, so the load fails even though the field
    // itself would fit.
    EXPECT_EQ(Assets::Load<Preset>("Worm/Data/Untyped"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "needs a \"$type\""), 1);
}

TEST_F(AssetsTest, LoadFailuresAreErrorsAndFieldErrorsKeepDefaults) {
    Assets::Mount("Worm/Data/Broken", R"({"Price": )");
    Assets::Mount("Worm/Data/List", "[1, 2]");
    Assets::Mount("Worm/Data/WrongField", R"({"Price": "cheap", "Title": "Kept"})");
    LogCapture capture;

    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/Missing"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Assets: no data asset 'Worm/Data/Missing'"), 1);
    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/Broken"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Worm/Data/Broken.json: bad JSON"), 1);
    EXPECT_EQ(Assets::Load<ShopData>("Worm/Data/List"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Worm/Data/List.json: expects an object"), 1);

    const auto wrong = Assets::Load<ShopData>("Worm/Data/WrongField");
    ASSERT_NE(wrong, nullptr);
    // A bad field does not fail the whole load: Price keeps its default 10, while Title is still
    // read.
    EXPECT_EQ(wrong->Price, 10);
    EXPECT_EQ(wrong->Title, "Kept");
    EXPECT_EQ(capture.Count(LogLevel::Error, "Worm/Data/WrongField.json: field 'Price' expects an integer"), 1);
    // One error for each of the four bad assets: missing, broken, a list instead of an object, and
    // the wrong field type.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine

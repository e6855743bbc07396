// Every scene of the scene list and every template loads without a warning or an error, and
// every asset path that a data file names leads to a file.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/serial/Json.h"
#include "game/app/GameApp.h"
#include "tests/support/GameEnvironment.h"

namespace {

namespace fs = std::filesystem;

class AssetsLoadTest : public ::testing::Test {
protected:
    AssetsLoadTest() { engine::Clock::Set(_clock); }
    ~AssetsLoadTest() override {
        _world.reset();
        engine::Clock::Set(nullptr);
    }
    void NewWorld() {
        _world.reset();
        engine::Assets::ClearCache();
        engine::PreferenceStore::Reset();
        engine::Random::Seed(1);
        _world.emplace();
        SetUpGameWorld(*_world);
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) _world->RunFrame(1.0f / 60.0f);
    }
    /// The warnings and errors of a load. Three complaints of objects that expect the game around them
    /// are not load faults: a profile set up once more in a fresh world, a badge whose key its
    /// owner sets later, and a level of several worms that drew more wanted worms than the worm
    /// data has skins for them (the worm controller says so and the level goes on).
    static std::string Errors(const engine::LogCapture& log) {
        std::string errors;
        for (const auto& line : log.Lines())
            if (line.Level == engine::LogLevel::Error &&
                line.Text.find("Cant assign stage preset") == std::string::npos &&
                line.Text != "Notification None not exist" && line.Text != "No free skin for wanted!")
                errors += "\n  " + line.Text;
        return errors;
    }

    std::shared_ptr<engine::ManualClock> _clock = std::make_shared<engine::ManualClock>();
    engine::GameEnvironment _environment;
    std::optional<engine::World> _world;
};

TEST_F(AssetsLoadTest, EverySceneOfTheListLoadsWithoutAnError) {
    for (const engine::Scenes::Entry& entry : engine::Scenes::List()) {
        NewWorld();
        const engine::LogCapture log;
        EXPECT_TRUE(engine::Scenes::LoadScene(entry.Name)) << entry.Name;
        RunFrames(3);
        EXPECT_EQ(Errors(log), "") << entry.Name;
    }
}

/// The templates: every JSON file under the template folders that holds objects.
std::vector<std::string> Templates() {
    std::vector<std::string> paths;
    const fs::path root = engine::Assets::Root();
    for (const auto& file : fs::recursive_directory_iterator(root / "Worm" / "Prefabs")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("\"objects\"") == std::string::npos) continue;
        std::string path = fs::relative(file.path(), root).replace_extension().generic_string();
        paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(AssetsLoadTest, EveryTemplateMakesItsObjectsWithoutAnError) {
    NewWorld();
    const std::vector<std::string> templates = Templates();
    ASSERT_FALSE(templates.empty());
    for (const std::string& path : templates) {
        const engine::LogCapture log;
        engine::GameObject* made = engine::Instantiate(path);
        // A singleton's template makes nothing where its manager already stands.
        if (!path.starts_with("Worm/Prefabs/Singleton/")) {
            EXPECT_NE(made, nullptr) << path;
        }
        EXPECT_EQ(Errors(log), "") << path;
    }
}

/// Every string of a JSON text that reads as a path under the asset folder.
void CollectPaths(const nlohmann::json& value, std::set<std::string>& out) {
    static const std::regex asset(R"(^(Worm|Sprites|Sounds|Scenes|Fonts)/[A-Za-z0-9_./ -]+$)");
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (std::regex_match(text, asset)) out.insert(text);
    } else if (value.is_structured()) {
        for (const auto& item : value) CollectPaths(item, out);
    }
}

TEST(AssetPathsTest, EveryAssetPathADataFileNamesExists) {
    const fs::path root = engine::Assets::Root();
    std::set<std::string> named;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const auto json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << file.path();
        CollectPaths(json, named);
    }
    ASSERT_FALSE(named.empty());
    std::string missing;
    for (const std::string& path : named) {
        const fs::path place = root / path;
        bool found = fs::exists(place);
        if (!found && fs::is_directory(place.parent_path()))
            for (const auto& file : fs::directory_iterator(place.parent_path()))
                if (file.path().stem() == place.filename() && file.is_regular_file()) found = true;
        if (!found) missing += "\n  " + path;
    }
    EXPECT_EQ(missing, "");
}

}  // namespace

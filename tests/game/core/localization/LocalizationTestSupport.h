#pragma once

// A world with a small language table mounted in place of the shipped one.

#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/support/GameEnvironment.h"

namespace LocalizationTest {

/// English, Russian and Chinese, each with "greeting", "Title" (stored with capitals) and
/// "lines"; only English has "only_english". `languages` lists the asset paths to offer.
class Table {
public:
    explicit Table(const std::string& languages = R"(["Test/Loc/English", "Test/Loc/Russian", "Test/Loc/Chinese"])") {
        engine::Assets::Mount("Test/Loc/English",
                              Language(10, "Hello", R"(, {"Key": "only_english", "Text": "Fallback"})"));
        engine::Assets::Mount("Test/Loc/Russian", Language(30, "Привет"));
        engine::Assets::Mount("Test/Loc/Chinese", Language(6, "Ni hao"));
        engine::Assets::Mount("Test/Loc/Normal", R"({"_look": 0})");
        engine::Assets::Mount("Test/Loc/Outline", R"({"_look": 1, "_outlineWidth": 3})");
        engine::Assets::Mount("Worm/Data/LocalizationData", R"({"Values": )" + languages + "}");
    }
    ~Table() {
        world.reset();
        engine::Assets::ClearMounts();
    }

    /// A new world whose start-up made the localisation manager (on the device and preference
    /// set up before).
    LocalizationManager& Start() {
        world.reset();
        engine::Assets::ClearCache();
        world.emplace();
        Manager<ProviderManager>::Instance();
        return *Manager<LocalizationManager>::Instance();
    }

    engine::GameEnvironment environment;
    std::optional<engine::World> world;

private:
    static std::string Language(int number, const std::string& greeting, const std::string& more = "") {
        return R"({"_font": "Test/Font)" + std::to_string(number) +
               R"(", "_presetNormal": "Test/Loc/Normal", "_presetOutline": "Test/Loc/Outline", "_language": )" +
               std::to_string(number) + R"(, "_values": [{"Key": "greeting", "Text": ")" + greeting +
               R"("}, {"Key": "Title", "Text": "T)" + std::to_string(number) +
               R"("}, {"Key": "lines", "Text": "one\\ntwo"})" + more + "]}";
    }
};

}  // namespace LocalizationTest

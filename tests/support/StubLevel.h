#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "tests/support/Fixtures.h"

namespace engine {

/// A level scene of no goals and no controllers of its own: a camera, the level master, a
/// background and a light. Tests that need such a level play it in the place of a real one.
inline std::filesystem::path StubLevelFile() { return FixturesDir() / "levels" / "StubLevel.json"; }

/// The script that wins the stub through the skip button's rewarded video.
inline std::filesystem::path StubLevelSkipScript() { return FixturesDir() / "levels" / "StubLevel.skip.input.jsonl"; }

/// Mounts the stub over the scene file of the listed scene `scene`, until the mounts are cleared.
inline void MountStubLevel(const std::string& scene) {
    const int index = Scenes::IndexOf(scene);
    ASSERT_GE(index, 0) << scene << " is not in the scene list";
    std::ifstream file(StubLevelFile());
    ASSERT_TRUE(file) << StubLevelFile();
    std::stringstream text;
    text << file.rdbuf();
    Assets::Mount(Scenes::List()[static_cast<size_t>(index)].Path, text.str());
}

}  // namespace engine

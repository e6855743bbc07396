/*
 * Builds the folder paths from one another, so a change to the root folder reaches all of them.
 * Each value ends in "/", so a file name can be appended directly.
 */
#pragma once

#include <string>

/// Folders of the packaged templates and assets, "/"-separated.
struct Paths {
    inline static const std::string ResourcesFolder = "Worm/";
    // These strings are initialised in the order they are defined, so each must stay below the one
    // it is built from.
    inline static const std::string ResourcesAudio = ResourcesFolder + "Audio/";
    inline static const std::string ResourcesVoiceAudio = ResourcesAudio + "Localized/";
    inline static const std::string ResourcesPrefabs = ResourcesFolder + "Prefabs/";
    inline static const std::string ResourcesPrefabsScenes = ResourcesPrefabs + "Scenes/";
    // Three steps down from the root: "Worm/Prefabs/Scenes/GameScene/".
    inline static const std::string ResourcesPrefabsScenesGameScene = ResourcesPrefabsScenes + "GameScene/";
    inline static const std::string ResourcesPrefabsFruits = ResourcesPrefabs + "Fruits/";
    inline static const std::string ResourcesPrefabsFruitsSkins = ResourcesPrefabsFruits + "Skins/";
    inline static const std::string ResourcesPrefabsWorms = ResourcesPrefabs + "Worms/";
    inline static const std::string ResourcesPrefabsWormsSkins = ResourcesPrefabsWorms + "Skins/";
    inline static const std::string ResourcesWindows = ResourcesPrefabs + "Windows/";
    inline static const std::string ResourceDeveloper = ResourcesPrefabs + "Developer/";
};

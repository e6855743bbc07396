#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "game/core/DataAsset.h"

/// A theme of the scene debugger: a coloured group of scenes.
class Theme {
public:
    Theme() = default;
    /// `scenes` are scene asset paths ("Scenes/Home"); their names are what the buttons load.
    Theme(std::string name, const engine::Color& color, std::vector<std::string> scenes)
        : _name(std::move(name)), _color(color), _scenes(std::move(scenes)) {
        UpdateSceneNames();
    }

    const std::string& Name() const { return _name; }
    const engine::Color& Color() const { return _color; }
    const std::vector<std::string>& Scenes() const { return scenesNames; }
    /// The scene names, the last segment of each scene asset's path.
    void UpdateSceneNames() {
        scenesNames.clear();
        for (const std::string& scene : _scenes) {
            const size_t slash = scene.rfind('/');
            scenesNames.push_back(slash == std::string::npos ? scene : scene.substr(slash + 1));
        }
    }

    template <class V>
    void Fields(V& v) {
        v("_name", _name);
        v("_color", _color);
        v("_scenes", _scenes);
        v("scenesNames", scenesNames);
    }

private:
    std::string _name;
    engine::Color _color = engine::Color::White();
    std::vector<std::string> _scenes;
    std::vector<std::string> scenesNames;
};

/// The scene debugger's themes, in the order its buttons show them.
class SceneList : public DataAsset {
public:
    std::vector<Theme> themes;

    const std::vector<Theme>& Themes() const { return themes; }
    /// The names follow the scene paths when the asset is read.
    void OnLoaded() {
        for (Theme& theme : themes) theme.UpdateSceneNames();
    }

    template <class V>
    void Fields(V& v) {
        v("themes", themes);
    }
};

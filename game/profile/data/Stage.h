#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/data/Level.h"

/// One stage as authored: its levels in play order. Its object name is the name the saved
/// profile stores it under; generated stages are made at run time and named "Stage<n>".
namespace Data {

class Stage : public DataAsset {
public:
    using DataAsset::DataAsset;
    Stage(std::string name, std::vector<std::shared_ptr<Level>> levels)
        : DataAsset(std::move(name)), _levels(std::move(levels)) {}

    const std::vector<std::shared_ptr<Level>>& GetLevels() const { return _levels; }
    void SetLevels(std::vector<std::shared_ptr<Level>> levels) { _levels = std::move(levels); }
    int GetLevelsCount() const { return static_cast<int>(_levels.size()); }

    /// The first level with that scene name, or null.
    Level* GetLevel(std::string_view sceneName) const;
    Level* GetLevelByName(std::string_view sceneName) const { return GetLevel(sceneName); }
    Level* GetLevelByDataName(std::string_view sceneName) const { return GetLevel(sceneName); }
    /// The level at that position, or null.
    Level* GetLevel(int index) const;
    Level* GetLevelIndex(int index) const { return GetLevel(index); }
    /// Position of the first level with that scene name; -1 when none.
    int GetLevelNumber(std::string_view sceneName) const;
    /// Position of that very level; -1 when absent.
    int GetLevelNumber(const Level* level) const;
    bool ContainLevel(std::string_view sceneName) const { return GetLevelNumber(sceneName) >= 0; }
    const std::string& BetterLabel() const { return _betterLabel; }
    /// Generated stages are renamed when the road map is renumbered.
    void Rename(std::string name) { SetName(std::move(name)); }

    template <class V>
    void Fields(V& v) {
        v("_levels", _levels);
        v("_defaultNumber", _defaultNumber);
        v("_betterLabel", _betterLabel);
    }

private:
    std::vector<std::shared_ptr<Level>> _levels;
    int _defaultNumber = 0;
    std::string _betterLabel;
};

}  // namespace Data

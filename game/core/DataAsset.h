#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/assets/Assets.h"

/// Base of the static data assets. An asset's object name is the last segment of its path
/// ("Worm/Data/Levels/Level_1_1" is "Level_1_1"); the saved profile stores stages and levels
/// by that name. Assets made in code are named by their constructor.
class DataAsset {
public:
    DataAsset() = default;
    explicit DataAsset(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// The asset path it was loaded from; empty for an asset made in code.
    const std::string& AssetPath() const { return _assetPath; }

    /// Names an asset loaded from `path`; a named asset keeps its name.
    void Bind(std::string_view path) {
        if (!_assetPath.empty() || !_name.empty()) return;
        _assetPath = std::string(path);
        const size_t slash = _assetPath.rfind('/');
        _name = slash == std::string::npos ? _assetPath : _assetPath.substr(slash + 1);
    }

protected:
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
    std::string _assetPath;
};

template <class T>
concept DataAssetType = std::derived_from<T, DataAsset> && !std::is_polymorphic_v<T>;

/// Loads the data asset at `path` (shared with every other reference to it) and names it; a
/// type with an `OnLoaded()` check runs it once, when the asset is first named. An abstract
/// type is read as the record type the asset's "$type" names.
template <class T>
requires std::derived_from<T, DataAsset> std::shared_ptr<T> LoadDataAsset(std::string_view path) {
    std::shared_ptr<T> asset = engine::Assets::Load<T>(path);
    if (asset && asset->AssetPath().empty() && asset->Name().empty()) {
        asset->Bind(path);
        if constexpr (requires { asset->OnLoaded(); }) asset->OnLoaded();
    }
    return asset;
}

/// A field holding another data asset: its path in the JSON, the loaded asset in memory.
/// null or "" is none; a missing asset is logged by the store and reads as none.
namespace engine {

template <DataAssetType T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr std::string_view Expected = "an asset path";

    static bool Read(const Json& in, std::shared_ptr<T>& value, ReadContext&) {
        if (in.is_null()) value.reset();
        else if (!in.is_string()) return false;
        else if (const auto& path = in.get_ref<const std::string&>(); path.empty()) value.reset();
        else value = LoadDataAsset<T>(path);
        return true;
    }
    static void Write(Json& out, const std::shared_ptr<T>& value, WriteContext&) {
        if (value && !value->AssetPath().empty()) out = value->AssetPath();
        else out = nullptr;
    }
};

}  // namespace engine

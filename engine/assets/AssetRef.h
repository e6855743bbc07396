#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"

namespace engine {

/// A field naming a data asset by path; the asset is loaded on first use and shared.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool IsSet() const { return !_path.empty(); }

    /// The asset, or null when unset, missing or unreadable. A failed load is tried once only,
    /// so asking every frame costs nothing.
    const std::shared_ptr<T>& Get() const {
        if (!_tried && IsSet()) {
            _tried = true;
            _asset = Assets::Load<T>(_path);
        }
        return _asset;
    }

    void SetPath(std::string path) {
        _path = std::move(path);
        _asset.reset();
        _tried = false;
    }

    bool operator==(const AssetRef& other) const { return _path == other._path; }

private:
    std::string _path;
    mutable std::shared_ptr<T> _asset;
    mutable bool _tried = false;
};

/// The asset's path as a string; null or "" is none.
template <class T>
struct FieldCodec<AssetRef<T>> {
    static constexpr std::string_view Expected = "an asset path";

    static bool Read(const Json& in, AssetRef<T>& value, ReadContext&) {
        if (in.is_null()) value.SetPath({});
        else if (in.is_string()) value.SetPath(in.get<std::string>());
        else return false;
        return true;
    }
    static void Write(Json& out, const AssetRef<T>& value, WriteContext&) {
        if (value.IsSet()) out = value.Path();
        else out = nullptr;
    }
};

}  // namespace engine

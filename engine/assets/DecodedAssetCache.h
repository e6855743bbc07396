#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

/// Decoded file assets (sounds, images) by path: each is decoded once and shared, and a path
/// that fails is logged once and not tried again. Safe from any thread; decoding runs unlocked.
template <class T>
class DecodedAssetCache {
public:
    using Decoder = std::function<std::shared_ptr<T>(std::string_view path, std::string& error)>;

    /// `kind` names the asset in the message ("Sound", "Image").
    std::shared_ptr<T> Get(std::string_view path, std::string_view kind, const Decoder& decode) {
        {
            std::lock_guard lock(_lock);
            if (auto it = _decoded.find(path); it != _decoded.end()) return it->second;
            if (_failed.contains(path)) return nullptr;
        }
        std::string error = "not found";
        std::shared_ptr<T> value = decode(path, error);
        std::lock_guard lock(_lock);
        if (!value) {
            if (_failed.emplace(path).second)
                Log::Warning(std::string(kind) + " '" + std::string(path) + "' cannot be loaded: " + error);
            return nullptr;
        }
        return _decoded.emplace(std::string(path), std::move(value)).first->second;
    }

    /// The path `value` was loaded from; empty for one made in code.
    std::string PathOf(const T* value) {
        std::lock_guard lock(_lock);
        for (const auto& [path, decoded] : _decoded)
            if (decoded.get() == value) return path;
        return {};
    }

    void Clear() {
        std::lock_guard lock(_lock);
        _decoded.clear();
        _failed.clear();
    }

    /// The last segment of an asset path ("Sounds/Pop" is "Pop").
    static std::string NameOf(std::string_view path) {
        const auto slash = path.rfind('/');
        return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }

private:
    std::mutex _lock;
    std::map<std::string, std::shared_ptr<T>, std::less<>> _decoded;
    std::set<std::string, std::less<>> _failed;
};

}  // namespace engine

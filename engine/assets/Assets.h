#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/serial/Serial.h"

namespace engine {

/// The asset store. An asset path is a "/"-separated name without extension below the root:
/// "Worm/Prefabs/Windows/WindowShopPrefab" is <root>/Worm/Prefabs/Windows/WindowShopPrefab.json.
/// Paths that could leave the root (absolute, "..", "\", empty segments, NUL) are refused with
/// an error and treated as missing. Safe to call from any thread.
class Assets {
public:
    /// The assets folder next to the executable's folder when there is one, else the source
    /// tree's assets folder.
    static std::filesystem::path Root();
    /// Overrides the root; drops every cached asset.
    static void SetRoot(std::filesystem::path root);

    /// Whether `path` is a safe asset path (no message).
    static bool IsValidPath(std::string_view path);

    static bool Exists(std::string_view path, std::string_view extension = ".json");
    /// The asset's whole text, or nothing when it is missing.
    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension = ".json");
    /// Parsed once and shared; null when missing or not JSON (parse errors are logged).
    static std::shared_ptr<const Json> LoadJson(std::string_view path);
    /// The asset paths directly in `folder` ("" is the root) with that extension, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");
    /// The file behind a non-JSON asset (sounds, images, fonts); nothing when there is none.
    static std::optional<std::filesystem::path> FilePath(std::string_view path, std::string_view extension);

    /// The data asset at `path` read into a new T, shared: every load of one path as one type
    /// gives the same instance. Fields with errors keep their defaults. Null (and an error)
    /// when the asset is missing or not a JSON object. An abstract T is read as the registered
    /// record type its "$type" names (RecordTypes).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadRecord(path, typeid(T), [](const Json& json, ReadContext& ctx) -> std::shared_ptr<void> {
                if constexpr (std::is_abstract_v<T>) {
                    std::shared_ptr<T> record;
                    if (!RecordPointerCodec<std::shared_ptr<T>>::Read(json, record, ctx)) return nullptr;
                    return record;
                } else {
                    auto record = std::make_shared<T>();
                    if (!ReadFields(json, *record, ctx)) return nullptr;
                    return record;
                }
            }));
    }

    /// Makes an asset exist with `text`, in front of any file of that path (tests).
    static void Mount(std::string_view path, std::string text, std::string_view extension = ".json");
    /// Removes every mount, and with them everything cached.
    static void ClearMounts();
    static void ClearCache();

private:
    using RecordFactory = std::shared_ptr<void> (*)(const Json& json, ReadContext& ctx);
    static std::shared_ptr<void> LoadRecord(std::string_view path, std::type_index type, RecordFactory make);
};

}  // namespace engine

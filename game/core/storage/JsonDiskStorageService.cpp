#include "game/core/storage/JsonDiskStorageService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

std::optional<std::filesystem::path> JsonDiskStorageService::PathFor(const std::string& key) const {
    const auto file = engine::DataFolder::FileFor(key + std::string(EncodeFilePrefix));
    if (!file || _subFolder.empty()) return file;
    const auto folder = engine::DataFolder::FileFor(_subFolder);
    if (!folder) return std::nullopt;
    return *folder / file->filename();
}

bool JsonDiskStorageService::IsDataExists(const std::string& key) const {
    const auto path = PathFor(key);
    std::error_code error;
    return path && std::filesystem::exists(*path, error);
}

void JsonDiskStorageService::Remove(const std::string& key) {
    if (const auto path = PathFor(key)) {
        std::error_code error;
        std::filesystem::remove(*path, error);
    }
}

void JsonDiskStorageService::RequireLoadDefault() const {
    throw std::logic_error("not implemented");
}

void JsonDiskStorageService::SaveJson(const std::string& key, const engine::Json& data) {
    const auto path = PathFor(key);
    if (!path) throw std::runtime_error("Cannot save document '" + key + "': not a plain name");
    const std::string text = _formatting == Utils::Formatting::Indented
                                 ? data.dump(2, ' ', false, engine::Json::error_handler_t::replace)
                                 : engine::DumpCompact(data);
    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    if (!engine::WriteFileAtomically(*path, _useEncode ? Utils::Base64Encode(text) : text, _keepBackup))
        throw std::runtime_error("Cannot save document " + path->string());
}

void JsonDiskStorageService::LoadText(const std::string& key, const std::function<void(std::string_view)>& read) {
    const auto path = PathFor(key);
    if (!path) return;
    std::error_code missing;
    if (!std::filesystem::exists(*path, missing)) return;
    const std::optional<std::string> text = engine::ReadFile(*path);
    if (!text) return;
    const std::string name = path->string();
    const auto plain = [&] { read(*text); };
    const auto decoded = [&] { read(Utils::Base64Decode(*text)); };
    try {
        _useEncode ? decoded() : plain();
        return;
    } catch (const std::exception& error) {
        if (_useEncode) engine::Log::Error("Cant read file " + name + " try disable decode ." + error.what());
        else engine::Log::Info("Cant read file " + name + " try enable decode ." + error.what());
    }
    try {
        _useEncode ? plain() : decoded();
        return;
    } catch (const std::exception& error) {
        engine::Log::Error("Cant read file " + name + error.what());
    }
    // Kept aside so that the next save does not bury what might still be recovered by hand.
    if (auto aside = engine::KeepFileAside(*path)) engine::Log::Warning("Kept the unreadable " + name + " as " + aside->string());
}

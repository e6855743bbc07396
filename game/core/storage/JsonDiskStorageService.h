#pragma once

#include <filesystem>
#include <optional>

#include "game/core/storage/IStorageService.h"

/// JSON documents in the data folder, one file per key: "<key>.wc", or "<subFolder>/<key>.wc".
/// Reads documents written with either encoding; writes atomically, so a crash never leaves a
/// torn document. An unreadable document is kept aside rather than overwritten later.
class JsonDiskStorageService : public IStorageService {
public:
    static constexpr std::string_view EncodeFilePrefix = ".wc";

    explicit JsonDiskStorageService(std::string subFolder = {}, Utils::Formatting formatting = Utils::Formatting::None,
                                    bool useEncode = false)
        : _subFolder(std::move(subFolder)), _formatting(formatting), _useEncode(useEncode) {}

    void SetSubFolder(std::string subFolder) { _subFolder = std::move(subFolder); }
    /// From now on each save keeps the document it replaces as "<file>.bak".
    void SetKeepBackup(bool keep) { _keepBackup = keep; }

    void Remove(const std::string& key) override;
    /// Does nothing.
    void Clear() override {}
    bool IsDataExists(const std::string& key) const override;

    /// The document's file; nothing (logged) for a key or sub-folder that would leave the folder.
    std::optional<std::filesystem::path> PathFor(const std::string& key) const;

protected:
    void SaveJson(const std::string& key, const engine::Json& data) override;
    void LoadText(const std::string& key, const std::function<void(std::string_view)>& read) override;
    void RequireLoadDefault() const override;

private:
    std::string _subFolder;
    Utils::Formatting _formatting;
    bool _useEncode;
    bool _keepBackup = false;
};

#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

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
    /// Waits for a background save still pending.
    ~JsonDiskStorageService() override;
    JsonDiskStorageService(const JsonDiskStorageService&) = delete;
    JsonDiskStorageService& operator=(const JsonDiskStorageService&) = delete;

    void SetSubFolder(std::string subFolder) { _subFolder = std::move(subFolder); }
    /// With `keep`, each save makes the document's previous content "<file>.bak" on the way, as
    /// a hard link of it, never a copy, so the backup is always a whole earlier document.
    void SetKeepBackup(bool keep) { _keepBackup = keep; }

    /// Saves `data` on a background thread of the lowest priority, 100 ms from now, as Save
    /// would. The value is taken now, so the caller may change it at once; an earlier background
    /// save that has not begun writing is dropped, and one that has finishes first. A failed
    /// write is logged. Throws std::runtime_error for a key that would leave the data folder.
    template <class T>
    void SaveAsync(const std::string& key, const T& data) {
        SaveJsonAsync(key, engine::ToJson(data));
    }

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
    struct BackgroundSave {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Cancelled = std::make_shared<std::atomic<bool>>(false);
    };
    std::string TextOf(const engine::Json& data) const;
    void SaveJsonAsync(const std::string& key, const engine::Json& data);

    std::string _subFolder;
    Utils::Formatting _formatting;
    bool _useEncode;
    bool _keepBackup = false;
    std::optional<BackgroundSave> _saveThread;
};

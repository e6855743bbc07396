#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "game/core/Controller.h"
#include "game/core/storage/JsonDiskStorageService.h"
#include "game/profile/Player.h"

/// Owns the one current profile: loads it when created (a record left in the preferences by an
/// older version, else the document "profile.wc", else its backup, else a new profile), runs
/// its initialisation and saves it whole on every change unless saving is suspended.
class ProfilerController : public Controller {
public:
    static constexpr std::string_view FileName = "profile";

    /// Null only while loading.
    Core::Profile::Player* CurrentPlayer() const { return _currentPlayer.get(); }
    void SetCurrentPlayer(std::unique_ptr<Core::Profile::Player> player) { _currentPlayer = std::move(player); }

    void Load();
    /// A new profile, saved at once; sound and vibration are switched on.
    void CreatePlayer();
    /// Writes the whole profile, keeping the previous document as "profile.wc.bak". Failures
    /// are logged; nothing is written while saving is suspended.
    void Save();
    /// Suspends (true) or resumes saving.
    void DisableSave(bool value) { _preventSave = value; }
    bool IsSaveDisabled() const { return _preventSave; }

    /// The live controller, through the game master and its controller holder; null when any
    /// of them is missing.
    static ProfilerController* Find();
    /// The current profile, or null.
    static Core::Profile::Player* Current();
    /// The save every part of the profile makes after a change; nothing without a controller.
    static void SaveProfile();

protected:
    void OnAwaken() override;
    void OnInitialize() override {
        if (_currentPlayer) _currentPlayer->Init();
    }

private:
    std::optional<std::filesystem::path> BackupPath() const;
    /// The profile built from `record`; null (logged) when building it failed.
    std::unique_ptr<Core::Profile::Player> Build(const Dto::Profile::Player& record, std::string_view source);
    std::unique_ptr<Core::Profile::Player> LoadBackup();

    std::unique_ptr<JsonDiskStorageService> _jsonService;
    std::unique_ptr<Core::Profile::Player> _currentPlayer;
    bool _preventSave = false;
};

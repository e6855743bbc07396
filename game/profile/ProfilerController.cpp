#include "game/profile/ProfilerController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/Controllers.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/storage/PrefsHelper.h"

using Core::Profile::Player;

void ProfilerController::OnAwaken() {
    _jsonService = std::make_unique<JsonDiskStorageService>(std::string(), Utils::Formatting::None, false);
    // Each save keeps the document it replaces as the backup, without copying it.
    _jsonService->SetKeepBackup(true);
    Load();
    if (_currentPlayer) return;
    try {
        CreatePlayer();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[Critical] Cannot create a new profile: ") + error.what());
    }
}

void ProfilerController::Load() {
    try {
        const auto migrated =
            PrefsHelper::LoadDefault<std::optional<Dto::Profile::Player>>(PrefsType::ProfileData, std::nullopt);
        if (migrated) {
            // The key goes only once a profile was built from it, so a failure retries next run;
            // meanwhile the document is read as usual, never overwritten by a new profile.
            if ((_currentPlayer = Build(*migrated, "the preference record"))) {
                PrefsHelper::Remove(PrefsType::ProfileData);
                return;
            }
        }
        // An unreadable document is logged and kept aside by the store; one that reads but
        // cannot be built is kept aside here. Either way the last save's backup is tried next.
        if (const auto record = _jsonService->Load<Dto::Profile::Player>(std::string(FileName))) {
            if ((_currentPlayer = Build(*record, "profile"))) return;
            if (const auto path = _jsonService->PathFor(std::string(FileName))) engine::KeepFileAside(*path);
        }
        if ((_currentPlayer = LoadBackup())) return;
        CreatePlayer();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on loading profile ") + error.what());
    }
}

std::unique_ptr<Player> ProfilerController::Build(const Dto::Profile::Player& record, std::string_view source) {
    try {
        return std::make_unique<Player>(record);
    } catch (const std::exception& error) {
        engine::Log::Error("Error on loading profile " + std::string(source) + ": " + error.what());
        return nullptr;
    }
}

std::optional<std::filesystem::path> ProfilerController::BackupPath() const {
    auto path = _jsonService->PathFor(std::string(FileName));
    if (path) *path += ".bak";
    return path;
}

std::unique_ptr<Player> ProfilerController::LoadBackup() {
    const auto path = BackupPath();
    std::error_code missing;
    if (!path || !std::filesystem::exists(*path, missing)) return nullptr;
    const std::optional<std::string> text = engine::ReadFile(*path);
    if (!text) return nullptr;
    try {
        auto player = Build(Utils::FromJson<Dto::Profile::Player>(*text), path->string());
        if (player) engine::Log::Warning("[NonFatal] Profile restored from its backup " + path->string());
        return player;
    } catch (const std::exception& error) {
        engine::Log::Error("Cant read file " + path->string() + error.what());
        return nullptr;
    }
}

void ProfilerController::CreatePlayer() {
    _currentPlayer = std::make_unique<Player>();
    Save();
    PrefsHelper::Save(PrefsType::Vibration, true);
    PrefsHelper::Save(PrefsType::SoundOn, true);
}

void ProfilerController::Save() {
    // Parts of a profile still being built ask to save; the profile is written once it exists.
    if (_preventSave || !_currentPlayer || !_jsonService) return;
    engine::Log::Info("Save profile");
    try {
        _jsonService->Save(std::string(FileName), Dto::Profile::Player::Convert(*_currentPlayer));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[NONE_FATAL][SAVE_PROFILE]") + error.what());
    }
}

ProfilerController* ProfilerController::Find() {
    if (!Provided<IGameRoot>::IsExist()) return nullptr;
    const Controllers* controllers = Provided<IGameRoot>::Instance()->Controllers();
    return controllers ? dynamic_cast<ProfilerController*>(controllers->ProfilerController()) : nullptr;
}

Player* ProfilerController::Current() {
    const ProfilerController* controller = Find();
    return controller ? controller->CurrentPlayer() : nullptr;
}

void ProfilerController::SaveProfile() {
    if (ProfilerController* controller = Find()) controller->Save();
}

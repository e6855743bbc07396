/*
 * Passes one gear its scene settings at wake-up and keeps a single looping sound in step with the
 * registry of gears. Adding or removing a gear changes the registry first and then starts or stops
 * the loop, so the check for spinning already sees the change.
 */
#include "game/mechanisms/GearManager.h"

#include <algorithm>

AudioManager::Track& GearManager::TrackGlobal() {
    static AudioManager::Track track;
    return track;
}

std::vector<engine::Ref<Gear>>& GearManager::GearsGlobal() {
    static std::vector<engine::Ref<Gear>> gears;
    return gears;
}

size_t GearManager::GearCount() {
    // Called for its clean-up, not its answer: it erases destroyed gears, so the size counts live
    // entries.
    AnySpinning();
    return GearsGlobal().size();
}

void GearManager::Awake() {
    Gear* gear = _currentGear.Get();
    if (!gear) return;
    gear->SetGearType(_gearType);
    gear->SetRotationSettings(_clockwiseRotation);
    gear->SetDragData(_dragData);
    gear->SetExecutable(_executable.Get(), _executableRotateDirection.Get());
}

bool GearManager::AnySpinning() {
    auto& gears = GearsGlobal();
    std::erase_if(gears, [](const engine::Ref<Gear>& gear) { return !gear; });
    return std::any_of(gears.begin(), gears.end(), [](const engine::Ref<Gear>& gear) { return gear->IsSpinning; });
}

void GearManager::PlaySound() {
    if (!AnySpinning()) return;
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio) return;
    AudioManager::Track& track = TrackGlobal();
    // A missing or destroyed track is made anew, a stopped one is replayed and a playing one is
    // left alone, so a second gear does not restart the loop.
    if (!track || track->IsDestroyed()) track = audio->PlayTrack(GearLoop, true);
    else if (!track->IsPlaying()) audio->PlayTrack(track, false, true);
}

void GearManager::StopSound() {
    if (!Manager<AudioManager>::IsExist()) return;
    if (AnySpinning()) return;
    AudioManager* audio = Manager<AudioManager>::Instance();
    AudioManager::Track& track = TrackGlobal();
    if (GearsGlobal().empty() && track) audio->RemoveTrack(track);
    if (track && track->IsPlaying()) audio->StopTrack(track);
}

void GearManager::AddGear(Gear* gear) {
    GearsGlobal().emplace_back(gear);
    PlaySound();
}

void GearManager::RemoveGear(Gear* gear) {
    // Erases each entry of this gear, so one added twice is gone after one call.
    std::erase_if(GearsGlobal(), [gear](const engine::Ref<Gear>& entry) { return entry == gear; });
    StopSound();
}

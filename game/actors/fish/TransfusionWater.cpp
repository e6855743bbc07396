/*
 * Pours one water into another in a single routine. Transfer starts it, from the executable's
 * signal or from Start, and _isTransfused blocks a second run. The routine waits for fish and for
 * both waters, marks them busy, moves the heights, fades the particles and then releases the
 * waters. The flow track is shared with OnDestroy, which removes it if the object goes while it
 * still plays.
 */
#include "game/actors/fish/TransfusionWater.h"

#include <algorithm>

#include "engine/assets/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/actors/fish/Water.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/Executable.h"

void TransfusionWater::Awake() {
    Executable* executable = _executable.Get();
    if (!executable) {
        engine::Log::Error(engine::Scenes::ActiveScene().Name + " Remove me " + GetGameObject().Name());
        SetEnabled(false);
        return;
    }
    executable->Subscribe(*this, &TransfusionWater::Transfer);
    ShowParticles(false);
}

void TransfusionWater::Start() {
    if (_enableOnStart) Transfer();
}

void TransfusionWater::OnDestroy() {
    // The manager's existence is checked first, as it may already be gone during teardown.
    if (_flowTrack && Manager<AudioManager>::IsExist()) Manager<AudioManager>::Instance()->RemoveTrack(_flowTrack);
}

void TransfusionWater::Transfer() {
    if (_isTransfused) return;
    // Set before the routine starts, so a second signal is refused while the first is still
    // waiting.
    _isTransfused = true;
    _routine = StartRoutine(Transfuse());
}

void TransfusionWater::ShowParticles(bool show) {
    for (const auto& particle : _particles)
        if (particle) particle->GetGameObject().SetActive(show);
}

// A missing source holds no fish, so it never delays the flow.
bool TransfusionWater::SourceHoldsFish() const { return _from && _from->FishCount() > 0; }

engine::Routine TransfusionWater::Transfuse() {
    ShowParticles(true);
    // The sound belongs to the visible flow: without particles none is played.
    if (!_particles.empty())
        if (AudioManager* audio = Manager<AudioManager>::Instance()) {
            if (_flowTrack) audio->RemoveTrack(_flowTrack);
            _flowTrack = audio->PlayTrack("water_flow", true);
        }
    if (_from && _waitForFish) co_await engine::WaitWhile([this] { return SourceHoldsFish(); });
    // Both waters are taken in one frame, so that two transfusions between the same waters in
    // opposite directions cannot each hold one and wait for the other.
    co_await engine::WaitUntil([this] { return (!_from || !_from->IsBusy()) && (!_to || !_to->IsBusy()); });
    // The heights are read only after the wait, because another transfusion may have changed them
    // meanwhile.
    float source = 0, targetStart = 0;
    if (Water* from = _from.Get()) {
        source = from->WaterHeight();
        from->StartFill();
    }
    if (Water* to = _to.Get()) {
        targetStart = to->WaterHeight();
        to->StartFill();
    }
    // Both heights are set from their starting values, so rounding does not build up over frames.
    // With a source of 2, a target of 1 and an amount of 1, f = 0.25 gives 1.5 and 1.25. The
    // amount added does not depend on what the source loses.
    auto pour = [&](float f) {
        if (Water* from = _from.Get()) from->SetWaterHeight(source * (1 - f));
        if (Water* to = _to.Get()) to->SetWaterHeight(targetStart + _transfusionAmount * f);
    };
    if (_transfuseTime <= 0) pour(1);  // no time to take: all at once
    for (float timer = 0; timer < _transfuseTime;) {
        // Fish that enter the source midway stop the timer, not the routine; it goes on from the
        // same level once they leave.
        if (!(_waitForFish && SourceHoldsFish())) {
            // Capping the timer makes the last pour use exactly f = 1, which empties the source.
            timer = std::min(timer + engine::Time::DeltaTime(), _transfuseTime);
            pour(timer / _transfuseTime);
        }
        if (timer < _transfuseTime) co_await engine::NextFrame();
    }
    // The fade lasts about a second. Each frame scales the already reduced count, so it drops
    // faster than fade itself: in steps of 0.25 s, 100 becomes 75, 37, 9 and 0.
    for (float fade = 1; fade > 0;) {
        fade -= engine::Time::DeltaTime();
        for (const auto& particle : _particles)
            if (particle)
                particle->MaxParticles =
                    std::max(0, static_cast<int>(static_cast<float>(particle->MaxParticles) * fade));
        co_await engine::NextFrame();
    }
    // The waters stay busy through the fade, so a waiting transfusion starts only after it.
    if (Water* from = _from.Get()) from->EndFill();
    if (Water* to = _to.Get()) to->EndFill();
    ShowParticles(false);
    if (_flowTrack && Manager<AudioManager>::IsExist()) Manager<AudioManager>::Instance()->RemoveTrack(_flowTrack);
    _flowTrack.reset();
}

/*
 * Runs a clickable sock from its appearance to its reward. Start reads the saved list and removes
 * the object while the current scene's sock is still growing back; otherwise the sock swings and
 * flashes. A click saves the new regrowth time, plays the vanishing and schedules LateInvoke,
 * which hands out the purchases just before the object is destroyed. The scene's name is the key
 * twice over, for the scene's entry and for the sock inside it.
 */
#include "game/meta/newyear/GameSceneNewYearEventSock.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/newyear/NewYearEventHook.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ShopController.h"
#include "game/ui/windows/WindowReward.h"

std::vector<GameSceneNewYearEventSock::SockSceneData> GameSceneNewYearEventSock::LoadSocks() {
    return PrefsHelper::LoadDefault(PrefsType::NewYearSocks, std::vector<SockSceneData>{});
}

std::string GameSceneNewYearEventSock::SceneName() {
    ISceneManager* scenes = Provided<ISceneManager>::Instance();
    return scenes ? scenes->CurrentSceneName() : std::string();
}

void GameSceneNewYearEventSock::Start() {
    if (RemoveWhenNewYearEventOver(*this)) return;
    // Detached from this object, so that the tutorial neither moves nor is destroyed with it.
    if (engine::Transform* tutorial = _tutorial.Get()) tutorial->SetParent(nullptr);
    const std::string scene = SceneName();
    const auto socks = LoadSocks();
    const auto entry = std::find_if(socks.begin(), socks.end(), [&](const auto& s) { return s.SceneName == scene; });
    if (entry != socks.end()) {
        const auto sock =
            std::find_if(entry->Socks.begin(), entry->Socks.end(), [&](const Sock& s) { return s.Id == scene; });
        // With a saved time of 1600, a start at 1599 removes the sock and a start at 1600 keeps
        // it. A scene without a saved sock keeps it too.
        if (sock != entry->Socks.end() && Core::Profile::NowUnixSeconds() < sock->HarverstTime) {
            engine::Destroy(&GetGameObject());
            return;
        }
    }
    Swing();
    Flash();
}

// The swing loops without end, so it has to be stopped by hand when the object goes.
void GameSceneNewYearEventSock::OnDestroy() {
    _swing.Kill();
    _flash.Kill();
}

void GameSceneNewYearEventSock::Swing() {
    engine::Transform* sock = _sock.Get();
    if (!sock) return;
    const float start = engine::Random::Range(0, 100) <= 50 ? -30.0f : 30.0f;
    // Starts at one extreme and swings to the opposite one, for example from -30 to 30 degrees in
    // two seconds and then back.
    sock->SetLocalEulerAngles({0, 0, start});
    _swing = engine::Tweens::LocalRotate(*sock, {0, 0, -start}, 2.0f)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void GameSceneNewYearEventSock::Flash() {
    engine::Transform* effect = _effect.Get();
    if (!effect) return;
    effect->GetGameObject().SetActive(true);
    _flash.Kill();
    effect->SetLocalScale({1, 1, 1});
    engine::Sequence flash = engine::Tweens::NewSequence();
    _flash = flash;
    flash.Append(engine::Tweens::Scale(*effect, 3.0f, 0.3f));
    flash.Append(engine::Tweens::Scale(*effect, 2.5f, 0.3f));
    flash.SetTarget(effect);
    // The effect is looked up again through a Ref, since it may no longer exist when the sequence
    // ends.
    flash.OnComplete([effect = engine::Ref<engine::Transform>(effect)] {
        if (engine::Transform* still = effect.Get()) still->GetGameObject().SetActive(false);
    });
}

void GameSceneNewYearEventSock::TryUpClick() {
    // The object lives on for about a second after a click; the flag keeps further clicks in that
    // time from granting the reward again.
    if (_destroyed) return;
    const std::string scene = SceneName();
    auto socks = LoadSocks();
    auto entry = std::find_if(socks.begin(), socks.end(), [&](const auto& s) { return s.SceneName == scene; });
    if (entry == socks.end()) {
        socks.emplace_back(scene);
        // Adding an element may move the vector's storage, so the iterator is taken anew.
        entry = socks.end() - 1;
    }
    // A click at 1000 stores 1600. An existing record is overwritten, so repeated harvests do not
    // pile up entries.
    const long long back = Core::Profile::NowUnixSeconds() + RegrowSeconds;
    auto sock = std::find_if(entry->Socks.begin(), entry->Socks.end(), [&](const Sock& s) { return s.Id == scene; });
    if (sock != entry->Socks.end()) sock->HarverstTime = back;
    else entry->Socks.push_back({back, scene});
    Manager<AudioManager>::Instance()->PlayOneShot(Sound);
    PrefsHelper::Save(PrefsType::NewYearSocks, socks);

    // The delay outlasts the 1.0 second Invoke below, which keeps the object alive until
    // LateInvoke has run.
    engine::Destroy(&GetGameObject(), 1.01f);
    _destroyed = true;
    if (engine::Animator* anim = _anim.Get()) anim->Play(VanishState);
    Invoke("LateInvoke", 1.0f);
}

void GameSceneNewYearEventSock::LateInvoke() {
    ShopController* shop = ShopController::Find();
    if (!shop) return;
    const std::vector<PurchaseContainer> granted = shop->ReceivePurchaseList(_container);
    if (granted.empty()) return;
    if (WindowReward* reward = Manager<WindowManager>::Instance()->TryShow<WindowReward>())
        reward->Init(granted, nullptr);
}

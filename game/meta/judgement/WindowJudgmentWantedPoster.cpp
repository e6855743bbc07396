/*
 * Fills the two wanted panels, reveals them and closes them again as verdicts arrive. Init gives a
 * wanted worm its side by IsRighteous and keeps it in WormHeaven or WormHell; the judge events are
 * matched to a panel by comparing against those two pointers. An appearing worm reveals its panel,
 * and a verdict stamps it, starts the closing tween and releases the worm. Init takes one wanted
 * worm per call, so filling both sides needs two calls.
 */
#include "game/meta/judgement/WindowJudgmentWantedPoster.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/SceneEvents.h"
#include "game/meta/judgement/JudgementLevelMaster.h"
#include "game/meta/judgement/Wanted.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Worm.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/WantedData.h"

void WindowJudgmentWantedPoster::Awake() {
    _subscriber.Subscribe(EventHandler<JudgeWormEvent>::Bind<&WindowJudgmentWantedPoster::OnJudge>(this));
    _subscriber.Subscribe(EventHandler<JudgeWormAppearEvent>::Bind<&WindowJudgmentWantedPoster::OnJudgeAppear>(this));
    // Both panels start hidden until Init or an appearing worm brings one up.
    if (engine::Transform* right = _rightContainer.Get()) right->GetGameObject().SetActive(false);
    if (engine::Transform* left = _leftContainer.Get()) left->GetGameObject().SetActive(false);
}

void WindowJudgmentWantedPoster::SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}

void WindowJudgmentWantedPoster::Init(JudgementLevelMaster* master, const std::shared_ptr<Core::Profile::Worm>& worm,
                                      const std::shared_ptr<Core::Profile::Worm>& defendant) {
    if (!worm) return;
    // Without a master or a poster the panel is still filled: the gem price reads 0, while the
    // gold price comes from the wanted data.
    const Wanted* poster = master ? master->PosterOf(worm) : nullptr;
    const std::string texture = poster ? poster->Texture() : std::string();
    const bool righteous = worm->IsRighteous;
    if (righteous) {
        if (engine::Transform* left = _leftContainer.Get()) left->GetGameObject().SetActive(true);
        if (engine::RawImage* raw = _leftRaw.Get()) raw->SetTexture(texture);
        WormHeaven = worm;
    } else {
        WormHell = worm;
        if (engine::RawImage* raw = _rightRaw.Get()) raw->SetTexture(texture);
        if (engine::Transform* right = _rightContainer.Get()) right->GetGameObject().SetActive(true);
    }
    IsEnable = true;

    const Core::Profile::Player* player = ProfilerController::Current();
    engine::Transform* panel = righteous ? _leftContainer.Get() : _rightContainer.Get();
    // Until the Wanted step is complete, both panels are hidden again here, and from then on a
    // panel comes up only through JudgeApp.
    if (player && player->Tutorial.IsStepComplete(TutorialStepsType::Wanted)) {
        Show(panel);
    } else {
        if (engine::Transform* right = _rightContainer.Get()) right->GetGameObject().SetActive(false);
        if (engine::Transform* left = _leftContainer.Get()) left->GetGameObject().SetActive(false);
    }

    if (const Data::Wanted* data = Manager<ProviderManager>::Instance()->Data().WantedData().Find(worm->WantedId)) {
        engine::Text* gold = (righteous ? _leftPrice : _rightPrice).Get();
        engine::Text* gems = (righteous ? _leftGemPrice : _rightGemGem).Get();
        if (gold) gold->SetText(std::to_string(data->Gold()));
        if (gems) gems->SetText(std::to_string(poster ? poster->GemGet : 0));
    }
    // Must come last: it compares the defendant with the worm stored above, and its Show has to
    // win over the hiding when that worm is already on trial.
    JudgeApp(defendant);
}

void WindowJudgmentWantedPoster::OnJudgeAppear(const JudgeWormAppearEvent& e) { JudgeApp(e.Worm); }

// Compares the shared pointers and not the ids, so a panel reacts only to the very object given to
// Init. Other worms and null change nothing.
void WindowJudgmentWantedPoster::JudgeApp(const std::shared_ptr<Core::Profile::Worm>& worm) {
    if (!worm) return;
    if (worm == WormHeaven) Show(_leftContainer.Get());
    else if (worm == WormHell) Show(_rightContainer.Get());
}

void WindowJudgmentWantedPoster::Show(engine::Transform* panel) {
    if (!panel) return;
    panel->GetGameObject().SetActive(true);
    panel->SetLocalScale(engine::Vector3::One());
}

void WindowJudgmentWantedPoster::OnJudge(const JudgeWormEvent& e) {
    if (!e.Worm || (e.Worm != WormHeaven && e.Worm != WormHell)) return;
    const bool righteous = e.Worm->IsRighteous;
    // The verdict is right when it agrees with the flag: a righteous worm sent to Heaven shows
    // _leftOk, the same worm sent to Hell shows _leftNo.
    const bool right = (e.Type == JudgeType::Heaven && righteous) || (e.Type == JudgeType::Hell && !righteous);
    ShowRightDecision(e.Worm == WormHeaven ? _leftContainer.Get() : _rightContainer.Get());
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("coins");
    if (righteous) SetActive(right ? _leftOk : _leftNo, true);
    else SetActive(right ? _rightOk : _rightNo, true);
    // Once released, the worm no longer matches, so a repeated event for it is ignored. IsEnable
    // stays true while the other side still holds a worm.
    if (e.Worm == WormHeaven) WormHeaven = nullptr;
    else WormHell = nullptr;
    if (!WormHeaven && !WormHell) IsEnable = false;
}

// Swells the panel to 1.3 and back to 1.0 over one second, then hides it. The callback keeps a Ref
// and looks it up again, because the panel may be gone by then.
void WindowJudgmentWantedPoster::ShowRightDecision(engine::Transform* panel) {
    if (!panel) return;
    const engine::Ref<engine::Transform> target(panel);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(*panel, 1.3f, 0.5f))
        .Append(engine::Tweens::Scale(*panel, 1.0f, 0.5f))
        .AppendCallback([target] {
            if (engine::Transform* t = target.Get()) t->GetGameObject().SetActive(false);
        });
}

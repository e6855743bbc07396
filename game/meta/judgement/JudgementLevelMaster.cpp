/*
 * Runs the judging of a stage's worms, one at a time. Start finds the stage, and Init seats
 * spectators, fills the wanted posters, calls the first worm to the stand and hands the window its
 * callbacks. A verdict takes the front worm off the stage's list and starts a routine that plays
 * the exit, brings on the next worm and finishes in EndRoutine. Two flags steer this: _busy turns
 * away verdicts while a routine runs, and _last, set when the list runs empty, makes the routine
 * close the session instead of calling another worm.
 */
#include "game/meta/judgement/JudgementLevelMaster.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/SceneEvents.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"
#include "game/meta/judgement/JudgementSceneSpectator.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/data/WantedData.h"
#include "game/services/AnalyticsEventService.h"

namespace {

WindowJudgment* OpenWindow() {
    return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->Get<WindowJudgment>() : nullptr;
}

void SendWantedEvent(const std::string& name) {
    try {
        if (AnalyticsEventService* analytics = AnalyticsEventService::Instance()) analytics->SendDirect(name, {});
    } catch (const std::exception&) {
        // Analytics never interrupts a verdict.
    }
}

}  // namespace

JudgementLevelMaster::~JudgementLevelMaster() {
    // Nothing once the bus is gone: the application is quitting.
    if (!Manager<EventManager>::IsExist()) return;
    // Home leaves the scene without stopping the music, so the track and the lowered volume are
    // put right here.
    StopMusic();
    // The subscription is made in Awake, so an object destroyed before that has nothing to remove.
    // The handler is bound exactly as it was there, so that the bus can match it.
    if (_subscribed)
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<AddWormsEvent>::Bind<&JudgementLevelMaster::OnAddWorm>(this));
}

void JudgementLevelMaster::Awake() {
    _spectatorsPlaces.clear();
    if (EventManager* events = Manager<EventManager>::Instance()) {
        events->Subscribe(EventHandler<AddWormsEvent>::Bind<&JudgementLevelMaster::OnAddWorm>(this));
        _subscribed = true;
    }
    // Every defendant steps down from a spectator: a scene without places or a colour without a
    // template could never bring some worms to the stand.
    const engine::Transform* places = _wormSpectatorPlacesContainer.Get();
    if (!places || places->ChildCount() == 0) engine::Log::Error("[Critical] Judgement scene has no spectator places");
    for (const WormColorType color :
         {WormColorType::Purple, WormColorType::Green, WormColorType::Yellow, WormColorType::Orange})
        if (!FindByColor(_spectatorsPrefabs, color))
            engine::Log::Error("[Critical] Judgement scene has no spectator for colour " +
                               std::to_string(static_cast<int>(color)));
}

std::shared_ptr<Core::Profile::Stage> JudgementLevelMaster::StageToJudge(const Core::Profile::Player& player) {
    // A current stage without worms does not fall back.
    if (player.Progress.CurrentS) return player.Progress.CurrentS;
    Core::Profile::Stage* last = player.Progress.LastCompletedStage();
    // The progress hands out a raw pointer. shared_from_this joins the stage's existing ownership,
    // where a new shared_ptr would start a second count and free the stage twice.
    return last ? last->shared_from_this() : nullptr;
}

void JudgementLevelMaster::Start() {
    if (const Core::Profile::Player* player = ProfilerController::Current()) _lastStage = StageToJudge(*player);
    // Leaves before any music or set-up, so closing is the only thing that happens for an empty
    // stage.
    if (!_lastStage || _lastStage->Worms.empty()) {
        engine::Log::Info("No last stage, or no worms, skip judgment");
        InitiateClose();
        return;
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) {
        _track = audio->PlayTrack(Music, true);
        // Lowers the music to a fifth for the session; StopMusic sets it back to 1.
        audio->SetMusicVolumeMultiplier(0.2f);
    }
    Init();
}

// Runs at the start and again whenever worms are added, so it first clears away the worms, places
// and lists of an earlier run. Everything is then rebuilt from the stage's present list.
void JudgementLevelMaster::Init() {
    if (!_lastStage || _lastStage->Worms.empty()) return;
    try {
        for (auto* slot : {&CurrentWorm, &_nextWorm})
            if (JudgementSceneWormDefendant* defendant = slot->Get()) engine::Destroy(&defendant->GetGameObject());
        if (engine::Transform* place = _wormPlace.Get()) Utils::ClearChildObjects(*place);
        for (const auto& place : _spectatorsPlaces)
            if (engine::Transform* t = place.Get()) Utils::ClearChildObjectsImmidiately(*t);

        _alreadyJudgedWorms.clear();
        _spectatorsPlaces.clear();
        _spectatorsActive.clear();
        if (engine::Transform* container = _wormSpectatorPlacesContainer.Get()) {
            for (engine::Transform* place : std::vector<engine::Transform*>(container->Children())) {
                // The places must be empty within this same call, because CreateSpectator accepts
                // only a place without children.
                Utils::ClearChildObjectsImmidiately(*place);
                _spectatorsPlaces.emplace_back(place);
            }
        }

        const WantedData& wantedData = Manager<ProviderManager>::Instance()->Data().WantedData();
        for (const auto& worm : std::vector<std::shared_ptr<Core::Profile::Worm>>(_lastStage->Worms)) {
            if (!worm->WantedId.empty()) {
                if (std::shared_ptr<const Data::Wanted> data = wantedData.Get(worm->WantedId)) {
                    for (const auto& poster : _wanted) {
                        ::Wanted* free = poster.Get();
                        // A poster that already has WantedData is passed over. If none is free the
                        // worm gets no poster, and JudgeWanted then treats it like an ordinary
                        // worm.
                        if (!free || free->WantedData) continue;
                        free->SetWorm(worm, data);
                        break;
                    }
                }
            }
            CreateSpectator(worm);
        }
        // Comes after the spectators are seated, because the first defendant is taken from among
        // them.
        CreateNextWorm(CurrentWorm);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[FATAL] Judg init Error! ") + error.what());
    }

    // Reached after a failed set-up too, since the error above is only logged.
    WindowManager* windows = Manager<WindowManager>::Instance();
    WindowJudgment* window = windows ? windows->TryShow<WindowJudgment>() : nullptr;
    if (!window) return;
    // The window may keep these callbacks longer than this object lives, so they hold a Ref and
    // look it up on each click instead of capturing this.
    const engine::Ref<JudgementLevelMaster> self(this);
    window->Init(
        this, _lastStage,
        [self] {
            if (JudgementLevelMaster* master = self.Get()) master->Heaven();
        },
        [self] {
            if (JudgementLevelMaster* master = self.Get()) master->Hell();
        },
        [self](bool force) {
            if (JudgementLevelMaster* master = self.Get()) master->Close(force);
        },
        [self] {
            if (JudgementLevelMaster* master = self.Get()) master->Home();
        });
}

void JudgementLevelMaster::OnAddWorm(const AddWormsEvent&) { Init(); }

bool JudgementLevelMaster::IsStanding(const std::shared_ptr<Core::Profile::Worm>& worm) const {
    return std::any_of(_spectatorsActive.begin(), _spectatorsActive.end(), [&](const SpectatorEntry& entry) {
        const engine::GameObject* obj = entry.Obj.Get();
        const auto* spectator = obj ? obj->GetComponent<JudgementSceneSpectator>() : nullptr;
        return spectator && spectator->WormData == worm;
    });
}

bool JudgementLevelMaster::IsJudged(const std::shared_ptr<Core::Profile::Worm>& worm) const {
    return std::find(_alreadyJudgedWorms.begin(), _alreadyJudgedWorms.end(), worm) != _alreadyJudgedWorms.end();
}

// Seats the worm in the first empty place. When every place is taken it returns quietly, and
// CreateNextWorm tries the worm again as others leave.
void JudgementLevelMaster::CreateSpectator(const std::shared_ptr<Core::Profile::Worm>& worm) {
    engine::Transform* place = nullptr;
    for (const auto& candidate : _spectatorsPlaces)
        if (engine::Transform* t = candidate.Get(); t && t->ChildCount() == 0) {
            place = t;
            break;
        }
    if (!place) return;
    const ObjectWormColorContainer* prefab = FindByColor(_spectatorsPrefabs, worm->Color);
    // Reported when the scene woke; the worm waits without a spectator.
    if (!prefab) return;
    engine::GameObject* obj = engine::Instantiate(prefab->Obj, place);
    if (!obj) return;
    obj->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, SpectatorTurn(engine::Random::Range(0, 100)), 0));
    if (auto* spectator = obj->GetComponent<JudgementSceneSpectator>()) spectator->Init(worm);
    obj->SetName(worm->Name);
    // The colour is stored beside the object so that the defendant can still be coloured if the
    // object is gone by the time its turn comes.
    _spectatorsActive.push_back({prefab->Color, engine::Ref<engine::GameObject>(obj)});
}

JudgementSceneWormDefendant* JudgementLevelMaster::MakeDefendant(engine::Ref<JudgementSceneWormDefendant>& slot) {
    engine::GameObject* obj = engine::Instantiate(_wormPrefab.Path, _wormPlace.Get());
    JudgementSceneWormDefendant* defendant = obj ? obj->GetComponent<JudgementSceneWormDefendant>() : nullptr;
    slot.Reset(defendant);
    return defendant;
}

// Turns the front spectator into the defendant held by the given slot, announces it, then tries to
// fill the gap in the places. If there is no one left to call, it closes the session.
void JudgementLevelMaster::CreateNextWorm(engine::Ref<JudgementSceneWormDefendant>& slot) {
    EventManager* events = Manager<EventManager>::Instance();
    if (!_lastStage || _lastStage->Worms.empty()) {
        engine::Log::Error("Wrong worms count!");
        auto substitute = std::make_shared<Core::Profile::Worm>(false);
        if (JudgementSceneWormDefendant* defendant = MakeDefendant(slot)) defendant->Init(substitute);
        if (events) events->Publish(JudgeWormAppearEvent{substitute});
        return;
    }
    // Nobody is seated, so the first worm neither called nor standing is looked up in the stage's
    // list.
    if (_spectatorsActive.empty()) {
        std::shared_ptr<Core::Profile::Worm> waiting;
        for (const auto& worm : _lastStage->Worms)
            if (!IsJudged(worm) && !IsStanding(worm)) {
                waiting = worm;
                break;
            }
        if (!waiting) {
            Close(false);
            return;
        }
        CreateSpectator(waiting);
        // No place or no template: the worm still comes to the stand, in its own colour.
        if (_spectatorsActive.empty()) _spectatorsActive.push_back({waiting->Color, {}});
    }

    // Copied, not referenced, because the erase on the next line would leave a reference pointing
    // at the wrong entry.
    const SpectatorEntry first = _spectatorsActive.front();
    _spectatorsActive.erase(_spectatorsActive.begin());
    std::shared_ptr<Core::Profile::Worm> worm;
    if (engine::GameObject* obj = first.Obj.Get()) {
        // The worm is taken from the spectator before the object is destroyed; the shared pointer
        // keeps it alive afterwards.
        if (const auto* spectator = obj->GetComponent<JudgementSceneSpectator>()) worm = spectator->WormData;
        engine::Destroy(obj);
    }
    // Happens for an entry without a live object, such as the one added above when no spectator
    // could be made. The first worm not yet called then takes its turn.
    if (!worm)
        for (const auto& candidate : _lastStage->Worms)
            if (!IsJudged(candidate)) {
                worm = candidate;
                break;
            }

    if (JudgementSceneWormDefendant* defendant = MakeDefendant(slot)) {
        defendant->Init(worm);
        defendant->SetColor(first.Color);
    }
    // Despite the list's name, a worm enters it on reaching the stand, before any verdict. The
    // refill below relies on this to avoid seating the same worm again.
    _alreadyJudgedWorms.push_back(worm);
    if (events) events->Publish(JudgeWormAppearEvent{worm});

    // Adds one worm at most per call. With five worms and three places, calling the first leaves
    // two seated, so the fourth is tried next.
    if (_spectatorsActive.size() < _spectatorsPlaces.size()) {
        for (const auto& next : _lastStage->Worms) {
            if (IsJudged(next) || next == worm || IsStanding(next)) continue;
            CreateSpectator(next);
            break;
        }
    }
}

// The newcomer is built in _nextWorm while the outgoing worm is still in CurrentWorm. The swap
// makes the newcomer current and leaves the outgoing one in _nextWorm, where EndRoutine destroys
// it.
void JudgementLevelMaster::SetNextWorm() {
    CreateNextWorm(_nextWorm);
    std::swap(CurrentWorm, _nextWorm);
}

// Needs a stage and a valid index, which both verdict methods check first. The worm is copied out
// before removal, and _last is worked out after it: taking the only worm left sets the flag.
std::shared_ptr<Core::Profile::Worm> JudgementLevelMaster::RemoveWorm(int index) {
    std::shared_ptr<Core::Profile::Worm> worm = _lastStage->Worms[static_cast<size_t>(index)];
    _lastStage->RemoveWorm(index);
    _last = _lastStage->Worms.empty();
    return worm;
}

::Wanted* JudgementLevelMaster::PosterOf(const std::shared_ptr<Core::Profile::Worm>& worm) const {
    // A null worm would otherwise match a poster whose own WormData is null.
    if (!worm) return nullptr;
    for (const auto& poster : _wanted)
        if (::Wanted* p = poster.Get(); p && p->WormData == worm) return p;
    return nullptr;
}

void JudgementLevelMaster::Play(const std::vector<std::string>& sounds) {
    if (sounds.empty()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(Utils::RandomElement(sounds));
}

// Returns true when the verdict was wrong and has been dealt with here, so the caller must stop.
// False covers both a worm without a poster and a correct verdict, and in either case the caller
// goes on with the usual reward and routine.
bool JudgementLevelMaster::JudgeWanted(const std::shared_ptr<Core::Profile::Worm>& worm, bool heaven) {
    ::Wanted* poster = PosterOf(worm);
    if (!poster) return false;
    const std::string side = heaven ? "wanted_heaven_" : "wanted_hell_";
    EventManager* events = Manager<EventManager>::Instance();
    // A righteous worm sent to hell compares true with false and counts as a trick, as does an
    // unrighteous one sent to heaven. The first reports "wanted_hell_wrong_" followed by its
    // wanted id.
    if (worm->IsRighteous != heaven) {
        Play(_heavenFakeSound);
        StartRoutine(ToCheat());
        if (events) events->Publish(JudgeWormEvent{worm, JudgeType::Trick});
        SendWantedEvent(side + "wrong_" + worm->WantedId);
        return true;
    }
    poster->Succession();
    if (Core::Profile::Player* player = ProfilerController::Current()) {
        // The gold comes from the poster's wanted data and is skipped without it, while the gems
        // are kept on the poster itself.
        if (poster->WantedData) player->Wallet.Add(WalletCurrencyType::Gold, poster->WantedData->Gold());
        player->Wallet.Add(WalletCurrencyType::Gem, poster->GemGet);
    }
    SendWantedEvent(side + "right_" + worm->WantedId);
    return false;
}

void JudgementLevelMaster::Heaven() {
    if (_busy || !_lastStage || _lastStage->Worms.empty()) return;
    // The verdict falls on the front of the list, so the stand has to follow the same order.
    // Seating worms in list order and calling them from the front is what keeps the two in step.
    const std::shared_ptr<Core::Profile::Worm> worm = RemoveWorm(0);
    if (JudgeWanted(worm, true)) return;
    Core::Profile::Heaven::WormReward reward;
    if (Core::Profile::Player* player = ProfilerController::Current()) reward = player->Heaven.AddWorm();
    Play(_heavenSound);
    StartRoutine(ToHeaven(reward.Butterfly, worm, reward.IsNew));
    if (EventManager* events = Manager<EventManager>::Instance())
        events->Publish(JudgeWormEvent{worm, JudgeType::Heaven});
}

void JudgementLevelMaster::Hell() {
    if (_busy || !_lastStage || _lastStage->Worms.empty()) return;
    const std::shared_ptr<Core::Profile::Worm> worm = RemoveWorm(0);
    // The experience is added past this check, so a tricked verdict earns none, though the worm
    // has already left the list.
    if (JudgeWanted(worm, false)) return;
    Play(_hellSound);
    if (Core::Profile::Player* player = ProfilerController::Current()) player->Hell.AddExp(1);
    StartRoutine(ToHell());
    if (EventManager* events = Manager<EventManager>::Instance())
        events->Publish(JudgeWormEvent{worm, JudgeType::Hell});
}

// The common ending of the three routines. It destroys the outgoing worm, lets verdicts in again
// and closes if that was the last worm. The flag matches whether the routine froze the window's
// input: heaven and hell did, a trick did not.
void JudgementLevelMaster::EndRoutine(bool unfreeze) {
    if (JudgementSceneWormDefendant* outgoing = _nextWorm.Get()) engine::Destroy(&outgoing->GetGameObject());
    _nextWorm.Reset(nullptr);
    _busy = false;
    if (unfreeze)
        if (WindowJudgment* window = OpenWindow()) window->UnFreezeInput();
    if (_last) InitiateClose();
}

// The next worm is called after 0.6 seconds, or after 1.8 when there is a butterfly (0.1 + 0.2 +
// 1.0 + 0.5). Both paths then wait another 0.5 before ending. The pointers are passed by value so
// that the routine owns them across its waits.
engine::Routine JudgementLevelMaster::ToHeaven(std::shared_ptr<Core::Profile::Butterfly> butterfly,
                                               std::shared_ptr<Core::Profile::Worm> worm, bool newOneButterfly) {
    WindowJudgment* window = OpenWindow();
    if (window) window->FreezeInput();
    _busy = true;
    if (JudgementSceneWormDefendant* defendant = CurrentWorm.Get()) defendant->ToHeaven();
    co_await engine::WaitForSeconds(0.1f);
    if (butterfly) {
        // The window is looked up again because it may have gone during the wait.
        if (newOneButterfly && (window = OpenWindow())) window->ShowNot("judgment_level_notification_new_butterfly");
        co_await engine::WaitForSeconds(0.2f);
        engine::Transform* container = _butterflyContainer.Get();
        engine::GameObject* obj =
            butterfly->Static ? engine::Instantiate(butterfly->Static->Prefab3D().Path, container) : nullptr;
        if (obj) {
            if (auto* view = obj->GetComponent<HeavenButterflySpriteRender>()) {
                if (worm) view->Init(butterfly, *worm, nullptr, nullptr);
                view->SetEnabled(false);
            }
            engine::Transform& t = obj->GetTransform();
            t.SetRotation(engine::Quaternion::Identity());
            t.SetLocalScale(engine::Vector3::One() * 2.3f);
            if (container) t.SetPosition(container->Position());
            // The rise lasts 2 seconds, longer than the 1.5 waited below, so the butterfly is
            // still moving when the next worm is called. The Ref covers the case where something
            // else destroys it first.
            const engine::Ref<engine::GameObject> rising(obj);
            engine::Tweens::LocalMoveY(t, 15.0f, 2.0f).OnComplete([rising] {
                if (engine::GameObject* done = rising.Get()) engine::Destroy(done);
            });
        }
        co_await engine::WaitForSeconds(1.0f);
        co_await engine::WaitForSeconds(0.5f);
    } else {
        co_await engine::WaitForSeconds(0.5f);
    }
    if (!_last) SetNextWorm();
    co_await engine::WaitForSeconds(0.3f);
    co_await engine::WaitForSeconds(0.2f);
    EndRoutine(true);
}

engine::Routine JudgementLevelMaster::ToHell() {
    if (WindowJudgment* window = OpenWindow()) window->FreezeInput();
    _busy = true;
    if (JudgementSceneWormDefendant* defendant = CurrentWorm.Get()) defendant->ToHell();
    if (JudgementSceneHellGates* gates = _gates.Get()) gates->OpenGates();
    co_await engine::WaitForSeconds(1.0f);
    // With no worm left there is no one to call, and EndRoutine closes the session instead.
    if (!_last) SetNextWorm();
    co_await engine::WaitForSeconds(0.2f);
    EndRoutine(true);
}

engine::Routine JudgementLevelMaster::ToCheat() {
    // Input is not frozen on this path, so this flag alone makes Heaven and Hell ignore clicks for
    // the 2 seconds.
    _busy = true;
    if (JudgementSceneWormDefendant* defendant = CurrentWorm.Get()) defendant->ToCheat();
    co_await engine::WaitForSeconds(1.5f);
    if (!_last) SetNextWorm();
    co_await engine::WaitForSeconds(0.5f);
    EndRoutine(false);
}

// Leaves the closing to the window when there is one; otherwise Close is called directly.
void JudgementLevelMaster::InitiateClose() {
    if (WindowJudgment* window = OpenWindow()) window->InitiateClose(false);
    else Close(false);
}

void JudgementLevelMaster::ClearWorms() {
    if (_lastStage) _lastStage->RemoveWorms();
}

// Can be called more than once: the track is dropped the first time and the volume is simply set
// to 1 again. The existence check matters for the destructor, which may run after the audio
// manager has gone.
void JudgementLevelMaster::StopMusic() {
    if (_track) {
        _track->DestroyTrack();
        _track = nullptr;
    }
    if (AudioManager* audio = Manager<AudioManager>::IsExist() ? Manager<AudioManager>::Instance() : nullptr)
        audio->SetMusicVolumeMultiplier(1.0f);
}

// Emptying the stage drops any worms not yet judged, so a later Start on the same stage finds
// nothing to judge. A forced close then only moves the progress on, without navigating or closing
// the window; the ordinary one does both.
void JudgementLevelMaster::Close(bool force) {
    if (_lastStage) _lastStage->RemoveWorms();
    StopMusic();
    if (force) {
        if (Core::Profile::Player* player = ProfilerController::Current())
            player->Progress.StartCurrentIfUnDoneOrStartNext();
        return;
    }
    LevelHelper::ContinueOrShowRoadMapFromJudgment();
    if (WindowJudgment* window = OpenWindow()) window->Close();
}

// Worms still waiting are dropped here too, so going home ends the session for good.
void JudgementLevelMaster::Home() {
    if (_lastStage) _lastStage->RemoveWorms();
    if (Provided<ISceneManager>::IsExist()) Provided<ISceneManager>::Instance()->LoadScene("Home");
}

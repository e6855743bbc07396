/*
 * Shows one group of stages and plays its opening, completion and purchase. Initialize binds the
 * numbers to records and makes the dots; after that the instant methods set a state directly,
 * while the animated ones run routines that pulse a symbol and switch the state in callbacks.
 * Whether the group is bought is read from the records each time, not stored. Callbacks hold Refs,
 * since the mechanic may be gone when an animation ends.
 */
#include "game/meta/roadmap/RoadmapMechanic.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/utils/Utils.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"

namespace {
// CompleteCor and BuyCor play this state, so the lock's animator needs one with exactly this name.
constexpr const char* LockOpenState = "lock_open_animation";
}

// The records are collected before InitStages, which asks IsBought for the price tag. Clear comes
// last because it also resets the new dots.
void RoadmapMechanic::Initialize(const RoadmapMechanicSettings& settings, ClickHandler onClick) {
    _onClick = std::move(onClick);
    if (!_tapeCollections.empty())
        if (engine::GameObject* tape = Utils::RandomElement(_tapeCollections).Get()) tape->SetActive(true);
    _settings = settings;
    _stagesData.clear();
    const Core::Profile::Player* player = ProfilerController::Current();
    for (const int number : _settings.Stages()) {
        Core::Profile::Stage* stage = player ? player->Progress.GetStageByNumber(number) : nullptr;
        // A number without a record is still listed in the settings and still gets a dot, only
        // with a null record.
        if (stage) _stagesData.push_back(stage->shared_from_this());
        else engine::Log::Info("Stage not exist " + std::to_string(number));
    }
    InitStages();
    Clear();
}

void RoadmapMechanic::InitStages() {
    const std::vector<int>& numbers = _settings.Stages();
    if (numbers.empty()) return;
    _stages.clear();
    ShowPrice(!IsBought());
    const Core::Profile::Player* player = ProfilerController::Current();
    // Walks from the highest number down, so the first stage's dot ends up last in _stages;
    // OnClickOpen relies on that.
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        Core::Profile::Stage* found = player ? player->Progress.GetStageByNumber(*number) : nullptr;
        std::shared_ptr<Core::Profile::Stage> record = found ? found->shared_from_this() : nullptr;
        // The tag takes the price of the lowest number only. For 5 and 6 it is set on reaching 5:
        // a price of 300 gives "300", while a price of 0 or a missing record gives the localized
        // text.
        if (*number == numbers.front())
            if (engine::Text* title = _priceBorderTitle.Get()) {
                if (record && record->Price() != 0) title->SetText(std::to_string(record->Price()));
                else if (LocalizationManager* texts = Manager<LocalizationManager>::Instance())
                    title->SetText(texts->GetLocale(*title, "window_road_map_open", true));
            }
        engine::GameObject* obj =
            _stagePrefab.IsSet() ? engine::Instantiate(_stagePrefab.Path, _stageContainer.Get()) : nullptr;
        RoadmapStage* dot = obj ? obj->GetComponent<RoadmapStage>() : nullptr;
        if (!dot) continue;
        _stages.emplace_back(dot);
        const engine::Ref<RoadmapMechanic> self(this);
        dot->Initialize(std::move(record), *number, [self](std::shared_ptr<Core::Profile::Stage> stage) {
            if (RoadmapMechanic* mechanic = self.Get()) mechanic->OnClickStage(std::move(stage));
        });
    }
}

void RoadmapMechanic::OnClickStage(std::shared_ptr<Core::Profile::Stage> stage) {
    if (_onClick) _onClick(this, std::move(stage));
}

void RoadmapMechanic::OnClickOpen() {
    if (_stages.empty()) return;
    RoadmapStage* first = _stages.back().Get();
    if (_onClick && first) _onClick(this, first->Data());
}

// The index follows the settings' order, not the reversed dots: in 5, 6, 7 stage 7 has index 2,
// though its dot comes first.
int RoadmapMechanic::GetStageIndex(int number) const {
    const std::vector<int>& numbers = _settings.Stages();
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == number) return static_cast<int>(i);
    return -1;
}

bool RoadmapMechanic::HasStage(const Core::Profile::Stage& stage) const {
    // Compares addresses, so another object with the same number does not match.
    for (const auto& record : _stagesData)
        if (record.get() == &stage) return true;
    return false;
}

RoadmapStage* RoadmapMechanic::GetStage(int number) const {
    for (const auto& dot : _stages)
        if (RoadmapStage* stage = dot.Get(); stage && stage->Level == number) return stage;
    return nullptr;
}

// A missing dot gives the zero vector, which looks the same as a dot standing at the origin.
engine::Vector3 RoadmapMechanic::GetStagePos(int number) const {
    const RoadmapStage* dot = GetStage(number);
    return dot ? dot->GetTransform().Position() : engine::Vector3::Zero();
}

// One bought stage makes the whole group count as bought; a group without records is not bought.
bool RoadmapMechanic::IsBought() const {
    for (const auto& record : _stagesData)
        if (record->IsBrought) return true;
    return false;
}

void RoadmapMechanic::SetIcon(bool unlocked) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(unlocked ? _settings.UnlockIcon() : _settings.LockIcon());
}

void RoadmapMechanic::ShowLock(bool shown) {
    if (engine::Animator* lock = _lock.Get()) lock->GetGameObject().SetActive(shown);
}

void RoadmapMechanic::ShowPrice(bool shown) {
    if (engine::GameObject* price = _priceBorder.Get()) price->SetActive(shown);
}

void RoadmapMechanic::ShowTick(bool shown) {
    if (engine::GameObject* tick = _doneTick.Get()) tick->SetActive(shown);
}

// The lock and the price tag are left as they are.
void RoadmapMechanic::Clear() {
    ShowTick(false);
    SetIcon(false);
    for (const auto& dot : _stages)
        if (RoadmapStage* stage = dot.Get()) stage->Clear();
}

void RoadmapMechanic::SetOpen() {
    const bool bought = IsBought();
    SetIcon(bought);
    ShowLock(!bought);
    ShowPrice(!bought);
    ShowTick(false);
}

void RoadmapMechanic::SetBought() {
    SetIcon(true);
    ShowLock(false);
    // The price follows the records, while the icon and the lock switch regardless of them.
    ShowPrice(!IsBought());
    ShowTick(false);
}

void RoadmapMechanic::SetComplete() {
    SetIcon(true);
    ShowLock(false);
    ShowPrice(false);
    ShowTick(true);
}

// With dots 5 and 6, number 5 clears 6 and completes 5: the icon unlocks, but there is no tick.
// Number 6 completes both and shows it. Number 4 completes none, so the icon stays locked and the
// lock is not touched.
void RoadmapMechanic::CompleteInstant(int number) {
    bool some = false;
    bool every = true;
    for (const auto& dot : _stages) {
        RoadmapStage* stage = dot.Get();
        if (!stage) continue;
        if (stage->Level > number) {
            stage->Clear();
            every = false;
        } else {
            stage->CompleteInstant();
            some = true;
        }
    }
    SetIcon(some);
    if (some) ShowLock(false);
    ShowPrice(false);
    // Without dots "every" stays true, so "some" is needed to keep the tick hidden.
    ShowTick(some && every);
}

void RoadmapMechanic::OpenInstant(int number) {
    if (RoadmapStage* dot = GetStage(number)) dot->OpenInstant(IsBought());
    SetOpen();
}

void RoadmapMechanic::OpenStageFirstTime(int number, bool isBought) {
    RoadmapStage* dot = GetStage(number);
    if (!dot) {
        engine::Log::Error("Stage obj not exist");
        return;
    }
    dot->Open(isBought);
    // The dot opens at once; the routine goes on to the icon only when this is the group's first
    // stage.
    StartRoutine(OpenStageFirstTimeCor(GetStageIndex(number) == 0));
}

void RoadmapMechanic::Open(int number, bool isBought) { OpenStageFirstTime(number, isBought); }

// Runs "between" at the peak after half a second and "after" at the end of the second half. If the
// target is gone at the peak, "between" still runs but "after" does not.
void RoadmapMechanic::Pulse(engine::Transform& t, std::function<void()> between, std::function<void()> after) {
    const engine::Ref<engine::Transform> target(&t);
    engine::Tweens::Scale(t, 1.2f, 0.5f).OnComplete([target, between = std::move(between), after = std::move(after)] {
        if (between) between();
        engine::Transform* back = target.Get();
        if (!back) return;
        engine::Tweens::Scale(*back, 1.0f, 0.5f).OnComplete([after] {
            if (after) after();
        });
    });
}

engine::Routine RoadmapMechanic::OpenStageFirstTimeCor(bool isFirst) {
    if (!isFirst) co_return;
    // With an icon, the open state shows about two seconds after the dot starts: one second here
    // and one for the pulse.
    co_await engine::WaitForSeconds(1.0f);
    const engine::Ref<RoadmapMechanic> self(this);
    if (engine::Image* icon = _icon.Get())
        Pulse(icon->GetTransform(), nullptr, [self] {
            if (RoadmapMechanic* mechanic = self.Get()) mechanic->SetOpen();
        });
    else SetOpen();
}

void RoadmapMechanic::Complete(int number) {
    RoadmapStage* dot = GetStage(number);
    if (!dot) return;
    // True only for the last listed number: in 5 and 6, completing 6 finishes the group and
    // completing 5 does not.
    const bool done = !_settings.Stages().empty() && _settings.Stages().back() == number;
    const engine::Ref<RoadmapMechanic> self(this);
    dot->Complete([self, done] {
        if (RoadmapMechanic* mechanic = self.Get()) mechanic->StartRoutine(mechanic->CompleteCor(done));
    });
}

// The icon unlocks at the peak of the pulse, and the finished state with its tick follows at the
// end if the group is done. Without an icon both happen at once.
engine::Routine RoadmapMechanic::CompleteCor(bool done) {
    if (engine::Animator* lock = _lock.Get()) lock->Play(LockOpenState);
    ShowPrice(false);
    const engine::Ref<RoadmapMechanic> self(this);
    const auto unlock = [self] {
        if (RoadmapMechanic* mechanic = self.Get()) mechanic->SetIcon(true);
    };
    const auto finish = [self, done] {
        if (RoadmapMechanic* mechanic = self.Get(); mechanic && done) mechanic->SetComplete();
    };
    if (engine::Image* icon = _icon.Get()) Pulse(icon->GetTransform(), unlock, finish);
    else {
        unlock();
        finish();
    }
    co_return;
}

void RoadmapMechanic::Buy(int number, std::function<void()> onEnd) { StartRoutine(BuyCor(number, std::move(onEnd))); }

// The callback is taken by value so that it lives in the routine's frame across the waits.
engine::Routine RoadmapMechanic::BuyCor(int number, std::function<void()> onEnd) {
    if (engine::Animator* lock = _lock.Get()) lock->Play(LockOpenState);
    co_await engine::NextFrame();
    const int index = GetStageIndex(number);
    // A later stage of the group shows as bought right away. The first stage waits for the lock's
    // pulse, then opens its dot, and the group switches to bought when that ends.
    if (index != 0) {
        if (RoadmapStage* dot = GetStage(number)) dot->OpenInstant(true);
        SetBought();
    }
    const engine::Ref<RoadmapMechanic> self(this);
    const auto afterPulse = [self, index, number] {
        RoadmapMechanic* mechanic = self.Get();
        if (!mechanic || index != 0) return;
        if (RoadmapStage* dot = mechanic->GetStage(number))
            dot->Open(true, [self] {
                if (RoadmapMechanic* again = self.Get()) again->SetBought();
            });
    };
    if (engine::Animator* lock = _lock.Get()) Pulse(lock->GetTransform(), nullptr, afterPulse);
    else afterPulse();
    // Counted in real time and not tied to the animations, so the callback runs even if they are
    // still going.
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (onEnd) onEnd();
}

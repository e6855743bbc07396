/*
 * Builds the map in one go in Initialize and then lets a routine settle it. The stages are chosen
 * first, the sections are made next, and LateInit later plays the changes and places the arrow.
 * These steps share the current and next stage, the section list and the selected mechanic, so
 * their order matters. Clicks come back from the sections into OnClickStage, which starts a stage,
 * buys it and then starts it, or shows a window. When the settling cannot find what it needs, it
 * logs the situation and leaves for the home scene.
 */
#include "game/meta/roadmap/Roadmap.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/roadmap/WindowRateUsNoEnoughMoney.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/Progress.h"

namespace {

// Gives the live progress by reference, so changes made through it reach the player. Without a
// game root it throws instead of returning null.
Core::Profile::Progress& PlayerProgress() {
    IGameRoot* root = Provided<IGameRoot>::Instance();
    if (!root) throw std::runtime_error("no player");
    return root->CurrentPlayer().Progress;
}

// Lookups by number give raw pointers; this takes shared ownership so that a record can be kept in
// a field. The stage must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<Core::Profile::Stage> Shared(Core::Profile::Stage* stage) {
    return stage ? stage->shared_from_this() : nullptr;
}

// In the log texts -1 stands for a missing stage.
int NumberOf(const std::shared_ptr<Core::Profile::Stage>& stage) { return stage ? stage->Number : -1; }

}  // namespace

// A running scroll tween keeps moving the content over time, so it ends before the view does.
void Roadmap::OnDestroy() {
    _scroll.Kill();
    Behaviour::OnDestroy();
}

void Roadmap::Initialize(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onRestart,
                         std::function<void()> onStart) {
    // A map opened again in the same scene starts over: the old settling and scroll end, and
    // nothing of the old sections is kept.
    if (_lateInit) StopRoutine(_lateInit);
    _scroll.Kill();
    _sections.clear();
    // Numbers of generated sections count on from here, so a new build has to begin at 0 again.
    _lastStage = 0;
    _isBusy = false;
    _started = false;
    _settled = false;
    _selectedMechanic.Reset();

    // The arrow stands inside a section once placed: it goes back before the sections go.
    if (engine::GameObject* arrow = _arrowButton.Get()) {
        // The home is recorded on the first build only, while the arrow has not yet been moved
        // into a section.
        if (!_arrowHome) _arrowHome.Reset(arrow->GetTransform().Parent());
        else if (arrow->GetTransform().Parent() != _arrowHome.Get())
            arrow->GetTransform().SetParent(_arrowHome.Get(), true);
    }
    if (engine::Transform* parent = _sectionsParent.Get()) Utils::ClearChildObjects(*parent);
    PrefsHelper::Save(PrefsType::RoadMapRequire, true);
    _onRestart = std::move(onRestart);
    _onStart = std::move(onStart);
    if (engine::GameObject* arrow = _arrowButton.Get()) arrow->SetActive(false);

    // Either sets both the current and the next stage or throws, so the code after it uses them
    // without null checks.
    ChooseStages(std::move(stage));
    // This comes before LateInit runs, because the routine picks its animations by the next
    // stage's IsOpen and IsSeenOpen.
    if (_currentStage->IsCompleted && !_nextStage->IsOpen) _nextStage->Open();
    CreateSections();
    // The handle is kept so that another Initialize can stop this routine before it touches the
    // new sections.
    _lateInit = StartRoutine(LateInit());
}

// A given stage is taken as it is. Otherwise the map shows the stage just below the first
// uncompleted one: if that is 7, current is 6, next is the one after 6, and old is 5. Stage 0 has
// nothing below it and becomes current itself, as does 7 when no stage 6 exists. The old stage may
// be null; a missing next stage throws.
void Roadmap::ChooseStages(std::shared_ptr<Core::Profile::Stage> stage) {
    Core::Profile::Progress& progress = PlayerProgress();
    std::shared_ptr<Core::Profile::Stage> first = progress.FirstUnCompletedStage();
    if (stage) _currentStage = std::move(stage);
    else if (!first) throw std::runtime_error("no stage to show");
    else if (first->Number == 0) _currentStage = first;
    else if (std::shared_ptr<Core::Profile::Stage> below = Shared(progress.GetStageByNumber(first->Number - 1)))
        _currentStage = below;
    else _currentStage = first;
    _nextStage = progress.GetNextStage(_currentStage->Number);
    if (!_nextStage) throw std::runtime_error("no next stage");
    _oldStage = Shared(progress.GetStageByNumber(_currentStage->Number - 1));
}

void Roadmap::CreateSections() {
    const StageData& data = Manager<ProviderManager>::Instance()->Data().StageData();
    // A copy is sorted, so the order in the player's progress stays as it was. Ascending order
    // matters because each new section is stacked on the ones before it.
    std::vector<std::shared_ptr<Core::Profile::Stage>> stages = PlayerProgress().Stages;
    std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a->Number < b->Number; });
    for (const auto& stage : stages) {
        // One section covers several stages: once a section listing 5 to 8 is made for stage 5,
        // stages 6, 7 and 8 are passed over here.
        if (AnySectionHas(stage->Number)) continue;
        const RoadmapSectionSettings* found = nullptr;
        // The first settings entry that lists the number wins; later entries with the same number
        // are not looked at.
        if (const auto& table = data.StageMechanic())
            for (const auto& settings : table->Mechanics())
                if (settings && settings->HasStage(stage->Number)) {
                    found = settings.get();
                    break;
                }
        if (found) {
            CreateSection(*found, static_cast<int>(_sections.size()));
            continue;
        }
        // No entry lists the stage, so a section is generated with the next four numbers. After a
        // section ending at 8, its mechanics get 9 and 10, then 11 and 12. Without default
        // settings the section still gets its numbers, with empty looks.
        const auto& fallback = data.DefaultMechanic();
        RoadmapMechanicSettings first;
        RoadmapMechanicSettings second;
        first.SetParams(fallback ? fallback->FirstMechanic() : RoadmapMechanicSettings{},
                        {_lastStage + 1, _lastStage + 2});
        second.SetParams(fallback ? fallback->SecondMechanic() : RoadmapMechanicSettings{},
                         {_lastStage + 3, _lastStage + 4});
        RoadmapSectionSettings generated;
        generated.SetParams(fallback ? fallback->Background() : std::string(), std::move(first), std::move(second));
        CreateSection(generated, static_cast<int>(_sections.size()));
    }
}

void Roadmap::CreateSection(const RoadmapSectionSettings& settings, int index) {
    engine::GameObject* obj = engine::Instantiate(_roadmapSectionPrefab.Path, _sectionsParent.Get());
    RoadmapSection* section = obj ? obj->GetComponent<RoadmapSection>() : nullptr;
    if (!section) throw std::runtime_error("the section template has no section");
    // Each new section goes before the older siblings, so the one made last is the first child.
    obj->GetTransform().SetAsFirstSibling();
    obj->SetActive(true);
    // Only the first section gets extra space, a third of its height: 300 for a height of 900.
    const float extra = index == 0 ? section->Height() / 3 : 0;
    // The section keeps this handler, so it holds a Ref and checks it on each click, in case the
    // map is gone by then.
    const engine::Ref<Roadmap> self(this);
    section->Initialize(
        settings,
        [self](std::shared_ptr<Core::Profile::Stage> stage) {
            if (Roadmap* map = self.Get()) map->OnClickStage(std::move(stage));
        },
        extra);
    obj->SetName(std::to_string(index));
    // Read after the section is initialized; CreateSections continues its generated numbers from
    // this value.
    _lastStage = section->LastStage();
    _sections.emplace_back(section);
}

bool Roadmap::AnySectionHas(int number) const { return FirstHaving(number) != nullptr; }

RoadmapSection* Roadmap::FirstHaving(int number) const {
    for (const auto& ref : _sections)
        if (RoadmapSection* section = ref.Get(); section && section->HasStage(number)) return section;
    return nullptr;
}

// Asks by the record itself, where FirstHaving asks by number. A null stage gives null.
RoadmapSection* Roadmap::FirstHolding(const std::shared_ptr<Core::Profile::Stage>& stage) const {
    if (!stage) return nullptr;
    for (const auto& ref : _sections)
        if (RoadmapSection* section = ref.Get(); section && section->HasStage(*stage)) return section;
    return nullptr;
}

void Roadmap::FireStart() {
    if (_started) return;
    // Set before the callback, so a call coming back in from it does nothing. Only Initialize
    // clears the flag, which gives one start per build.
    _started = true;
    if (_onStart) _onStart();
}

void Roadmap::SetScrollInput(bool enabled) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(enabled);
}

// Used while reporting failures, so a missing player gives an empty string here, where
// PlayerProgress would throw.
std::string Roadmap::ProgressJson() const {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player ? Utils::ToJson(Dto::Profile::Progress::Convert(player->Progress)) : std::string();
}

std::string Roadmap::Situation(bool current, bool next, const std::string& tail) const {
    return "Current : " + std::to_string(current ? 1 : 0) + ", Next : " + std::to_string(next ? 1 : 0) + " , " +
           "Cur StageData " + std::to_string(NumberOf(_currentStage)) + " , Next StageData " +
           std::to_string(NumberOf(_nextStage)) + " \n " + tail + " ";
}

// LateInit has turned scrolling off by now, so it is turned on again before leaving. The map stays
// unsettled on this path.
void Roadmap::GoHome() {
    SetScrollInput(true);
    Core::Profile::Progress::Navigator().LoadScene("Home");
}

engine::Routine Roadmap::LateInit() {
    co_await engine::WaitForSeconds(0.2f);
    // Input stays off while the routine moves the content itself; PlaceArrow or GoHome turns it
    // back on.
    SetScrollInput(false);
    // ScrollTo reads world positions, so the layout of the new sections has to be computed first.
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        if (engine::RectTransform* content = scroll->Content())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);

    // Held as Refs because they are used again after the waits below, when a section may no longer
    // exist.
    engine::Ref<RoadmapSection> current;
    engine::Ref<RoadmapSection> next;
    try {
        current.Reset(FirstHolding(_currentStage));
        next.Reset(FirstHolding(_nextStage));
        RoadmapMechanic* mechanic = current ? current->GetMechanicByStage(_currentStage->Number) : nullptr;
        // Speed 0 jumps to the current stage at once. A missing mechanic is only logged by
        // ScrollTo and does not end the settling.
        ScrollTo(mechanic ? mechanic->Rect() : nullptr, 0, 0, 0);
        CompleteOld();
    } catch (const std::exception& e) {
        engine::Log::Error("[FATAL] Go Home : " + Situation(current.Get(), next.Get(), ProgressJson()) + e.what());
        GoHome();
        co_return;
    }
    if (!next) {
        const auto& stages = PlayerProgress().Stages;
        const int last = stages.empty() ? -1 : stages.back()->Number;
        engine::Log::Error("[No next section!] Go Home : " +
                           Situation(current.Get(), false, "Stage : " + std::to_string(last)));
        GoHome();
        co_return;
    }

    // This copy keeps the record alive across the waits.
    const std::shared_ptr<Core::Profile::Stage> stage = _currentStage;
    // Opening and completing are handled one after the other, so a stage can play both. What was
    // seen before is shown at once, while news is animated, fires the start and gets a second to
    // play.
    if (stage->IsOpen) {
        if (!stage->IsSeenOpen) {
            OpenCurrentFirstTime();
            FireStart();
            co_await engine::WaitForSeconds(1.0f);
        } else {
            OpenCurrent();
        }
    }
    if (!stage->IsCompleted) {
        if (RoadmapSection* section = current.Get())
            _selectedMechanic.Reset(section->GetMechanicByStage(stage->Number));
        co_await engine::WaitForSeconds(0.1f);
    } else if (stage->IsSeenCompleted) {
        CompleteCurrent();
        co_await engine::WaitForSeconds(0.1f);
    } else {
        CompleteCurrentFirstCurrent();
        FireStart();
        co_await engine::WaitForSeconds(1.0f);
        co_await engine::WaitForSeconds(0.1f);
    }

    // The next stage matters only once the current one is completed; until then the selection
    // stays on the current stage's mechanic.
    if (stage->IsCompleted) {
        const std::shared_ptr<Core::Profile::Stage> following = _nextStage;
        if (following->IsOpen && !following->IsSeenOpen) {
            OpenNext(true);
            SelectNext(next.Get(), 1.0f);
            co_await engine::WaitForSeconds(0.1f);
            FireStart();
            co_await engine::WaitForSeconds(1.0f);
        } else if (following->IsOpen) {
            OpenNext(false);
            SelectNext(next.Get(), 0);
        } else {
            SelectNext(next.Get(), 1.0f);
        }
        // The next stage can be completed already when the caller passed an earlier stage to show.
        // This SelectNext then replaces the scroll begun above.
        if (following->IsCompleted) {
            if (!following->IsSeenCompleted) {
                CompleteNextFirstTime();
                SelectNext(next.Get(), 1.0f);
                co_await engine::WaitForSeconds(0.1f);
                FireStart();
                co_await engine::WaitForSeconds(1.0f);
            } else {
                CompleteNext();
                SelectNext(next.Get(), 0);
            }
        }
    }

    try {
        PlaceArrow(current.Get(), next.Get());
    } catch (const std::exception& e) {
        engine::Log::Error("[FATAL] Go Home : " + Situation(current.Get(), next.Get(), ProgressJson()) + e.what());
        GoHome();
        co_return;
    }
    // Covers the paths with no first-time animation; if the start has already fired, this does
    // nothing.
    FireStart();
    _settled = true;
}

// Without a mechanic the selection is cleared and the content stays where it is, with a log entry
// from ScrollTo.
void Roadmap::SelectNext(RoadmapSection* next, float speed) {
    RoadmapMechanic* mechanic = next ? next->GetMechanicByStage(_nextStage->Number) : nullptr;
    _selectedMechanic.Reset(mechanic);
    ScrollTo(mechanic ? mechanic->Rect() : nullptr, 0, speed, 0);
}

void Roadmap::PlaceArrow(RoadmapSection* current, RoadmapSection* next) {
    const bool completed = _currentStage->IsCompleted;
    const std::shared_ptr<Core::Profile::Stage>& stage = completed ? _nextStage : _currentStage;
    RoadmapSection* section = completed ? next : current;
    RoadmapMechanic* mechanic = section ? section->GetMechanicByStage(*stage) : nullptr;
    engine::GameObject* arrow = _arrowButton.Get();
    if (mechanic) {
        _selectedMechanic.Reset(mechanic);
        engine::Transform* place = mechanic->ArrowPlace();
        // The group's own place serves only its first stage while that is unbought. In a group of
        // 5 and 6, an unbought 5 uses it; stage 6, or 5 once bought, puts the arrow at its dot.
        if (mechanic->GetStageIndex(stage->Number) != 0 || stage->IsBrought) {
            RoadmapStage* dot = mechanic->GetStage(stage->Number);
            if (!dot) throw std::runtime_error("no dot of stage " + std::to_string(stage->Number));
            place = dot->ArrowPlace();
        }
        if (arrow && place) {
            engine::Transform& t = arrow->GetTransform();
            t.SetPositionAndRotation(place->Position(), place->Rotation());
            // From here the arrow belongs to a section's hierarchy, which is why Initialize moves
            // it home before clearing the sections.
            t.SetParent(place, true);
        }
    }
    if (arrow) arrow->SetActive(true);
    SetScrollInput(true);
}

// The second and fourth arguments are not used. A null target returns before the running scroll is
// killed, so that scroll goes on.
void Roadmap::ScrollTo(engine::RectTransform* target, float, float speed, float) {
    if (!target) {
        engine::Log::Error("[FATAL/LIGHT] No target to scroll : Cur StageData " +
                           std::to_string(NumberOf(_currentStage)) + " , " + "Next StageData " +
                           std::to_string(NumberOf(_nextStage)) + " \n " + ProgressJson() + " ");
        return;
    }
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    _scroll.Kill();
    const engine::Transform& view = scroll->GetTransform();
    // Both points are taken in the view's local space, the second with the content's x and the
    // target's y, so the difference is vertical in world space. With the content at y -200 and the
    // target at 300, the content's anchored y becomes -500.
    const engine::Vector3 c = view.InverseTransformPoint(content->Position());
    const engine::Vector3 t = view.InverseTransformPoint({content->Position().x, target->Position().y, 0});
    const engine::Vector2 end{c.x - t.x, c.y - t.y};
    // A timed scroll runs on real time, so a changed game time scale does not slow it.
    if (speed <= 0) content->SetAnchoredPosition(end);
    else _scroll = engine::Tweens::AnchorPos(*content, end, speed).SetUpdate(engine::UpdateType::RealTime);
}

void Roadmap::CompleteOld() {
    if (!_oldStage) return;
    // Told to every section, not just the one listing the old stage, so the sections below it are
    // reached too.
    for (const auto& ref : _sections)
        if (RoadmapSection* section = ref.Get()) section->CompleteByStageInstant(_oldStage->Number);
}

void Roadmap::OpenCurrent() {
    if (RoadmapSection* section = FirstHaving(_currentStage->Number)) section->OpenByStage(_currentStage->Number);
}

void Roadmap::OpenCurrentFirstTime() {
    if (RoadmapSection* section = FirstHaving(_currentStage->Number))
        section->OpenByStageFirstTime(_currentStage->Number, _currentStage->IsBrought);
    // Marked as seen even if no section has the stage. LateInit reads this mark to choose between
    // the animated and the instant opening.
    _currentStage->SetSeenOpen();
}

void Roadmap::CompleteCurrent() {
    if (RoadmapSection* section = FirstHaving(_currentStage->Number))
        section->CompleteByStageInstant(_currentStage->Number);
}

void Roadmap::CompleteCurrentFirstCurrent() {
    if (RoadmapSection* section = FirstHaving(_currentStage->Number))
        section->CompleteByStageFirstTime(_currentStage->Number);
    _currentStage->SetSeenCompleted();
}

void Roadmap::CompleteNext() {
    if (RoadmapSection* section = FirstHaving(_nextStage->Number)) section->CompleteByStageInstant(_nextStage->Number);
}

void Roadmap::CompleteNextFirstTime() {
    if (RoadmapSection* section = FirstHaving(_nextStage->Number))
        section->CompleteByStageFirstTime(_nextStage->Number);
    _nextStage->SetSeenCompleted();
}

void Roadmap::OpenNext(bool firstTime) {
    RoadmapSection* from = FirstHaving(_currentStage->Number);
    RoadmapSection* to = FirstHaving(_nextStage->Number);
    const int number = _nextStage->Number;
    const bool bought = _nextStage->IsBrought;
    const engine::Ref<RoadmapSection> target(to);
    // Captures the section and plain values instead of the map, since FillBar takes it as a
    // callback that may outlive this call.
    const auto open = [target, number, bought, firstTime] {
        RoadmapSection* section = target.Get();
        if (!section) return;
        if (firstTime) section->OpenByStageFirstTime(number, bought);
        else section->OpenByStage(number);
    };
    // When the next stage lies in another section, the current section's bar is filled first and
    // the opening is handed to it. Within one section, or with no current section, the stage opens
    // directly.
    if (from && from != to) from->FillBar(1, firstTime ? 0.05f : 0, open);
    else if (to) open();
    if (firstTime) _nextStage->SetSeenOpen();
}

void Roadmap::OnClickStage(std::shared_ptr<Core::Profile::Stage> stage) {
    if (_isBusy || !stage) return;
    Core::Profile::Progress& progress = PlayerProgress();
    // A stage is reachable only after the one below it is completed. Stage 0, or a stage with no
    // record below it, passes.
    if (stage->Number != 0)
        if (const Core::Profile::Stage* below = progress.GetStageByNumber(stage->Number - 1);
            below && !below->IsCompleted)
            return;
    RoadmapMechanic* mechanic = nullptr;
    for (const auto& ref : _sections)
        if (RoadmapSection* section = ref.Get())
            if ((mechanic = section->GetMechanicByStage(stage->Number))) break;
    if (!mechanic) return;
    if (stage->IsBrought) {
        _isBusy = true;
        ClickStartContinueStage(stage);
        return;
    }
    if (stage->CanBuy()) {
        // Set before buying, so a second click during the animation cannot buy again. Only
        // Initialize clears it.
        _isBusy = true;
        stage->Buy(false);
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("open_mechanic");
        const engine::Ref<Roadmap> self(this);
        // The purchase is already made at this point; the stage starts when the mechanic's
        // animation reports its end.
        mechanic->Buy(stage->Number, [self, stage] {
            if (Roadmap* map = self.Get()) map->ClickStartContinueStage(stage);
        });
        return;
    }
    // The busy flag stays unset here, so the window's second callback can go through OnClickStage
    // again with all its checks.
    WindowManager* windows = Manager<WindowManager>::Instance();
    WindowRateUsNoEnoughMoney* window = windows ? windows->TryShow<WindowRateUsNoEnoughMoney>() : nullptr;
    if (!window) return;
    const engine::Ref<Roadmap> self(this);
    window->Initialize(
        stage->Price(),
        [self] {
            if (Roadmap* map = self.Get()) map->OnClickRestart();
        },
        [self, stage] {
            if (Roadmap* map = self.Get()) map->OnClickStage(stage);
        });
}

void Roadmap::ClickStartContinueStage(const std::shared_ptr<Core::Profile::Stage>& stage) {
    // Initialize saved this flag, so it lasts from building the map until a stage is started from
    // it.
    PrefsHelper::Remove(PrefsType::RoadMapRequire);
    PlayerProgress().RestartOrContinue(stage);
}

void Roadmap::OnClickRestart() {
    // The progress is reset before the callback runs, so the callback already finds the restarted
    // stage.
    PlayerProgress().Restart(_currentStage);
    if (_onRestart) _onRestart();
}

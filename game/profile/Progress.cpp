/*
 * Holds the player's stages and decides which level or scene opens next. Construction joins saved
 * records to the authored stage data by name, and falls back to a default set when that fails.
 * Starting and completing levels mark progress on the shared Stage objects and then save the
 * profile; the Start and Restart methods pick a stage and hand it to the navigator. When the
 * authored stages run out, further ones are generated from the level catalogue, so Stages grows
 * during play.
 */
#include "game/profile/Progress.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/Provided.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/profile/records/Progress.h"

namespace Core::Profile {

namespace {

StageData& ActiveStageData() { return Manager<ProviderManager>::Instance()->Data().StageData(); }

// Returns a reference, so the empty list is static: it must outlive the call when there is no
// preset.
const std::vector<std::shared_ptr<Data::Stage>>& StagesOf(const std::shared_ptr<StagePreset>& preset) {
    static const std::vector<std::shared_ptr<Data::Stage>> none;
    return preset ? preset->Stages() : none;
}

const Dto::Profile::Stage* FindSaved(const std::vector<Dto::Profile::Stage>& saved, const std::string& name) {
    for (const auto& stage : saved)
        if (stage.Name == name) return &stage;
    return nullptr;
}

// The preset decides which stages exist and in what order. A saved stage whose name is no longer
// in it is dropped, and a preset stage without a record starts fresh.
std::vector<std::shared_ptr<Stage>> RebindList(const std::shared_ptr<StagePreset>& preset,
                                               const std::vector<Dto::Profile::Stage>& saved) {
    std::vector<std::shared_ptr<Stage>> stages;
    for (const auto& data : StagesOf(preset)) {
        const Dto::Profile::Stage* record = data ? FindSaved(saved, data->Name()) : nullptr;
        stages.push_back(record ? std::make_shared<Stage>(*record, data) : std::make_shared<Stage>(data));
    }
    return stages;
}

}  // namespace

Progress::Progress() { DefaultInit(); }

Progress::Progress(const Dto::Profile::Progress* record) {
    // A profile saved without its progress would otherwise start with no stage at all.
    if (!record) {
        DefaultInit();
        return;
    }
    try {
        Rebind(*record);
    } catch (const std::exception& error) {
        // Rebind may have filled some lists before it threw; DefaultInit clears them all first, so
        // no half-joined stages remain.
        engine::Log::Error(std::string("Error on progress : ") + error.what() + ":" + Utils::ToJson(*record));
        DefaultInit();
    }
}

void Progress::DefaultInit() {
    StageData& data = ActiveStageData();
    Stages.clear();
    Daily.clear();
    NewYear.clear();
    CurrentS.reset();
    CurrentL.reset();
    for (const auto& stage : StagesOf(data.StageUsualPreset())) Stages.push_back(std::make_shared<Stage>(stage));
    for (const auto& stage : StagesOf(data.StageDailyPreset())) Daily.push_back(std::make_shared<Stage>(stage));
    for (const auto& stage : StagesOf(data.StageNewYearPreset())) NewYear.push_back(std::make_shared<Stage>(stage));
    for (size_t i = 0; i < Stages.size(); ++i) Stages[i]->SetNumber(static_cast<int>(i));
    for (size_t i = 0; i < NewYear.size(); ++i) NewYear[i]->SetNumber(static_cast<int>(i));
}

// A missing list throws, which sends the constructor to DefaultInit. Daily and NewYear follow
// their presets alone; only Stages may carry generated entries after the authored ones.
void Progress::Rebind(const Dto::Profile::Progress& record) {
    if (!record.Stages || !record.Daily || !record.NewYear)
        throw std::runtime_error("saved progress lacks a stage list");
    StageData& data = ActiveStageData();
    Daily = RebindList(data.StageDailyPreset(), *record.Daily);
    NewYear = RebindList(data.StageNewYearPreset(), *record.NewYear);

    const auto& usual = StagesOf(data.StageUsualPreset());
    for (const auto& stage : usual) {
        // A generated record that bears an authored stage's name is no save of that stage.
        const Dto::Profile::Stage* saved = stage ? FindSaved(*record.Stages, stage->Name()) : nullptr;
        if (!saved || saved->IsFake) Stages.push_back(std::make_shared<Stage>(stage));
        else Stages.push_back(std::make_shared<Stage>(*saved, stage));
    }
    // Generated stages are looked for only past the authored count: with 10 authored stages and 12
    // saved records, indexes 10 and 11 are read here.
    for (size_t i = usual.size(); i < record.Stages->size(); ++i) {
        const Dto::Profile::Stage& saved = (*record.Stages)[i];
        if (!saved.IsFake) {
            engine::Log::Info("No fake " + saved.Name);
            continue;
        }
        if (IsStageBroken(&saved)) {
            engine::Log::Error("Broken fake " + saved.Name);
            continue;
        }
        // Only scene names are saved, so the static levels are found again in the catalogue, in
        // saved order. IsStageBroken has already refused a record without a level list, which
        // makes the dereference below valid.
        std::vector<std::shared_ptr<Data::Level>> levels;
        for (const auto& level : *saved.Levels) {
            for (const auto& candidate : data.GetAllLevels())
                if (candidate->SceneName() == level.Scene) {
                    levels.push_back(candidate);
                    break;
                }
        }
        Stages.push_back(std::make_shared<Stage>(saved, std::make_shared<Data::Stage>(saved.Name, std::move(levels))));
    }
    // Numbering goes through SetNumber, so stage 0 is open, bought and seen open whatever was saved.
    for (size_t i = 0; i < Stages.size(); ++i) {
        // A generated stage takes its position as its number, which closes the gaps left by
        // skipped records, and its name counts from 1: index 10 becomes "Stage11". An authored
        // stage takes its number from the preset.
        Stage& stage = *Stages[i];
        if (stage.IsFake) {
            stage.SetNumber(static_cast<int>(i));
            stage.Static->Rename("Stage" + std::to_string(i + 1));
        } else {
            stage.SetNumber(data.StageUsualPreset()->GetStageNumber(stage.Static.get()));
        }
    }
}

// Tells whether a generated stage can be rebuilt. Five levels is the size CreateFakeStage builds,
// and one scene unknown to the current catalogue is enough to refuse the whole record.
bool Progress::IsStageBroken(const Dto::Profile::Stage* record) {
    if (!record) {
        engine::Log::Info("Null");
        return true;
    }
    if (!record->Levels) {
        engine::Log::Info("level no, or count less 5");
        return true;
    }
    if (record->Levels->size() < 5) {
        engine::Log::Info("level no, or count less 5" + std::to_string(record->Levels->size()));
        return true;
    }
    for (const auto& level : *record->Levels) {
        if (!ActiveStageData().GetLevel(level.Scene)) {
            engine::Log::Info("no level by name " + level.Scene);
            return true;
        }
    }
    return false;
}

// Closes gaps below the highest completed stage: with stages 0 and 3 completed, 1 and 2 become
// completed too. Complete gets `noSave` as true, so the loop relies on the one save after it.
void Progress::Init() {
    if (const Stage* last = LastCompletedStage())
        for (const auto& stage : Stages)
            if (stage->Number < last->Number) stage->Complete(true);
    Save();
}

void Progress::Save() { ProfilerController::SaveProfile(); }

// A navigator set on this object takes precedence over the globally provided one.
IProgressNavigator& Progress::Navigator() {
    return _navigator ? *_navigator : *Provided<IProgressNavigator>::Instance();
}

// Turns the plain pointer from a lookup back into the owning one by identity. Null gives null, and
// so does a Daily or NewYear stage, as only Stages is searched.
std::shared_ptr<Stage> Progress::Shared(const Stage* stage) const {
    for (const auto& candidate : Stages)
        if (candidate.get() == stage) return candidate;
    return nullptr;
}

// Compares numbers instead of trusting the list order; on equal numbers the earlier entry stays.
// Null when `keep` accepts nothing.
std::shared_ptr<Stage> Progress::LowestNumbered(bool (*keep)(const Stage&)) const {
    std::shared_ptr<Stage> lowest;
    for (const auto& stage : Stages)
        if (keep(*stage) && (!lowest || stage->Number < lowest->Number)) lowest = stage;
    return lowest;
}

bool Progress::IsAllCompleted() const {
    return std::all_of(Stages.begin(), Stages.end(), [](const auto& stage) { return stage->IsCompleted; });
}

std::shared_ptr<Stage> Progress::FirstUnCompletedStage() {
    // An empty list also counts as all completed, so a stage is generated then too. With an empty
    // level catalogue nothing is added and the result is null.
    if (IsAllCompleted()) CreateFakeStage();
    return LowestNumbered([](const Stage& stage) { return !stage.IsCompleted; });
}

std::shared_ptr<Stage> Progress::FirstUnSeenCompletedStage() const {
    return LowestNumbered([](const Stage& stage) { return stage.IsCompleted && !stage.IsSeenCompleted; });
}

std::shared_ptr<Stage> Progress::FirstCompletedStage() const {
    return LowestNumbered([](const Stage& stage) { return stage.IsCompleted; });
}

int Progress::LastStageNumber() const {
    int last = 0;
    for (const auto& stage : Stages) last = std::max(last, stage->Number);
    return last;
}

// Keeps at least four uncompleted stages ahead of `number`. For 7, with only 8 and 9 open, two are
// generated before 8 is returned. The shortage is counted once, before the loop adds to Stages.
std::shared_ptr<Stage> Progress::GetNextStage(int number) {
    const auto ahead = [this, number] {
        return std::count_if(Stages.begin(), Stages.end(),
                             [number](const auto& stage) { return stage->Number > number && !stage->IsCompleted; });
    };
    for (auto missing = 4 - ahead(); missing > 0; --missing) CreateFakeStage();
    std::shared_ptr<Stage> next;
    for (const auto& stage : Stages)
        if (stage->Number > number && !stage->IsCompleted && (!next || stage->Number < next->Number)) next = stage;
    return next;
}

// Searches the usual stages, then Daily, then NewYear. Generated stages reuse catalogue levels, so
// one scene can belong to several stages; the first match wins.
std::shared_ptr<Stage> Progress::EnterScene(int buildIndex) const {
    for (const auto* list : {&Stages, &Daily, &NewYear})
        for (const auto& stage : *list)
            if (stage->HasLevelByIndex(buildIndex)) return stage;
    engine::Log::Error("No stage for this index : " + std::to_string(buildIndex));
    return nullptr;
}

// Generates a stage of four usual levels and a closing bonus one, and appends it to Stages. Levels
// of other types are left out. An empty catalogue gives a blank stage that is not added to the
// list.
std::shared_ptr<Stage> Progress::CreateFakeStage() {
    std::vector<std::shared_ptr<Data::Level>> all = ActiveStageData().GetAllLevels();
    if (all.empty()) {
        engine::Log::Error("No levels!");
        return std::make_shared<Stage>();
    }
    std::vector<std::shared_ptr<Data::Level>> bonus;
    std::vector<std::shared_ptr<Data::Level>> usual;
    for (const auto& level : all) {
        if (level->LevelType() == LevelType::Bonus) bonus.push_back(level);
        else if (level->LevelType() == LevelType::Usual) usual.push_back(level);
    }
    std::vector<std::shared_ptr<Data::Level>> picked;
    // Takes a random level from `first`, or from `second` once `first` is empty, and removes it so
    // it is not drawn again. With 3 usual and 2 bonus levels the order is three usual, then two
    // bonus; fewer than five in total throws.
    const auto pick = [&picked](std::vector<std::shared_ptr<Data::Level>>& first,
                                std::vector<std::shared_ptr<Data::Level>>& second) {
        auto& pool = first.empty() ? second : first;
        if (pool.empty()) throw std::runtime_error("too few levels to generate a stage");
        const std::shared_ptr<Data::Level> level = Utils::RandomElement(pool);
        picked.push_back(level);
        pool.erase(std::find(pool.begin(), pool.end(), level));
    };
    for (int i = 0; i < 4; ++i) pick(usual, bonus);
    pick(bonus, usual);

    auto stage = std::make_shared<Stage>(std::make_shared<Data::Stage>("Stage", std::move(picked)));
    Save();
    // Read before the new stage joins the list. With 9 as the highest number, the stage gets
    // number 10 and the name "Stage11", the same pairing Rebind gives.
    const int last = LastStageNumber();
    stage->SetFake(true);
    stage->SetNumber(last + 1);
    stage->Static->Rename("Stage" + std::to_string(last + 2));
    Stages.push_back(stage);
    return stage;
}

// Only usual and bonus levels become the current ones; other types return without a change or a
// save. Starting in stage 4 also completes stages 0 to 3, so progress has no holes behind the
// player.
void Progress::StartLevel(const std::shared_ptr<Stage>& stage, const std::shared_ptr<Level>& level) {
    if (!stage || !level || !level->Static) return;
    const LevelType type = level->Static->LevelType();
    if (type != LevelType::Usual && type != LevelType::Bonus) return;
    CurrentS = stage;
    CurrentL = level;
    stage->Start(level.get());
    stage->SetSeenOpen();
    for (const auto& other : Stages)
        if (other->Number < stage->Number) other->Complete(true);
    Save();
}

// A lost level changes nothing. A win at position 3 also completes levels 0 to 2 of that stage,
// and the stage itself once all its levels are done. The stage completes without its own save,
// since Save below covers both.
void Progress::CompleteCurrentLevel(Level* level, bool isWin) {
    if (!isWin) return;
    if (!level) {
        engine::Log::Error("Lvl no exist");
        return;
    }
    level->IsCompleted = true;
    const LevelType type = level->Static ? level->Static->LevelType() : LevelType::Usual;
    if (type == LevelType::Usual || type == LevelType::Bonus) {
        for (const auto& stage : Stages) {
            const int position = stage->GetLevelNumber(level);
            // A negative position means this stage does not hold the level.
            if (position < 0) continue;
            for (int i = 0; i < position; ++i) stage->GetLevel(i)->IsCompleted = true;
            if (stage->IsAllCompleted()) CompleteCurrentStage(stage.get(), true);
            break;
        }
    }
    Save();
}

void Progress::CompleteCurrentStage(Stage* stage, bool noSave) {
    if (!stage) {
        engine::Log::Error("Complete Current Stage is null");
        return;
    }
    stage->Complete(noSave);
}

// The cast turns -1 into a huge index, so `at` throws std::out_of_range instead of reading outside
// the list. RestartOrContinue relies on such a throw to fall back to the first level.
void Progress::LoadAt(const std::shared_ptr<Stage>& stage, int levelIndex) {
    Navigator().LoadGameScene(stage, stage->Levels.at(static_cast<size_t>(levelIndex)));
}

void Progress::LoadFirstToPlay(const std::shared_ptr<Stage>& stage) {
    LoadAt(stage, stage->GetLevelNumber(stage->FirstUnCompleted()));
}

// Worms still held by the last completed stage come before any other destination. True means the
// scene change has been requested, so the caller must not navigate again.
bool Progress::ToJudgementIfWorms(const std::shared_ptr<Stage>& last) {
    if (last->Worms.empty()) return false;
    CurrentS = last;
    CurrentL = last->Levels.empty() ? nullptr : last->Levels.back();
    Navigator().LoadScene("Judgement");
    return true;
}

void Progress::StartFirstStage() {
    if (const std::shared_ptr<Stage> first = LowestNumbered([](const Stage&) { return true; })) LoadFirstToPlay(first);
    else engine::Log::Error("No stages exist");
}

// Goes by the highest completed stage: its worms lead to the judgement, an unseen completion or
// the RoadMapRequire preference to the road map, and otherwise Home opens. With nothing completed,
// the first stage starts.
void Progress::StartCurrentIfUnDoneOrShowRoadMapOrHome() {
    if (const std::shared_ptr<Stage> last = Shared(LastCompletedStage())) {
        if (ToJudgementIfWorms(last)) return;
        if (!last->IsSeenCompleted || PrefsHelper::LoadDefault(PrefsType::RoadMapRequire, false))
            Navigator().ShowRoadMap(last);
        else Navigator().LoadScene("Home");
        return;
    }
    StartFirstStage();
}

void Progress::StartCurrentIfUnDoneOrShowRoadMap() {
    if (const std::shared_ptr<Stage> last = Shared(LastCompletedStage())) {
        if (!ToJudgementIfWorms(last)) Navigator().ShowRoadMap(last);
        return;
    }
    StartFirstStage();
}

void Progress::StartCurrentIfUnDoneOrStartNext() {
    if (const std::shared_ptr<Stage> stage = FirstUnCompletedStage()) LoadFirstToPlay(stage);
    else engine::Log::Error("No stages exist");
}

void Progress::StartNextLevelOrStage(const std::shared_ptr<Stage>& stage, const Level* level) {
    if (!stage) {
        engine::Log::Error("Start Current Stage or lvl is null, try set last");
        return;
    }
    const int position = stage->GetLevelNumber(level);
    // With 5 levels, position 3 leads to level 4, while position 4 ends the stage. The next stage
    // is then the lowest uncompleted one, generated if needed, and not necessarily the following
    // number.
    if (position + 1 == stage->GetLevelsCount()) {
        if (const std::shared_ptr<Stage> next = FirstUnCompletedStage()) LoadAt(next, 0);
        return;
    }
    LoadAt(stage, position + 1);
}

// Goes strictly by number: after stage 4 only stage 5 will do, even if it is completed, and none
// is generated here. Without it the "Initialize" scene is loaded.
void Progress::StartNextStage() {
    const Stage* last = LastCompletedStage();
    const std::shared_ptr<Stage> next =
        last ? Shared(GetStageByNumber(last->Number + 1)) : LowestNumbered([](const Stage&) { return true; });
    if (!next) {
        engine::Log::Error("Cant start next stage");
        Navigator().LoadScene("Initialize");
        return;
    }
    if (!next->Levels.empty()) LoadAt(next, 0);
}

void Progress::Restart(const std::shared_ptr<Stage>& stage) { LoadAt(stage, 0); }

// A completed stage has no level left to continue, so it starts over. Otherwise a failure to find
// or load the next level is logged and the first level is tried.
void Progress::RestartOrContinue(const std::shared_ptr<Stage>& stage) {
    if (stage->IsCompleted) {
        Restart(stage);
        return;
    }
    try {
        LoadFirstToPlay(stage);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on restart scene ") + error.what());
        LoadAt(stage, 0);
    }
}

void Progress::RestartLastCompleted() {
    std::shared_ptr<Stage> stage = Shared(LastCompletedStage());
    if (!stage) stage = LowestNumbered([](const Stage&) { return true; });
    if (!stage) {
        engine::Log::Error("Not stages!");
        return;
    }
    LoadAt(stage, 0);
}

// `index` is a position in NewYear, not a stage number. A bad index or a stage without levels is
// ignored silently, and a failed load is only logged.
void Progress::PlayNewYear(int index) {
    if (index < 0 || index >= static_cast<int>(NewYear.size())) return;
    const std::shared_ptr<Stage>& stage = NewYear[static_cast<size_t>(index)];
    if (stage->Levels.empty()) return;
    try {
        LoadAt(stage, 0);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on start daily ") + error.what());
    }
}

void Progress::PlayRandomDaily() {
    if (Daily.empty()) return;
    const std::shared_ptr<Stage>& stage = Utils::RandomElement(Daily);
    if (stage->Levels.empty()) return;
    try {
        LoadAt(stage, engine::Random::Range(0, stage->GetLevelsCount()));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error on start daily ") + error.what());
    }
}

// "Last" means the highest number, not the most recently finished. The pointer is owned by Stages;
// callers that hand the stage on pass it through Shared first.
Stage* Progress::LastCompletedStage() const {
    Stage* last = nullptr;
    for (const auto& stage : Stages)
        if (stage->IsCompleted && (!last || stage->Number > last->Number)) last = stage.get();
    return last;
}

int Progress::LastCompletedStageNumber() const {
    const Stage* last = LastCompletedStage();
    // Stage numbers start at 0, so -1 stands for no completed stage.
    return last ? last->Number : -1;
}

Stage* Progress::GetStageByNumber(int number) const {
    for (const auto& stage : Stages)
        if (stage->Number == number) return stage.get();
    return nullptr;
}

}  // namespace Core::Profile

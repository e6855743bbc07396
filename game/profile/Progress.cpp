#include "game/profile/Progress.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/ProviderManager.h"
#include "game/core/utils/Utils.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/records/Progress.h"

namespace Core::Profile {

namespace {

StageData& ActiveStageData() { return Manager<ProviderManager>::Instance()->Data().StageData(); }

const std::vector<std::shared_ptr<Data::Stage>>& StagesOf(const std::shared_ptr<StagePreset>& preset) {
    static const std::vector<std::shared_ptr<Data::Stage>> none;
    return preset ? preset->Stages() : none;
}

const Dto::Profile::Stage* FindSaved(const std::vector<Dto::Profile::Stage>& saved, const std::string& name) {
    for (const auto& stage : saved)
        if (stage.Name == name) return &stage;
    return nullptr;
}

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
    if (!record) return;
    try {
        Rebind(*record);
    } catch (const std::exception& error) {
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

void Progress::Rebind(const Dto::Profile::Progress& record) {
    if (!record.Stages || !record.Daily || !record.NewYear) throw std::runtime_error("saved progress lacks a stage list");
    StageData& data = ActiveStageData();
    Daily = RebindList(data.StageDailyPreset(), *record.Daily);
    NewYear = RebindList(data.StageNewYearPreset(), *record.NewYear);

    const auto& usual = StagesOf(data.StageUsualPreset());
    for (const auto& stage : usual) {
        const Dto::Profile::Stage* saved = stage ? FindSaved(*record.Stages, stage->Name()) : nullptr;
        if (!saved) Stages.push_back(std::make_shared<Stage>(stage));
        else if (!saved->IsFake) Stages.push_back(std::make_shared<Stage>(*saved, stage));
    }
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
    for (size_t i = 0; i < Stages.size(); ++i) {
        Stage& stage = *Stages[i];
        if (stage.IsFake) {
            stage.SetNumber(static_cast<int>(i));
            stage.Static->Rename("Stage" + std::to_string(i + 1));
        } else {
            stage.Number = data.StageUsualPreset()->GetStageNumber(stage.Static.get());
        }
    }
}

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

void Progress::Init() {
    if (const Stage* last = LastCompletedStage())
        for (const auto& stage : Stages)
            if (stage->Number < last->Number) stage->Complete(true);
    Save();
}

void Progress::Save() { ProfilerController::SaveProfile(); }

Stage* Progress::LastCompletedStage() const {
    Stage* last = nullptr;
    for (const auto& stage : Stages)
        if (stage->IsCompleted && (!last || stage->Number > last->Number)) last = stage.get();
    return last;
}

int Progress::LastCompletedStageNumber() const {
    const Stage* last = LastCompletedStage();
    return last ? last->Number : -1;
}

Stage* Progress::GetStageByNumber(int number) const {
    for (const auto& stage : Stages)
        if (stage->Number == number) return stage.get();
    return nullptr;
}

}  // namespace Core::Profile

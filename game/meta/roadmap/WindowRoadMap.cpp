#include "game/meta/roadmap/WindowRoadMap.h"

#include "game/core/storage/PrefsHelper.h"

void WindowRoadMap::Initialize(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onRestart) {
    _stage = std::move(stage);
    _onRestart = std::move(onRestart);
    PrefsHelper::Save(PrefsType::RoadMapRequire, true);
}

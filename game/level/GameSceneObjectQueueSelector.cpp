/*
 * Switches on one scene variant at start, picked by the stage queue number, and switches none off.
 */
#include "game/level/GameSceneObjectQueueSelector.h"

#include "game/profile/data/ProviderManager.h"

namespace {
void Activate(const engine::Ref<engine::GameObject>& variant) {
    if (engine::GameObject* object = variant.Get()) object->SetActive(true);
}
}  // namespace

void GameSceneObjectQueueSelector::Start() {
    const int index = Manager<ProviderManager>::Instance()->Data().StageData().GetStageQueueNumber();
    // With three variants, 2 picks the last, while 3 or -1 picks the first.
    if (index >= 0 && index < static_cast<int>(Objects.size())) Activate(Objects[static_cast<size_t>(index)]);
    else if (!Objects.empty()) Activate(Objects.front());
}

/*
 * Gives the stage to be judged a fixed line-up of worms, but only when it has none, so a repeated
 * call adds nothing.
 */
#include "game/devtools/DeveloperJudgementWorms.h"

#include <memory>

#include "game/meta/judgement/JudgementLevelMaster.h"
#include "game/profile/Player.h"
#include "game/profile/Stage.h"
#include "game/profile/Worm.h"
#include "game/profile/data/ProviderManager.h"

namespace {

// Six worms fill the stands and keep one waiting; the second and third carry the posters.
constexpr int LineUp = 6;
// Used in turn: the fifth and sixth worms are Purple and Green again.
constexpr WormColorType Colors[] = {WormColorType::Purple, WormColorType::Green, WormColorType::Yellow,
                                    WormColorType::Orange};

}  // namespace

void GiveWormsToJudge(Core::Profile::Player& player) {
    std::shared_ptr<Core::Profile::Stage> judged = JudgementLevelMaster::StageToJudge(player);
    // With no stage to judge, the first stage is used and also becomes the player's current one, a
    // lasting change to the progress.
    if (!judged && !player.Progress.Stages.empty()) judged = player.Progress.CurrentS = player.Progress.Stages.front();
    if (!judged || !judged->Worms.empty()) return;
    const Data::Data& data = Manager<ProviderManager>::Instance()->Data();
    const auto& posters = data.WantedData().Wanted();
    const auto& skins = data.WormData().Skins();
    for (int i = 0; i < LineUp; ++i) {
        // Worms 1 and 2 get posters 0 and 1. Worm 0 gives -1, which must be ruled out before the
        // cast to size_t.
        const int poster = i - 1;
        auto worm = std::make_shared<Core::Profile::Worm>(i % 2 == 1);
        worm->SetColor(Colors[i % 4]);
        if (poster >= 0 && poster < 2 && poster < static_cast<int>(posters.size()) &&
            posters[static_cast<size_t>(poster)]) {
            worm->SetWanted(posters[static_cast<size_t>(poster)]->Id());
            if (!skins.empty()) worm->SetSkin(skins.front());
        }
        judged->AddWorm(worm);
    }
}

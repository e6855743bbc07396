/*
 * Decides who each worm in the scene is. On level initialisation it collects the scene's worms,
 * then SetupWorms gives each a fresh profile worm. The result depends on the stage's already freed
 * worms, the level's position in the stage and whether the judgement tutorial step is done. The
 * lookups for posters and skins read the same stage and the provider data, and a running list of
 * used skins is carried from worm to worm within one set-up.
 */
#include "game/level/LevelWormController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/utils/Utils.h"
#include "game/level/LevelMaster.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"
#include "game/profile/Worm.h"
#include "game/profile/data/ProviderManager.h"

namespace {

// Gives one of the values 0 to 3, as the upper bound is left out.
WormColorType RandomColor() { return static_cast<WormColorType>(engine::Random::Range(0, 4)); }

// With no current player the step counts as not done.
bool JudgementTutorialDone() {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player && player->Tutorial.IsStepComplete(TutorialStepsType::Judgement);
}

const std::vector<std::string>& Skins() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no provider manager.
    static const std::vector<std::string> none;
    return Manager<ProviderManager>::IsExist() ? Manager<ProviderManager>::Instance()->Data().WormData().Skins() : none;
}

const WantedData* Posters() {
    // Points into the provider manager's data, so the caller does not own it.
    return Manager<ProviderManager>::IsExist() ? &Manager<ProviderManager>::Instance()->Data().WantedData() : nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Gives 0 to 99. The tests for more than 50 therefore pass on 51 to 99, which is 49 draws in 100.
int LevelWormController::Draw() { return engine::Random::Range(0, 100); }

const Core::Profile::Stage* LevelWormController::Stage() const {
    // The stage handed to SetupWorms takes precedence; the master's is used only while none is
    // stored.
    if (_stage) return _stage.get();
    const LevelMaster* master = Master();
    return master ? master->Stage().get() : nullptr;
}

void LevelWormController::CollectWorms() {
    // Cleared first, so collecting again replaces the list instead of doubling it.
    _worms.clear();
    for (GameSceneWorm* worm : engine::FindObjectsOfType<GameSceneWorm>()) _worms.emplace_back(worm);
    if (_worms.empty()) engine::Log::Warning("No worms for the worm controller");
}

void LevelWormController::OnInitializeLevel(LevelMaster* master) {
    // Collecting must come first, since SetupWorms only walks `_worms`. Without a master the worms
    // are collected but left as they are.
    CollectWorms();
    if (master) SetupWorms(master->Stage(), master->Level());
}

void LevelWormController::SetupWorms(const std::shared_ptr<Core::Profile::Stage>& stage,
                                     const std::shared_ptr<Core::Profile::Level>& level) {
    // Stored before anything else because GetExistWanted and GetExistWormsWithWanted read it
    // through Stage().
    _stage = stage;
    if (!stage || !level) {
        // Without a stage or level, each worm gets a plain unrighteous one with no drawn colour,
        // poster or skin.
        for (const auto& worm : _worms)
            if (worm.Get()) worm->SetWorm(std::make_shared<Core::Profile::Worm>(false));
        return;
    }
    const bool tutorialDone = JudgementTutorialDone();
    const int position = stage->GetLevelNumber(level.get());
    // On the stage's first level, before the judgement step is done, worms get only a random side
    // and colour. They get no poster or skin here.
    if (!tutorialDone && position == 0) {
        for (const auto& worm : _worms) {
            const int d = Draw();
            auto profileWorm = std::make_shared<Core::Profile::Worm>(d > 50);
            profileWorm->SetColor(RandomColor());
            if (worm.Get()) worm->SetWorm(profileWorm);
        }
        return;
    }

    // Seeded with the skins of worms freed earlier in the stage, so neither skin choice below
    // repeats one of them.
    std::vector<std::string> usedSkins;
    for (const auto& freed : stage->Worms)
        if (freed && !freed->SkinId.empty()) usedSkins.push_back(freed->SkinId);
    const auto existing = GetExistWanted();
    const auto wantedWorms = GetExistWormsWithWanted();
    // Counted once before the loop, so posters given to worms in this set-up do not change it.
    const size_t existingCount = existing ? existing->size() : 0;
    // Stays true when no later level of the stage is of the Usual type. At position 2 of 5 levels,
    // indices 3 and 4 are checked; a negative position is treated as 0, so checking starts at 1.
    bool lastUsual = true;
    for (size_t i = static_cast<size_t>(std::max(position, 0)) + 1; i < stage->Levels.size(); ++i)
        if (stage->Levels[i] && stage->Levels[i]->Static && stage->Levels[i]->Static->LevelType() == LevelType::Usual)
            lastUsual = false;

    for (const auto& worm : _worms) {
        // Once the stage has a freed worm with a poster, each worm here takes the opposite side to
        // the first such worm; otherwise the side is drawn. If that first worm is righteous, all
        // of these are unrighteous.
        const bool righteous = !wantedWorms || wantedWorms->empty() ? Draw() > 50 : !wantedWorms->front()->IsRighteous;
        auto profileWorm = std::make_shared<Core::Profile::Worm>(righteous);
        profileWorm->SetColor(RandomColor());
        // A poster is possible while the stage has none, or has one and the judgement step is
        // done. With two or more it is never given.
        if (existingCount == 0 || (existingCount == 1 && tutorialDone)) {
            const int r = Draw();
            // Draws of 60 to 99 pass, 40 in 100. When no Usual level follows, the draw is
            // overruled and the poster is given.
            if (r >= 60 || lastUsual) {
                const Data::Wanted* poster = GetRandomWanted();
                // Without any poster data the id is set to an empty string.
                profileWorm->SetWanted(poster ? poster->Id() : std::string());
                profileWorm->SetSkin(GetRandomSkin(usedSkins));
                // GetRandomSkin returns an empty string when every skin is used; that is logged
                // and kept out of the used list.
                if (profileWorm->SkinId.empty()) engine::Log::Error("No free skin for wanted!");
                else usedSkins.push_back(profileWorm->SkinId);
            }
        }
        // A separate draw that applies to worms with and without a poster. A skin set above can be
        // replaced here, and both then stay in the used list.
        if (Draw() > 50) {
            std::vector<std::string> free;
            for (const std::string& skin : Skins())
                if (!Contains(usedSkins, skin)) free.push_back(skin);
            // Needs at least three free skins, so at least two are left after this worm takes one.
            // With two free, the worm keeps what it has.
            if (free.size() > 2) {
                profileWorm->SetSkin(
                    free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]);
                usedSkins.push_back(profileWorm->SkinId);
            }
        }
        // The profile worm is built even when the scene worm has gone, so its draws and used skins
        // still count.
        if (worm.Get()) worm->SetWorm(profileWorm);
    }
}

std::unique_ptr<std::vector<const Data::Wanted*>> LevelWormController::GetExistWanted() const {
    const Core::Profile::Stage* stage = Stage();
    if (!stage) return nullptr;
    auto found = std::make_unique<std::vector<const Data::Wanted*>>();
    const WantedData* posters = Posters();
    // Worms whose poster id is no longer found in the data are skipped, so this list can be
    // shorter than the one from GetExistWormsWithWanted.
    for (const auto& freed : stage->Worms)
        if (freed && !freed->WantedId.empty() && posters)
            if (const Data::Wanted* poster = posters->Find(freed->WantedId)) found->push_back(poster);
    return found;
}

std::unique_ptr<std::vector<std::shared_ptr<Core::Profile::Worm>>> LevelWormController::GetExistWormsWithWanted()
    const {
    const Core::Profile::Stage* stage = Stage();
    if (!stage) return nullptr;
    auto found = std::make_unique<std::vector<std::shared_ptr<Core::Profile::Worm>>>();
    // Tests only that the id is set, without looking the poster up.
    for (const auto& freed : stage->Worms)
        if (freed && !freed->WantedId.empty()) found->push_back(freed);
    return found;
}

const Data::Wanted* LevelWormController::GetRandomWanted() const {
    const WantedData* posters = Posters();
    if (!posters || posters->Wanted().empty()) return nullptr;
    // Returns a raw pointer to a poster that the provider data keeps.
    return Utils::RandomElement(posters->Wanted()).get();
}

std::string LevelWormController::GetRandomSkin(const std::vector<std::string>& except) const {
    std::vector<std::string> free;
    for (const std::string& skin : Skins())
        if (!Contains(except, skin)) free.push_back(skin);
    // Checked before drawing, as an empty list has no valid index.
    if (free.empty()) return {};
    return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

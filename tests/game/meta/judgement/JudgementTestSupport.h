#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/events/EventManager.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/meta/SceneEvents.h"
#include "game/meta/judgement/JudgementLevelMaster.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/profile/Worm.h"
#include "tests/game/level/LevelTestSupport.h"

namespace JudgementTest {

struct WormSeed {
    WormSeed(bool righteous = false, std::string wantedId = {}, WormColorType color = WormColorType::Green)
        : Righteous(righteous), WantedId(std::move(wantedId)), Color(color) {}

    bool Righteous;
    std::string WantedId;
    WormColorType Color;
};

/// Every verdict in the order given.
struct VerdictJournal {
    std::vector<JudgeType> Types;
    std::vector<std::shared_ptr<Core::Profile::Worm>> Appeared;
    void OnJudge(const JudgeWormEvent& e) { Types.push_back(e.Type); }
    void OnAppear(const JudgeWormAppearEvent& e) { Appeared.push_back(e.Worm); }
};

/// The shipped judgement scene over the first stage, whose worms the test lays out; leaving
/// it is written down by the recording navigator.
class Fixture : public LevelTest::LevelFixture {
protected:
    /// Starts the game and enters the scene; the judgement and wanted tutorials are done unless asked.
    void Enter(const std::vector<WormSeed>& worms, bool tutorialsDone = true) {
        StartGame();
        Core::Profile::Progress::SetNavigator(&navigator);
        if (tutorialsDone)
            for (const auto& step : Player().Tutorial.Steps())
                if (step->Id() == TutorialStepsType::Judgement || step->Id() == TutorialStepsType::Wanted)
                    step->SetComplete();
        stage = Progress().Stages[0];
        Progress().CurrentS = stage;
        Progress().CurrentL = stage->Levels.back();
        for (const WormSeed& seed : worms) {
            auto worm = std::make_shared<Core::Profile::Worm>(seed.Righteous);
            worm->SetColor(seed.Color);
            worm->SetWanted(seed.WantedId);
            stage->Worms.push_back(worm);
        }
        EventManager& bus = *Manager<EventManager>::Instance();
        bus.Subscribe(EventHandler<JudgeWormEvent>::Bind<&VerdictJournal::OnJudge>(verdicts));
        bus.Subscribe(EventHandler<JudgeWormAppearEvent>::Bind<&VerdictJournal::OnAppear>(verdicts));
        // The butterfly drops are random: one sequence for every run.
        engine::Random::Seed(1);
        engine::Scenes::LoadScene("Judgement");
        RunFrames(2);
    }

    JudgementLevelMaster& Master() { return *engine::FindObjectOfType<JudgementLevelMaster>(); }
    WindowJudgment& Window() { return *Windows().Get<WindowJudgment>(); }
    /// Seconds of game time from now until the master takes verdicts again.
    float SecondsUntilReady() {
        int frames = 0;
        while (!Master().IsReady() && frames < 60 * 10) {
            RunFrames(1);
            ++frames;
        }
        return static_cast<float>(frames) * Frame;
    }
    long long Gold() { return Player().Wallet.Get(WalletCurrencyType::Gold); }
    long long Gems() { return Player().Wallet.Get(WalletCurrencyType::Gem); }

    std::shared_ptr<Core::Profile::Stage> stage;
    std::shared_ptr<VerdictJournal> verdicts = std::make_shared<VerdictJournal>();
};

}  // namespace JudgementTest

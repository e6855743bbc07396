#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/judgement/JudgementSceneHellGates.h"
#include "game/meta/judgement/JudgementSceneWormDefendant.h"
#include "game/meta/judgement/Wanted.h"
#include "game/profile/data/WormColorContainers.h"

struct AddWormsEvent;
namespace Core::Profile {
class Player;
class Stage;
class Worm;
class Butterfly;
}  // namespace Core::Profile

/// The master of the scene "Judgement": lines the stage's freed worms up on the stands, brings
/// them to the stand one at a time, carries out the verdicts the judgement window passes to it
/// and leaves the scene after the last worm.
class JudgementLevelMaster : public engine::Behaviour {
public:
    /// A standing spectator and the colour of its template.
    struct SpectatorEntry {
        WormColorType Color = WormColorType::Purple;
        engine::Ref<engine::GameObject> Obj;
    };

    static constexpr const char* Music = "judgment_level_theme";

    /// The stage whose worms the scene judges: the current stage, else the last completed one.
    static std::shared_ptr<Core::Profile::Stage> StageToJudge(const Core::Profile::Player& player);
    /// A spectator's turn about the vertical axis for a draw from 0 to 99: half of them, and
    /// one more, face the other way.
    static float SpectatorTurn(int draw) { return draw <= 50 ? 180.0f : 0.0f; }

    engine::Ref<JudgementSceneWormDefendant> CurrentWorm;

    ~JudgementLevelMaster() override;

    /// No verdict routine runs.
    bool IsReady() const { return !_busy; }
    const std::vector<engine::Ref<::Wanted>>& Wanted() const { return _wanted; }
    /// The scene poster of that worm, or null.
    ::Wanted* PosterOf(const std::shared_ptr<Core::Profile::Worm>& worm) const;

    void Heaven();
    void Hell();
    void Close(bool force);
    void Home();
    void InitiateClose();
    void ClearWorms();

    const std::shared_ptr<Core::Profile::Stage>& Stage() const { return _lastStage; }
    const std::vector<SpectatorEntry>& Spectators() const { return _spectatorsActive; }
    const std::vector<engine::Ref<engine::Transform>>& SpectatorPlaces() const { return _spectatorsPlaces; }
    const std::vector<std::shared_ptr<Core::Profile::Worm>>& AlreadyJudgedWorms() const { return _alreadyJudgedWorms; }
    bool IsLast() const { return _last; }

    template <class V>
    void Fields(V& v) {
        v("_gates", _gates);
        v("_wormPlace", _wormPlace);
        v("_butterflyContainer", _butterflyContainer);
        v("_wormSpectatorPlacesContainer", _wormSpectatorPlacesContainer);
        v("_wanted", _wanted);
        v("_wormPrefab", _wormPrefab);
        v("_spectatorsPrefabs", _spectatorsPrefabs);
        v("_heavenSound", _heavenSound);
        v("_heavenFakeSound", _heavenFakeSound);
        v("_hellSound", _hellSound);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void Init();
    void CreateSpectator(const std::shared_ptr<Core::Profile::Worm>& worm);
    void CreateNextWorm(engine::Ref<JudgementSceneWormDefendant>& slot);
    void SetNextWorm();
    std::shared_ptr<Core::Profile::Worm> RemoveWorm(int index);
    void OnAddWorm(const AddWormsEvent& e);
    /// Pays the poster's bounty when the verdict matches the wanted worm's nature; true for a
    /// trick (the verdict does not match), which loses the worm.
    bool JudgeWanted(const std::shared_ptr<Core::Profile::Worm>& worm, bool heaven);
    engine::Routine ToHeaven(std::shared_ptr<Core::Profile::Butterfly> butterfly,
                             std::shared_ptr<Core::Profile::Worm> worm, bool newOneButterfly);
    engine::Routine ToHell();
    engine::Routine ToCheat();
    void EndRoutine(bool unfreeze);
    JudgementSceneWormDefendant* MakeDefendant(engine::Ref<JudgementSceneWormDefendant>& slot);
    bool IsStanding(const std::shared_ptr<Core::Profile::Worm>& worm) const;
    bool IsJudged(const std::shared_ptr<Core::Profile::Worm>& worm) const;
    void StopMusic();
    static void Play(const std::vector<std::string>& sounds);

    engine::Ref<JudgementSceneHellGates> _gates;
    engine::Ref<engine::Transform> _wormPlace;
    engine::Ref<engine::Transform> _butterflyContainer;
    engine::Ref<engine::Transform> _wormSpectatorPlacesContainer;
    std::vector<engine::Ref<::Wanted>> _wanted;
    engine::TemplateRef _wormPrefab;
    std::vector<ObjectWormColorContainer> _spectatorsPrefabs;
    std::vector<std::string> _heavenSound;
    std::vector<std::string> _heavenFakeSound;
    std::vector<std::string> _hellSound;

    engine::Ref<JudgementSceneWormDefendant> _nextWorm;
    bool _busy = false;
    bool _last = false;
    std::shared_ptr<Core::Profile::Stage> _lastStage;
    std::vector<SpectatorEntry> _spectatorsActive;
    std::vector<engine::Ref<engine::Transform>> _spectatorsPlaces;
    AudioManager::Track _track;
    std::vector<std::shared_ptr<Core::Profile::Worm>> _alreadyJudgedWorms;
    bool _subscribed = false;
};

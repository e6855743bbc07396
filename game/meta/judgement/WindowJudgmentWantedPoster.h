#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"

class JudgementLevelMaster;
struct JudgeWormEvent;
struct JudgeWormAppearEvent;
namespace Core::Profile {
class Worm;
}

/// The two wanted panels of the judgement window: the left for a righteous wanted worm, the
/// right for one that is not. A panel comes up when its worm stands trial (from the start once
/// the wanted tutorial is done) and is stamped right or wrong when the worm is judged.
class WindowJudgmentWantedPoster : public engine::Behaviour {
public:
    WindowJudgmentWantedPoster() : _subscriber(this) {}

    std::shared_ptr<Core::Profile::Worm> WormHell;
    std::shared_ptr<Core::Profile::Worm> WormHeaven;
    /// A wanted worm still awaits its verdict on a panel.
    bool IsEnable = false;

    void Init(JudgementLevelMaster* master, const std::shared_ptr<Core::Profile::Worm>& worm,
              const std::shared_ptr<Core::Profile::Worm>& defendant);
    bool IsShowRight() const { return Active(_rightContainer); }
    bool IsShowLeft() const { return Active(_leftContainer); }

    void OnJudge(const JudgeWormEvent& e);
    void OnJudgeAppear(const JudgeWormAppearEvent& e);

    engine::Transform* LeftPanel() const { return _leftContainer.Get(); }
    engine::Transform* RightPanel() const { return _rightContainer.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_rightContainer", _rightContainer);
        v("_rightRaw", _rightRaw);
        v("_leftRaw", _leftRaw);
        v("_leftContainer", _leftContainer);
        v("_leftPrice", _leftPrice);
        v("_rightPrice", _rightPrice);
        v("_leftGemPrice", _leftGemPrice);
        v("_rightGemGem", _rightGemGem);
        v("_leftOk", _leftOk);
        v("_leftNo", _leftNo);
        v("_rightOk", _rightOk);
        v("_rightNo", _rightNo);
        v("_leftGold", _leftGold);
        v("_rightGold", _rightGold);
    }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    static bool Active(const engine::Ref<engine::Transform>& panel) {
        const engine::Transform* t = panel.Get();
        return t && t->GetGameObject().ActiveSelf();
    }
    void JudgeApp(const std::shared_ptr<Core::Profile::Worm>& worm);
    void Show(engine::Transform* panel);
    void ShowRightDecision(engine::Transform* panel);
    static void SetActive(const engine::Ref<engine::GameObject>& obj, bool active);

    engine::Ref<engine::Transform> _rightContainer;
    engine::Ref<engine::RawImage> _rightRaw;
    engine::Ref<engine::RawImage> _leftRaw;
    engine::Ref<engine::Transform> _leftContainer;
    engine::Ref<engine::Text> _leftPrice;
    engine::Ref<engine::Text> _rightPrice;
    engine::Ref<engine::Text> _leftGemPrice;
    engine::Ref<engine::Text> _rightGemGem;
    engine::Ref<engine::GameObject> _leftOk;
    engine::Ref<engine::GameObject> _leftNo;
    engine::Ref<engine::GameObject> _rightOk;
    engine::Ref<engine::GameObject> _rightNo;
    engine::Ref<engine::GameObject> _leftGold;
    engine::Ref<engine::GameObject> _rightGold;
    EventsSubscriber<WindowJudgmentWantedPoster> _subscriber;
};

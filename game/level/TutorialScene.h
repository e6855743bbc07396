#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanisms/ActionObject.h"

struct LevelEndEvent;

/// One link of a chain of timed hints inside a level: it shows itself a moment after the level's
/// first frame, stays at least its play time, and a tap then removes it and shows the next link.
/// The level's end or its action object's act hides it.
class TutorialScene : public engine::Behaviour {
public:
    static constexpr const char* EnableMethod = "Enable";

    ~TutorialScene() override;

    void Enable();
    void Disable();
    void HideRoot();
    void OnLevelEnd(const LevelEndEvent&) { HideRoot(); }
    bool IsShown() const {
        const engine::GameObject* root = _root.Get();
        return root && root->ActiveSelf();
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_root", _root);
        v("_startDelay", _startDelay);
        v("_playTime", _playTime);
        v("_next", _next);
        v("_actionObject", _actionObject);
        v("_isDisabled", _isDisabled);
    }

private:
    engine::Ref<engine::GameObject> _root;
    float _startDelay = 0.5f;
    float _playTime = 2;
    engine::Ref<TutorialScene> _next;
    engine::Ref<ActionObject> _actionObject;
    bool _isDisabled = false;
    bool _subscribed = false;
    int _actionListener = -1;
};

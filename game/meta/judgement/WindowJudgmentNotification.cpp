/*
 * A notice lasts from Show to the ShowEnd that Show schedules, and ShowEnd calls Show again for
 * each waiting key until none is left, then hides the root and clears the title.
 */
#include "game/meta/judgement/WindowJudgmentNotification.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/windows/LocalizedText.h"

void WindowJudgmentNotification::Init(const std::string& key, float time) {
    _time = time;
    Show(key);
}

void WindowJudgmentNotification::Show(const std::string& key) {
    if (_isShow) {
        _texts.push_back(key);
        return;
    }
    _isShow = true;
    if (engine::Transform* root = _root.Get()) {
        root->GetGameObject().SetActive(true);
        engine::Tweens::Kill(root);
        root->SetLocalScale(engine::Vector3::One() * 0.8f);
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(*root, 1.2f, 0.3f))
            .Append(engine::Tweens::Scale(*root, 1.0f, 0.3f));
    }
    SetLocalizedText(_title.Get(), key);
    Invoke(LateEndMethod, _time, [this] { ShowEnd(); });
}

void WindowJudgmentNotification::ShowEnd() {
    _isShow = false;
    if (_texts.empty()) {
        if (engine::Transform* root = _root.Get()) root->GetGameObject().SetActive(false);
        if (engine::Text* title = _title.Get()) title->SetText("");
        return;
    }
    // Copied before the erase, which would invalidate a reference to it. _isShow is already false
    // here, so Show displays the key instead of queueing it again.
    const std::string next = _texts.front();
    _texts.erase(_texts.begin());
    Show(next);
}

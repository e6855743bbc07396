/*
 * Each link shows its root after a start delay, counts its play time down while the root is
 * active, and then waits for a key, a mouse button or a touch. That input enables the next link
 * and destroys this one. Hiding the root by any other way stops Update at its first test, so the
 * chain does not move on.
 */
#include "game/level/TutorialScene.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/events/EventManager.h"
#include "game/level/LevelEvents.h"

void TutorialScene::Awake() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
    if (EventManager* events = Manager<EventManager>::Instance()) {
        events->Subscribe(EventHandler<LevelEndEvent>::Bind<&TutorialScene::OnLevelEnd>(this));
        _subscribed = true;
    }
    const engine::Ref<TutorialScene> self(this);
    if (ActionObject* action = _actionObject.Get())
        _actionListener = action->OnAction.AddListener([self] {
            if (TutorialScene* hint = self.Get()) hint->HideRoot();
        });
}

TutorialScene::~TutorialScene() {
    if (!Manager<EventManager>::IsExist()) return;
    if (_subscribed)
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<LevelEndEvent>::Bind<&TutorialScene::OnLevelEnd>(this));
    if (ActionObject* action = _actionObject.Get(); action && _actionListener >= 0)
        action->OnAction.RemoveListener(_actionListener);
}

void TutorialScene::Start() {
    if (!_isDisabled) Invoke(EnableMethod, _startDelay, [this] { Enable(); });
    // Works whichever link starts first: a next link that has not started yet finds its flag set
    // and schedules nothing, while one that has started gets its pending call cancelled.
    if (TutorialScene* next = _next.Get()) next->Disable();
}

void TutorialScene::Update() {
    if (!IsShown()) return;
    // Runs down only while shown: with the default of 2, input counts from about two seconds after
    // the root appears.
    _playTime -= engine::Time::DeltaTime();
    if (_playTime > 0) return;
    if (!engine::Input::AnyKey() && !engine::Input::GetMouseButton(0) && engine::Input::TouchCount() == 0) return;
    if (TutorialScene* next = _next.Get()) next->Enable();
    engine::Destroy(&GetGameObject());
}

void TutorialScene::Enable() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(true);
    _isDisabled = true;
}

void TutorialScene::Disable() {
    CancelInvoke(EnableMethod);
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
    _isDisabled = true;
}

void TutorialScene::HideRoot() {
    if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

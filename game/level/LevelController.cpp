/*
 * Turns level events into the virtual hooks that subclasses override. Awake subscribes the private
 * handlers; the prepare handler stores the master and registers with it, and the later handlers
 * pass their events on.
 */
#include "game/level/LevelController.h"

#include "game/level/LevelEvents.h"
#include "game/level/LevelMaster.h"
#include "game/level/display/GameSceneUi.h"

void LevelController::Awake() {
    _subscriber.Subscribe(EventHandler<LevelPrepareEvent>::Bind<&LevelController::OnPrepare>(this));
    _subscriber.Subscribe(EventHandler<LevelControllerInitializeEvent>::Bind<&LevelController::OnInitialize>(this));
    _subscriber.Subscribe(EventHandler<LevelStartEvent>::Bind<&LevelController::OnStart>(this));
    _subscriber.Subscribe(EventHandler<LevelPreStartEvent>::Bind<&LevelController::OnPreStart>(this));
    _subscriber.Subscribe(EventHandler<LevelCompleteEvent>::Bind<&LevelController::OnComplete>(this));
    _subscriber.Subscribe(EventHandler<LevelEndEvent>::Bind<&LevelController::OnEnd>(this));
    // Runs last, so a subclass can add its own subscriptions to the same subscriber after the
    // level events are in place.
    OnAwake();
}

void LevelController::OnDestroy() {
    _subscriber.Destroy();
    _OnDestroy();
}

void LevelController::OnPrepare(const LevelPrepareEvent& e) {
    _master = e.Master;
    LevelMaster* master = _master.Get();
    // A missing master or a refused registration drops every subscription, including those a
    // subclass added in OnAwake, so no later level hook is reached through them.
    if (master && master->AddController(this)) OnPrepareLevel(e);
    else _subscriber.UnSubscribeAll();
}

void LevelController::OnInitialize(const LevelControllerInitializeEvent& e) { OnInitializeLevel(e.Master.Get()); }

void LevelController::OnPreStart(const LevelPreStartEvent& e) { OnLevelPreStart(e.Master.Get(), e.Ui.Get()); }

void LevelController::ManualSetup(LevelMaster* master, GameSceneUi* ui, std::shared_ptr<Core::Profile::Stage> stage,
                                  std::shared_ptr<Core::Profile::Level> level) {
    // A master already held means the prepare step has run; repeating it would try to register
    // this controller twice.
    if (_master.Get()) return;
    OnPrepare(LevelPrepareEvent(master, ui, std::move(stage), std::move(level)));
}

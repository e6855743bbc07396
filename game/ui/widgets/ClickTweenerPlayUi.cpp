/*
 * Takes a click through the sound, the tween preset and the action, with a busy flag that blocks
 * further clicks until the preset reports its end.
 */
#include "game/ui/widgets/ClickTweenerPlayUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/profile/data/ProviderManager.h"

void ClickTweenerPlayUi::Awake() {
    if (!_transform) _transform.Reset(&GetTransform());
}

void ClickTweenerPlayUi::Click() {
    if (_isDisable || _busy) return;
    if (_playSound) {
        if (AudioManager* audio = Manager<AudioManager>::Instance())
            if (ProviderManager* provider = Manager<ProviderManager>::Instance())
                audio->PlayOneShot(provider->Data().AudioData().DefaultClickSound());
    }
    engine::Transform* element = _transform.Get();
    // Without a preset or an element the action still fires, so the click keeps its effect and
    // loses only the animation.
    if (!_data || !element) {
        engine::Log::Error(GetGameObject().Name() + "Has no tween data on it!");
        _event.Invoke();
        return;
    }
    // Set before the action runs, so a click raised from inside it is ignored.
    _busy = true;
    // The tween may end after this component is gone, so its callbacks test this reference before
    // touching anything.
    const engine::Ref<ClickTweenerPlayUi> self(this);
    if (_onClickEvent) {
        _event.Invoke();
        _data->Do(*element, [self] {
            if (ClickTweenerPlayUi* click = self.Get()) click->_busy = false;
        });
        return;
    }
    _data->Do(*element, [self] {
        if (ClickTweenerPlayUi* click = self.Get()) {
            click->_busy = false;
            click->_event.Invoke();
        }
    });
}

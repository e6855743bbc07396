#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/meta/LevelUpWindow.h"

/// A new heaven level; shown by the profile at every level change and by the judgement window
/// when the judgement is left after heaven levelled up.
class WindowHeavenLevelUp : public LevelUpWindow {
public:
    /// `onClose` (may be none) runs once, at the next close.
    void Init(std::function<void()> onClose);
    void Close() override { CloseAndRunAction(); }
    void OnClickHeaven() { LoadScene("Heaven"); }
    /// Closes after 3 seconds of game time.
    void DelayToClose();

    template <class V>
    void Fields(V& v) {
        v("_continueButton", _continueButton);
        v("_closeButton", _closeButton);
        v("_havenLockContainer", _havenLockContainer);
        v("_havenContainer", _havenContainer);
        v("_lockTitle", _lockTitle);
    }

private:
    engine::Ref<engine::GameObject> _continueButton;
    engine::Ref<engine::GameObject> _closeButton;
    engine::Ref<engine::GameObject> _havenLockContainer;
    engine::Ref<engine::GameObject> _havenContainer;
    engine::Ref<engine::Text> _lockTitle;
};

#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/meta/LevelUpWindow.h"

/// A new hell level; shown by the profile at every level change and by the judgement window when
/// the judgement is left after hell levelled up.
class WindowHellLevelUp : public LevelUpWindow {
public:
    /// `onClose` (may be none) runs once, at the next close.
    void Init(std::function<void()> onClose);
    void Close() override { CloseAndRunAction(); }
    void OnClickHell() { LoadScene("Hell"); }
    /// Closes after 3 seconds of game time.
    void DelayToClose();

    template <class V>
    void Fields(V& v) {
        v("_continueButton", _continueButton);
        v("_closeButton", _closeButton);
    }

private:
    engine::Ref<engine::GameObject> _continueButton;
    engine::Ref<engine::GameObject> _closeButton;
};

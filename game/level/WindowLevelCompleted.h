#pragma once

#include <functional>
#include <utility>
#include <memory>

#include "game/core/windows/WindowBase.h"

namespace Core::Profile {
class Stage;
}

/// The window at the end of a stage's bonus level: the gold the level earned, the stage's best
/// label, and the way on to the judgement.
class WindowLevelCompleted : public WindowBase {
public:
    /// `onClose` runs once, when the window is left.
    void Init(std::shared_ptr<Core::Profile::Stage> stage, std::function<void()> onClose, long long gold) {
        _stage = std::move(stage);
        _onClose = std::move(onClose);
        _gold = gold;
    }

    /// Runs the close action, once.
    void OnClose() override;

private:
    std::shared_ptr<Core::Profile::Stage> _stage;
    std::function<void()> _onClose;
    long long _gold = 0;
};

#pragma once

#include "game/core/windows/WindowBase.h"

/// The judgement scene's window.
class WindowJudgment : public WindowBase {
public:
    /// Whether the level-up panels may show; the tutorial's assistants allow them.
    void SetLevelUps(bool heaven, bool hell) {
        _heavenLevelUps = heaven;
        _hellLevelUps = hell;
    }
    bool HeavenLevelUps() const { return _heavenLevelUps; }
    bool HellLevelUps() const { return _hellLevelUps; }

private:
    bool _heavenLevelUps = false;
    bool _hellLevelUps = false;
};

#pragma once

#include "game/core/windows/WindowBase.h"

/// The end of a usual arena game: the result, what was collected, and the place.
class WindowSnakeLevelComplete : public WindowBase {
public:
    /// `topPos` counts from 0.
    void Init(bool win, long long gold, long long gems, int kills, long long fruits, int topPos) {
        _win = win;
        _gold = gold;
        _gems = gems;
        _kills = kills;
        _fruits = fruits;
        _topPos = topPos;
    }

    bool IsWin() const { return _win; }
    long long Gold() const { return _gold; }
    long long Gems() const { return _gems; }
    int Kills() const { return _kills; }
    long long Fruits() const { return _fruits; }
    int TopPos() const { return _topPos; }

    template <class V>
    void Fields(V&) {}

private:
    bool _win = false;
    long long _gold = 0;
    long long _gems = 0;
    int _kills = 0;
    long long _fruits = 0;
    int _topPos = 0;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/actors/Mite.h"

/// Plays one of its sounds each time its mite comes off the fruit.
class MiteSound : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_tracks", _tracks);
        v("_mite", _mite);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitialize(Mite* mite);
    void OnDeTouch(Mite* mite);

    std::vector<std::string> _tracks;
    engine::Ref<Mite> _mite;
    int _initializeToken = 0;
    int _deTouchToken = 0;
};

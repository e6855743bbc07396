#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

/// The end of a league season: the league left and the league reached, and the season's rewards,
/// granted when the window is filled.
class WindowLeagueEndSeason : public WindowBase {
public:
    /// Grants the rewards once (the profile's flag is cleared by the grant); closes at once
    /// when the league has no record.
    void Init();
    void OnClickClose() { Close(); }

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_from", _from);
        v("_to", _to);
        v("_rewardContainer", _rewardContainer);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _from;
    engine::Ref<engine::Image> _to;
    engine::Ref<engine::Transform> _rewardContainer;
};

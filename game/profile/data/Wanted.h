#pragma once

#include <string>

#include "game/core/DataAsset.h"
#include "game/profile/data/WanterPortraitType.h"

namespace Data {

/// One wanted poster of the judgement scene.
class Wanted : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// A freed worm that is wanted stores it as its WantedId.
    const std::string& Id() const { return _id; }
    int Gold() const { return _gold; }
    /// Upper bound of the gem reward, not included.
    int GemMax() const { return _gemMax; }
    /// Lower bound of the gem reward, included.
    int GemMin() const { return _gemMin; }
    WanterPortraitType PortraitType() const { return _portraitType; }

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_gold", _gold);
        v("_gemMax", _gemMax);
        v("_gemMin", _gemMin);
        v("_portraitType", _portraitType);
    }

private:
    std::string _id;
    int _gold = 0;
    int _gemMax = 0;
    int _gemMin = 0;
    WanterPortraitType _portraitType = WanterPortraitType::Normal;
};

}  // namespace Data

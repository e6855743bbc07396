#pragma once

#include "engine/assets/AssetRef.h"
#include "game/core/Manager.h"
#include "game/profile/data/Data.h"

/// Holds the static game tables for the whole run; made from its template, which names them.
class ProviderManager : public Manager<ProviderManager> {
public:
    ::Data::Data& Data();

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
    }

protected:
    void OnAwaken() override { Data().Init(); }

private:
    engine::AssetRef<::Data::Data> _data;
    std::shared_ptr<::Data::Data> _fallback;
};

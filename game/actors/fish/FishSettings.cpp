/*
 * Finds a type's model in list order; the returned pointer leads into _models, so changing that
 * list can invalidate it.
 */
#include "game/actors/fish/FishSettings.h"

const FishSettings::FishModel* FishSettings::GetModel(FishType type) const {
    for (const FishModel& model : _models)
        if (model.Type() == type) return &model;
    return _models.empty() ? nullptr : &_models.front();
}

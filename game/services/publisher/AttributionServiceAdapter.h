#pragma once

#include "engine/core/Behaviour.h"

/// The attribution service's component: no fields and no behaviour; nothing creates it.
class AttributionServiceAdapter : public engine::Behaviour {};

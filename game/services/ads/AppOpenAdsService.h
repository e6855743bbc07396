#pragma once

#include "engine/core/Behaviour.h"

/// The app-open ad service: no behaviour; nothing creates it.
class AppOpenAdsService : public engine::Behaviour {};

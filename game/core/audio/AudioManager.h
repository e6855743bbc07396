#pragma once

#include "game/core/Manager.h"

/// Music, one-shot sounds and localised voices; created second at start-up.
class AudioManager : public Manager<AudioManager> {};

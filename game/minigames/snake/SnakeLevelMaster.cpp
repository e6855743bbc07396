#include "game/minigames/snake/SnakeLevelMaster.h"

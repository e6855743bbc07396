#include "game/level/LevelMaster.h"



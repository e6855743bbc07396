#include "game/core/windows/WindowCheckConnection.h"

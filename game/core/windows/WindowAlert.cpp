#include "game/core/windows/WindowAlert.h"

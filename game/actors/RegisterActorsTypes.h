#pragma once

/// Registers the worm, the creatures and the equipment: called once, in the subsystem order, by RegisterGameTypes().
void RegisterActorsTypes();

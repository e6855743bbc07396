#pragma once

/// Registers the puzzle level framework: called once, in the subsystem order, by RegisterGameTypes().
void RegisterLevelTypes();

#pragma once

/// Registers the meta-game scenes: called once, in the subsystem order, by RegisterGameTypes().
void RegisterMetaTypes();

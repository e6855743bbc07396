#pragma once

/// Registers the level's mechanisms: called once, in the subsystem order, by RegisterGameTypes().
void RegisterMechanismsTypes();

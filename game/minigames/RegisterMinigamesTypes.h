#pragma once

/// Registers the mini-games: called once, in the subsystem order, by RegisterGameTypes().
void RegisterMinigamesTypes();

#pragma once

/// The snake arena's component types.
void RegisterSnakeTypes();

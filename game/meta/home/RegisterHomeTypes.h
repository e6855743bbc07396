#pragma once

/// The home scene's component types.
void RegisterHomeTypes();

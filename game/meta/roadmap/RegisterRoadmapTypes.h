#pragma once

/// The road map's component types: the view, its sections, mechanics and dots, and its windows.
void RegisterRoadmapTypes();

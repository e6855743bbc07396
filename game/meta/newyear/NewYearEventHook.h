#pragma once

namespace engine {
class Component;
}
namespace Core::Profile {
class NewYearEvent;
}

/// The current profile's New Year record; null without a profile.
Core::Profile::NewYearEvent* CurrentNewYearEvent();
/// Whether the current profile's New Year event is over (so also without a profile).
bool IsNewYearEventOver();
/// The removal check of every New Year hook: when the event is over the hook's object is
/// destroyed and true is returned.
bool RemoveWhenNewYearEventOver(engine::Component& hook);

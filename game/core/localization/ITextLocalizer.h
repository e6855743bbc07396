#pragma once

/// A component whose text follows the current language.
class ITextLocalizer {
public:
    virtual ~ITextLocalizer() = default;
    /// Re-localises the component's text.
    virtual void Refresh() = 0;
};

#pragma once

#include <string>
#include <string_view>

namespace engine {

class RenderBackend;

/// Screenshots asked for by the game: the next drawn frame is saved as PNG into the data folder
/// under a plain file name.
class ScreenCapture {
public:
    /// Saves the next drawn frame as `fileName` in the data folder. A name that is not a plain
    /// file name is refused (logged) and false returned.
    static bool CaptureScreenshot(std::string_view fileName);
    /// The file waiting for the next drawn frame; empty when none.
    static const std::string& Pending();
    /// After a frame is drawn: writes the pending file from the back end's pixels, or logs why
    /// it cannot (a back end that draws none). The request is used up either way.
    static void SavePending(RenderBackend& backend);
};

}  // namespace engine

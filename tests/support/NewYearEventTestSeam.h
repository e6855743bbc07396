#pragma once

#include "game/profile/NewYearEvent.h"

namespace Core::Profile {

/// Opens the New Year event, which the game never does, for as long as it lives.
class NewYearEventTestSeam {
public:
    NewYearEventTestSeam() { NewYearEvent::_openInTests = true; }
    ~NewYearEventTestSeam() { NewYearEvent::_openInTests = false; }
    NewYearEventTestSeam(const NewYearEventTestSeam&) = delete;
    NewYearEventTestSeam& operator=(const NewYearEventTestSeam&) = delete;
};

}  // namespace Core::Profile

/*
 * Runs one internet probe at a time and stores its answer.
 */
#include "game/services/ads/InternetChecker.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/services/InternetProbe.h"

void InternetChecker::FixedUpdate() {
    counter += engine::Time::DeltaTime();
    if (!isRequareInternetCheckRequest()) return;
    // Blocks further probes until OnProbed. The counter keeps running, so an answer after 7
    // seconds with a 5-second cool-down lets the next step probe again.
    _probing = true;
    counter = 0;
    engine::InternetProbe::Request<&InternetChecker::OnProbed>(*this);
}

void InternetChecker::OnProbed(bool reachable) {
    IsInternetAvilable = reachable;
    _probing = false;
}

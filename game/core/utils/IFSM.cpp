#include "game/core/utils/IFSM.h"

void IFSM::AddState(const std::string& stateID, StateAction action) {
    auto& actions = _states[stateID];
    if (action) actions.push_back(std::move(action));
}

void IFSM::ChangeState(const std::string& stateID) {
    if (stateID != _currentState && _states.contains(stateID)) _currentState = stateID;
}

void IFSM::Run() {
    if (_currentState.empty()) return;
    // The actions there are now; one may add actions to this state (they run from the next
    // Run), and the deque keeps the running one in place meanwhile.
    const auto& actions = _states[_currentState];
    const size_t count = actions.size();
    for (size_t i = 0; i < count; ++i) actions[i]();
}

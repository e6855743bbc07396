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
    // By index: an action may add actions to the running state.
    const auto& actions = _states[_currentState];
    for (size_t i = 0; i < actions.size(); ++i) actions[i]();
}

/*
 * Sends a control's signal to its receivers in list order, synchronously, so one receiver finishes
 * before the next is called. Check clears out the gaps, yet both Execute forms test each entry
 * again, because a receiver can vanish later.
 */
#include "game/mechanisms/Executor.h"

#include <algorithm>

namespace {

template <class Entry>
void DropMissing(std::vector<std::optional<Entry>>& list) {
    // Tests the optional first, since Item exists only in a filled entry.
    std::erase_if(list, [](const std::optional<Entry>& entry) { return !entry || !entry->Item; });
}

}  // namespace

void Executor::Check() {
    DropMissing(_executable);
    DropMissing(_executableBool);
    DropMissing(_executablePassBool);
}

// Indexes, not iterators: a receiver may do anything, so each step reads the list again.
void Executor::Execute() {
    for (size_t i = 0; i < _executable.size(); ++i)
        if (_executable[i])
            if (Executable* item = _executable[i]->Item.Get()) item->Execute();
    // Starts only after the whole plain list has been served.
    for (size_t i = 0; i < _executableBool.size(); ++i)
        if (_executableBool[i])
            if (ExecutableBool* item = _executableBool[i]->Item.Get()) item->Execute(_executableBool[i]->State);
}

void Executor::Execute(bool value) {
    for (size_t i = 0; i < _executablePassBool.size(); ++i)
        if (_executablePassBool[i])
            if (ExecutableBool* item = _executablePassBool[i]->Item.Get()) item->Execute(value);
}

#pragma once

enum class RequirementType : int { Stage = 0 };

/// A requirement step of shop packs and offers.
struct RequirementContainer {
    RequirementType Type = RequirementType::Stage;
    int Amount = 0;

    /// Met once the last completed stage's number reaches Amount.
    bool IsMet(int lastCompletedStageNumber) const { return lastCompletedStageNumber >= Amount; }

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Amount", Amount);
    }
};

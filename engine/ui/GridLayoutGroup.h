/*
 * Holds the cell size, spacing and column or row limit of a grid, while the children and padding
 * come from LayoutGroup. The layout setters mark the group dirty, and the two overrides do the
 * work: CalculateLayoutInput first, then SetLayout for the same axis.
 */
#pragma once

#include "engine/serial/MathCodecs.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places children in cells of one size, filling rows from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    // Flexible ignores _constraintCount and fits as many columns as the width allows, but at least
    // one.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(Constraint constraint, int count = 1);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("_cellSize", _cellSize);
        v("_spacing", _spacing);
        v("_constraint", _constraint);
        v("_constraintCount", _constraintCount);
    }

private:
    int Columns() const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine

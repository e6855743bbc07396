/*
 * Turns the number of children into columns and rows, reports the size they need, then places each
 * child in its cell. Both steps take one axis at a time and share the list gathered when axis 0 is
 * calculated, so that call comes first. With a flexible constraint the column count depends on the
 * current width, so the width must be settled before the vertical size is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = Mathf::Max(1, count);
    SetDirty();
}

int GridLayoutGroup::Columns() const {
    const int count = static_cast<int>(_rectChildren.size());
    switch (_constraint) {
        case Constraint::FixedColumnCount: return _constraintCount;
        case Constraint::FixedRowCount: return Mathf::Max(1, CeilDiv(count, _constraintCount));
        case Constraint::Flexible: break;
    }
    // One spacing is added because n columns have n - 1 gaps: 320 inside the padding, cells of 100
    // and spacing of 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column
    // that just fits.
    const float width = Rect().Size().x - Padding().Horizontal() + _spacing.x;
    const int fit = static_cast<int>(std::floor(width / (_cellSize.x + _spacing.x) + 0.001f));
    return Mathf::Max(1, fit);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    const int count = static_cast<int>(_rectChildren.size());
    int minCells = 1, preferredCells;
    if (axis == 0) {
        if (_constraint == Constraint::FixedColumnCount) minCells = _constraintCount;
        else if (_constraint == Constraint::FixedRowCount) minCells = CeilDiv(count, _constraintCount);
        // Flexible prefers a nearly square block: 5 children ask for 3 columns, while the minimum
        // stays at 1.
        preferredCells = _constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(count))) : minCells;
    } else {
        minCells = preferredCells = CeilDiv(count, Columns());
    }
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    auto span = [&](int cells) { return padding + (_cellSize[axis] + _spacing[axis]) * cells - _spacing[axis]; };
    SetTotals(axis, span(minCells), span(Mathf::Max(minCells, preferredCells)), 0.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
    const int count = static_cast<int>(_rectChildren.size());
    if (count == 0) return;
    // Unused columns are left out of the aligned block: 2 children in a grid of 3 columns are
    // aligned as a block of 2.
    const int columns = Mathf::Min(Columns(), count);
    const int rows = CeilDiv(count, columns);
    const int cells = axis == 0 ? columns : rows;
    const float required = (_cellSize[axis] + _spacing[axis]) * cells - _spacing[axis];
    const float start = StartOffset(axis, required);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, the child at index 4 lands in column 1, row 1.
        const int cell = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*_rectChildren[static_cast<size_t>(i)], axis,
                          start + (_cellSize[axis] + _spacing[axis]) * static_cast<float>(cell), _cellSize[axis]);
    }
}

}  // namespace engine

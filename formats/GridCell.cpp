/*
 * Bounds check for a month, column and row of the date grids.
 */
#include "formats/GridCell.h"

bool IsGridCell(int month, int column, int row) {
    return month >= 0 && month < 12 && column >= 0 && column < 7 && row >= 0 && row < 6;
}

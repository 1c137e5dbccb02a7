#pragma once

// Whether month, column and row name a cell of the date grids: 12 months of 7 columns by 6 rows.
bool IsGridCell(int month, int column, int row);

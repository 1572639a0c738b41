#pragma once
// A row's or a column's cells as a list of strings: the grid's Rows and
// Cols. Read and written by index as the grid's own cells are, taken and
// given as a whole, and cleared at once. A view is a handle on the grid,
// valid as long as the grid is; its count follows the grid's.
#include <string>
#include <vector>

namespace vc {

class T_StringGrid;

class T_StringGridStrings {
 public:
  enum class Line { Row, Col };
  // Made by T_StringGrid::Rows and Cols; grid not owned.
  T_StringGridStrings(T_StringGrid& grid, Line line, int index)
      : grid_(&grid), line_(line), index_(index) {}

  Line Which() const { return line_; }
  int Index() const { return index_; }
  // ColCount for a row, RowCount for a column.
  int Count() const;

  // The cell at index (a column of the row, a row of the column); "" and
  // nullptr outside the grid.
  std::string Strings(int index) const;
  void* Objects(int index) const;  // not owned
  // Writes the cell as SetCells does: the grid's write hooks run, the cell
  // is repainted and an editor over it follows. An index outside
  // 0…Count-1, or a view of a line outside the grid, throws
  // EInvalidGridOperation.
  void SetStrings(int index, std::string value);
  void SetObjects(int index, void* object);

  // Every cell, from index 0.
  std::vector<std::string> List() const;
  // Writes the values from index 0 on and empties the cells after them, as
  // SetStrings would one after another. More values than Count throw
  // EInvalidGridOperation before anything is written.
  void Assign(const std::vector<std::string>& values);
  // Empties the line at once: every cell and object, and a row's second
  // line. Nothing counts as a cell write (no write hook runs); the line is
  // repainted, and an editor over an emptied cell shows it empty. Nothing
  // for a line outside the grid.
  void Clear();

 private:
  bool LineInGrid() const;
  void CheckIndex(int index) const;
  int Col(int index) const { return line_ == Line::Row ? index : index_; }
  int Row(int index) const { return line_ == Line::Row ? index_ : index; }

  T_StringGrid* grid_;  // not owned
  Line line_;
  int index_;
};

}  // namespace vc

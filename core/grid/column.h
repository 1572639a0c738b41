#pragma once
// One column of the order-line grid: how its cells are edited, shown and
// named in the order-line stream. Seven values (colour, font, alignment,
// read-only, and the title's caption, alignment and font) follow the grid
// until they are assigned. A change through a setter shows at once: the
// grid repaints the column.
#include <string>
#include <vector>

#include "core/grid/grid_types.h"

namespace vc {

class TDataGrid;
class TDataGridColumns;
class TPopupMenu;  // a menu of the window side; the core only holds it

enum class TColumnValue {
  cvColor, cvFont, cvAlignment, cvReadOnly, cvTitleCaption, cvTitleAlignment, cvTitleFont
};
using TColumnValues = EnumSet<TColumnValue>;

class TColumn;

class TColumnTitle {
 public:
  TColumnTitle(const TColumnTitle&) = delete;
  TColumnTitle& operator=(const TColumnTitle&) = delete;

  // A title cell shows the caption when it is not empty, else its own text.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TAlignment Alignment() const;
  void SetAlignment(TAlignment alignment);
  TFont Font() const;
  void SetFont(const TFont& font);

  TAlignment DefaultAlignment() const { return TAlignment::taLeftJustify; }
  TFont DefaultFont() const;  // the grid's font
  void RestoreDefaults();
  // Copies the assigned values of another title.
  void Assign(const TColumnTitle& source);

 private:
  friend class TColumn;
  explicit TColumnTitle(TColumn& column) : column_(column) {}

  TColumn& column_;  // owner
  std::string caption_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TFont font_;
};

class TColumn {
 public:
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;

  TDataGridColumns& Collection() const { return collection_; }
  TDataGrid* Grid() const;  // nullptr for a collection without a grid
  int Index() const;        // in the collection, which is the grid column

  // Values the grid stores and hands on but gives no rules of their own.
  std::string EditMask;  // for numeric editors also the float format of the edit text
  int MaxLength = 0;
  bool LimitToList = true;
  TColumnButtonStyle ButtonStyle = TColumnButtonStyle::cbsAuto;
  unsigned DropDownRows = 7;
  std::vector<std::string> PickList;  // items of the cfcombo editor
  TPopupMenu* PopupMenu = nullptr;    // not owned
  std::string DisplayMask;            // FormatFloat or FormatDateTime pattern
  bool CheckField = false;
  int NumericDigits = 2;
  // deFloat and deCurrency cells pass the before-write hook; in numeric
  // columns their decimal marks are made the system's on load.
  TEditDataType_ NumericKind = TEditDataType_::deCurrency;
  int NumericPrecision = 2;
  bool ButtonExists = true;
  bool Intern = false;
  bool Streaming = false;

  // Changing the format clears DisplayMask.
  TColumnFormat Format() const { return format_; }
  void SetFormat(TColumnFormat format);

  TColor Color() const;
  void SetColor(TColor color);
  TFont Font() const;
  void SetFont(const TFont& font);
  TAlignment Alignment() const;
  void SetAlignment(TAlignment alignment);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  TColumnTitle& Title() { return title_; }
  const TColumnTitle& Title() const { return title_; }

  // The grid's current width of this column (the user may have resized it);
  // 10 when the grid has no such column; the stored value without a grid.
  int Width() const;
  // 0…9 become 10, negative values stay (-1 hides the column); the grid's
  // column takes the width at once.
  void SetWidth(int width);
  // The width last given to SetWidth (the designed one), whatever the user
  // or a fit made of the grid's column since.
  int StoredWidth() const { return width_; }

  // Key of the order-line stream. Empty or blank becomes "TColumn-" and the
  // creation index; anything else is kept untrimmed.
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  // The trimmed FieldName, or "TColumn" when that is empty.
  std::string DisplayName() const;
  // The collection index the column had when it was created.
  int InternalCol() const { return internalCol_; }

  TColumnValues AssignedValues() const { return assigned_; }
  TColor DefaultColor() const;     // the grid's colour, clWindow without a grid
  TFont DefaultFont() const;       // the grid's font
  TAlignment DefaultAlignment() const { return TAlignment::taLeftJustify; }
  bool DefaultReadOnly() const;    // true unless the grid has goEditing
  // Makes the seven values follow the grid again.
  void RestoreDefaults();
  // Restores the defaults, then copies every value (of the seven only the
  // assigned ones), inside one update of the collection.
  void Assign(const TColumn& source);

 private:
  friend class TColumnTitle;
  friend class TDataGridColumns;
  TColumn(TDataGridColumns& collection, int internalCol);
  // A property changed: the grid repaints the column at once, or the whole
  // grid when the collection's update ends.
  void Changed();

  TDataGridColumns& collection_;  // owner
  TColumnTitle title_;
  int internalCol_;
  std::string fieldName_;
  TColumnFormat format_ = TColumnFormat::cfString;
  TColumnValues assigned_;
  TColor color_ = clWindow;
  TFont font_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool readOnly_ = true;
  int width_ = 10;
};

}  // namespace vc

#include "core/grid/column.h"

#include "core/base/strings.h"
#include "core/grid/data_grid.h"

namespace vc {

namespace {
constexpr int kMinimumWidth = 10;
std::string GeneratedFieldName(int number) { return "TColumn-" + std::to_string(number); }
}  // namespace

// ---- TColumnTitle

void TColumnTitle::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  column_.assigned_.Include(TColumnValue::cvTitleCaption);
  column_.Changed();
}

TAlignment TColumnTitle::Alignment() const {
  return column_.assigned_.Contains(TColumnValue::cvTitleAlignment) ? alignment_
                                                                    : DefaultAlignment();
}

void TColumnTitle::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  column_.assigned_.Include(TColumnValue::cvTitleAlignment);
  column_.Changed();
}

TFont TColumnTitle::Font() const {
  return column_.assigned_.Contains(TColumnValue::cvTitleFont) ? font_ : DefaultFont();
}

void TColumnTitle::SetFont(const TFont& font) {
  font_ = font;
  column_.assigned_.Include(TColumnValue::cvTitleFont);
  column_.Changed();
}

TFont TColumnTitle::DefaultFont() const {
  const TDataGrid* grid = column_.Grid();
  return grid ? grid->Font : TFont{};
}

void TColumnTitle::RestoreDefaults() {
  caption_.clear();
  for (auto value : {TColumnValue::cvTitleCaption, TColumnValue::cvTitleAlignment,
                     TColumnValue::cvTitleFont})
    column_.assigned_.Exclude(value);
  column_.Changed();
}

void TColumnTitle::Assign(const TColumnTitle& source) {
  const TColumnValues from = source.column_.assigned_;
  if (from.Contains(TColumnValue::cvTitleCaption)) SetCaption(source.caption_);
  if (from.Contains(TColumnValue::cvTitleAlignment)) SetAlignment(source.alignment_);
  if (from.Contains(TColumnValue::cvTitleFont)) SetFont(source.font_);
}

// ---- TColumn

TColumn::TColumn(TDataGridColumns& collection, int internalCol)
    : collection_(collection), title_(*this), internalCol_(internalCol) {}

TDataGrid* TColumn::Grid() const { return collection_.Grid(); }

int TColumn::Index() const { return collection_.IndexOf(*this); }

void TColumn::SetFormat(TColumnFormat format) {
  if (format == format_) return;
  format_ = format;
  DisplayMask.clear();
  Changed();
}

TColor TColumn::Color() const {
  return assigned_.Contains(TColumnValue::cvColor) ? color_ : DefaultColor();
}

void TColumn::SetColor(TColor color) {
  color_ = color;
  assigned_.Include(TColumnValue::cvColor);
  Changed();
}

TFont TColumn::Font() const {
  return assigned_.Contains(TColumnValue::cvFont) ? font_ : DefaultFont();
}

void TColumn::SetFont(const TFont& font) {
  font_ = font;
  assigned_.Include(TColumnValue::cvFont);
  Changed();
}

TAlignment TColumn::Alignment() const {
  return assigned_.Contains(TColumnValue::cvAlignment) ? alignment_ : DefaultAlignment();
}

void TColumn::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  assigned_.Include(TColumnValue::cvAlignment);
  Changed();
}

bool TColumn::ReadOnly() const {
  return assigned_.Contains(TColumnValue::cvReadOnly) ? readOnly_ : DefaultReadOnly();
}

void TColumn::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  assigned_.Include(TColumnValue::cvReadOnly);
  Changed();
}

TColor TColumn::DefaultColor() const {
  const TDataGrid* grid = Grid();
  return grid ? grid->Color : clWindow;
}

TFont TColumn::DefaultFont() const {
  const TDataGrid* grid = Grid();
  return grid ? grid->Font : TFont{};
}

bool TColumn::DefaultReadOnly() const {
  const TDataGrid* grid = Grid();
  return !grid || !grid->Options.Contains(TGridOption::goEditing);
}

int TColumn::Width() const {
  const TDataGrid* grid = Grid();
  if (!grid) return width_;
  const int index = Index();
  return index < grid->ColCount() ? grid->ColWidths(index) : kMinimumWidth;
}

void TColumn::Changed() {
  TDataGrid* grid = Grid();
  if (grid && collection_.UpdateCount() == 0) grid->InvalidateCol(Index());
}

void TColumn::SetWidth(int width) {
  if (width >= 0 && width < kMinimumWidth) width = kMinimumWidth;
  width_ = width;
  TDataGrid* grid = Grid();
  const int index = Index();
  if (grid && index < grid->ColCount()) grid->SetColWidths(index, width);
}

void TColumn::SetFieldName(const std::string& name) {
  fieldName_ = Trim(name).empty() ? GeneratedFieldName(internalCol_) : name;
}

std::string TColumn::DisplayName() const {
  std::string name = Trim(fieldName_);
  return name.empty() ? "TColumn" : name;
}

void TColumn::RestoreDefaults() {
  for (auto value : {TColumnValue::cvColor, TColumnValue::cvFont, TColumnValue::cvAlignment,
                     TColumnValue::cvReadOnly})
    assigned_.Exclude(value);
  title_.RestoreDefaults();
  Changed();
}

void TColumn::Assign(const TColumn& source) {
  if (&source == this) return;
  collection_.BeginUpdate();
  RestoreDefaults();
  const TColumnValues from = source.assigned_;
  EditMask = source.EditMask;
  MaxLength = source.MaxLength;
  LimitToList = source.LimitToList;
  if (from.Contains(TColumnValue::cvAlignment)) SetAlignment(source.alignment_);
  ButtonStyle = source.ButtonStyle;
  SetFormat(source.format_);  // before DisplayMask, which a format change clears
  if (from.Contains(TColumnValue::cvColor)) SetColor(source.color_);
  DropDownRows = source.DropDownRows;
  if (from.Contains(TColumnValue::cvFont)) SetFont(source.font_);
  PickList = source.PickList;
  PopupMenu = source.PopupMenu;
  if (from.Contains(TColumnValue::cvReadOnly)) SetReadOnly(source.readOnly_);
  title_.Assign(source.title_);
  DisplayMask = source.DisplayMask;
  SetWidth(source.Width());
  SetFieldName(source.fieldName_);
  CheckField = source.CheckField;
  NumericDigits = source.NumericDigits;
  NumericKind = source.NumericKind;
  NumericPrecision = source.NumericPrecision;
  ButtonExists = source.ButtonExists;
  Intern = source.Intern;
  Streaming = source.Streaming;
  collection_.EndUpdate();
}

}  // namespace vc

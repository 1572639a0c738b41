#include "core/host/exchange_table.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "core/base/byte_scan.h"
#include "core/base/error.h"
#include "core/base/percent_escape.h"
#include "core/base/quoted_text.h"

namespace vc {

namespace {

// Strings end at a NUL and keep at most 200 characters, as the host's own
// table stores them; nothing longer may ever reach the wire.
std::string LimitString(const std::string& text) {
  std::size_t length = text.find('\0');
  if (length == std::string::npos) length = text.size();
  if (length > kExchangeStringLimit) length = kExchangeStringLimit;
  return text.substr(0, length);
}

std::optional<std::string> LimitString(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return LimitString(*text);
}

const ExchangeRow& NullRow() {
  static const ExchangeRow row;
  return row;
}

}  // namespace

// ---------------------------------------------------------------- rows ---

void ExchangeTable::Clear() {
  rows_.clear();
  current_ = 0;
}

void ExchangeTable::First() { current_ = 0; }

void ExchangeTable::Next() {
  if (current_ < rows_.size()) ++current_;
}

bool ExchangeTable::Eof() const { return current_ >= rows_.size(); }

std::size_t ExchangeTable::RecNo() const { return current_; }

bool ExchangeTable::Locate(const std::string& ident) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].ident.value_or(std::string()) == ident) {
      current_ = i;
      return true;
    }
  }
  return false;
}

void ExchangeTable::Append() {
  rows_.emplace_back();
  current_ = rows_.size() - 1;
}

ExchangeRow& ExchangeTable::CurrentRow() {
  if (Eof()) throw Error("Exchange table: no current row");
  return rows_[current_];
}

const ExchangeRow& ExchangeTable::Current() const {
  return Eof() ? NullRow() : rows_[current_];
}

void ExchangeTable::SetIdent(const std::optional<std::string>& text) {
  CurrentRow().ident = LimitString(text);
}

void ExchangeTable::SetValueB(const std::optional<std::string>& text) {
  CurrentRow().valueB = LimitString(text);
}

void ExchangeTable::SetValueA(const std::string& bytes) {
  ExchangeRow& row = CurrentRow();
  if (bytes.empty())
    row.valueA.reset();
  else
    row.valueA = bytes;
}

void ExchangeTable::ClearValueA() { CurrentRow().valueA.reset(); }

std::string ExchangeTable::Ident() const { return Current().ident.value_or(std::string()); }
std::string ExchangeTable::ValueA() const { return Current().valueA.value_or(std::string()); }
std::string ExchangeTable::ValueB() const { return Current().valueB.value_or(std::string()); }

// ---------------------------------------------------- field encodings ---

std::string EscapeFieldText(const std::string& text) { return EscapePercentText(text); }

std::string UnescapeFieldText(const std::string& text) {
  return UnescapePercentText(text, TrailingPercent::Dropped);
}

// ---------------------------------------------------------- text form ---

namespace {

const char kHeaderLine[] = "\"Ident\",\"ValueA\",\"ValueB\",\r\n";

}  // namespace

std::string SaveExchangeTable(const ExchangeTable& table) {
  // Sized once: each string may double when escaped and again when quoted.
  std::size_t room = sizeof kHeaderLine;
  for (const ExchangeRow& row : table.Rows()) {
    room += 8;
    if (row.ident) room += 4 * row.ident->size() + 2;
    if (row.valueB) room += 4 * row.valueB->size() + 2;
    if (row.valueA) room += QuotedBlobTextRoom(row.valueA->size());
  }
  std::string out;
  out.reserve(room);
  out += kHeaderLine;
  for (const ExchangeRow& row : table.Rows()) {
    if (row.ident) AppendQuoted(out, EscapeFieldText(*row.ident));
    out += ',';
    if (row.valueA && !row.valueA->empty()) AppendQuotedBlobText(out, *row.valueA);
    out += ',';
    if (row.valueB) AppendQuoted(out, EscapeFieldText(*row.valueB));
    out += ",\r\n";
  }
  return out;
}

namespace {

bool IsLineBreak(char c) { return c == '\0' || c == '\r' || c == '\n'; }

// One field of a line: null when it was empty and unquoted. The text points
// into the input or into the reader's scratch and holds until the next
// field is read.
struct Field {
  bool null = true;
  std::string_view text;
};

// Where a quoted field whose text holds pairs of quotes is put together.
// It is sized to the rest of the input at its first use, so one buffer
// serves every field of a load.
class Scratch {
 public:
  char* Room(std::size_t size) {
    if (size > size_) {
      buffer_.reset(new char[size]);
      size_ = size;
    }
    return buffer_.get();
  }

 private:
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;
};

// Reads the fields of one line left to right; the line ends at the first
// NUL, CR or LF, or at the end of the input.
class FieldReader {
 public:
  FieldReader(const char* begin, const char* end, Scratch& scratch)
      : cursor_(begin), end_(end), scratch_(scratch) {}

  bool AtLineEnd() const { return cursor_ == end_ || IsLineBreak(*cursor_); }

  // The end of the line; fields not read are passed over.
  const char* LineEnd() const { return FindLineBreak(cursor_, end_); }

  // Precondition: !AtLineEnd().
  void Read(Field& field) {
    if (*cursor_ == '"') {
      field.null = false;
      ReadQuoted(field);
    } else if (*cursor_ == ',') {
      field.null = true;
      field.text = {};
      ++cursor_;
    } else {
      field.null = false;
      const char* stop = FindAnyOf(cursor_, end_, ',', '\0', '\r', '\n');
      field.text = Span(cursor_, stop);
      cursor_ = stop != end_ && *stop == ',' ? stop + 1 : stop;
    }
  }

 private:
  static std::string_view Span(const char* begin, const char* end) {
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
  }

  const char* NextQuoteOrBreak(const char* from) const {
    return FindAnyOf(from, end_, '"', '\0', '\r', '\n');
  }

  bool IsPair(const char* quote) const { return quote + 1 != end_ && quote[1] == '"'; }

  // The byte after the closing quote is taken as the delimiter, whatever it
  // is, unless the line ends there.
  const char* AfterClosingQuote(const char* quote) const {
    return quote + 1 == end_ || IsLineBreak(quote[1]) ? quote + 1 : quote + 2;
  }

  void ReadQuoted(Field& field) {
    const char* const start = ++cursor_;  // past the opening quote
    const char* stop = NextQuoteOrBreak(start);
    if (stop != end_ && *stop == '"' && !IsPair(stop)) {
      field.text = Span(start, stop);  // most fields: no pair inside
      cursor_ = AfterClosingQuote(stop);
      return;
    }
    // The copy of each run may write a block past it.
    char* const text = scratch_.Room(static_cast<std::size_t>(end_ - start) + 16);
    std::size_t length = 0;
    for (;;) {
      stop = CopyUntilQuoteOrLineBreak(cursor_, end_, text + length);
      if (stop == end_ || *stop != '"') {
        // Never closed: what follows the last pair is lost, as in the
        // host's own reader, so both sides see the same rows.
        field.text = std::string_view(text, length);
        cursor_ = stop;
        return;
      }
      length += static_cast<std::size_t>(stop - cursor_);
      if (!IsPair(stop)) {
        field.text = std::string_view(text, length);
        cursor_ = AfterClosingQuote(stop);
        return;
      }
      text[length++] = '"';
      cursor_ = stop + 2;
    }
  }

  const char* cursor_;
  const char* end_;
  Scratch& scratch_;  // not owned
};

enum class Column { kNone, kIdent, kValueA, kValueB };

Column ColumnNamed(const Field& name) {
  if (name.null) return Column::kNone;
  std::string upper(name.text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper == "IDENT") return Column::kIdent;
  if (upper == "VALUEA") return Column::kValueA;
  if (upper == "VALUEB") return Column::kValueB;
  return Column::kNone;
}

std::vector<Column> DefaultColumns() {
  return {Column::kIdent, Column::kValueA, Column::kValueB};
}

// A string value as stored: unescaped, ended at a NUL and cut to 200
// characters.
std::optional<std::string> StoredString(const Field& field) {
  if (field.null) return std::nullopt;
  return LimitString(UnescapePercentText(field.text, TrailingPercent::Dropped));
}

void StoreField(ExchangeRow& row, Column column, const Field& field) {
  switch (column) {
    case Column::kNone:
      return;
    case Column::kIdent:
      row.ident = StoredString(field);
      return;
    case Column::kValueB:
      row.valueB = StoredString(field);
      return;
    case Column::kValueA: {
      std::string bytes = field.null ? std::string() : DecodeBlobText(field.text);
      if (bytes.empty())
        row.valueA.reset();
      else
        row.valueA = std::move(bytes);
      return;
    }
  }
}

// The definition markers the host's table pack may write before the header.
enum class Marker { kNone, kFileVersion, kTableDefStart, kTableDefEnd, kIndexDef };

Marker MarkerOf(const Field& first) {
  if (first.null) return Marker::kNone;
  if (first.text == "@@FILE VERSION@@") return Marker::kFileVersion;
  if (first.text == "@@TABLEDEF START@@") return Marker::kTableDefStart;
  if (first.text == "@@TABLEDEF END@@") return Marker::kTableDefEnd;
  if (first.text == "@@INDEXDEF START@@" || first.text == "@@INDEXDEF END@@")
    return Marker::kIndexDef;
  return Marker::kNone;
}

class TableTextReader {
 public:
  explicit TableTextReader(std::vector<ExchangeRow>& rows) : rows_(rows) {}

  // The text began with a line break: a header that names nothing.
  void EmptyFirstLine() {
    haveHeader_ = true;
    columns_ = DefaultColumns();
  }

  // Reads the line that begins at begin (not a line break) and returns
  // where it ends.
  const char* Line(const char* begin, const char* end) {
    FieldReader reader(begin, end, scratch_);
    if (!haveHeader_) {
      reader.Read(field_);
      if (SkipsDefinition(MarkerOf(field_))) return reader.LineEnd();
      BindHeader(reader);
      return reader.LineEnd();
    }
    ExchangeRow row;
    for (std::size_t i = 0; i < columns_.size() && !reader.AtLineEnd(); ++i) {
      reader.Read(field_);
      StoreField(row, columns_[i], field_);
    }
    rows_.push_back(std::move(row));
    return reader.LineEnd();
  }

 private:
  bool SkipsDefinition(Marker marker) {
    if (inTableDef_) {
      if (marker == Marker::kTableDefEnd) inTableDef_ = false;
      return true;
    }
    if (marker == Marker::kTableDefStart) inTableDef_ = true;
    return marker != Marker::kNone;
  }

  // The header's first field is read already. A header without any column
  // cannot arise: an empty line falls back to the table's own fields, and
  // any other line has at least one field.
  void BindHeader(FieldReader& reader) {
    haveHeader_ = true;
    columns_.push_back(ColumnNamed(field_));
    while (!reader.AtLineEnd()) {
      reader.Read(field_);
      columns_.push_back(ColumnNamed(field_));
    }
  }

  std::vector<ExchangeRow>& rows_;  // not owned
  bool haveHeader_ = false;
  bool inTableDef_ = false;
  std::vector<Column> columns_;
  Scratch scratch_;
  Field field_;
};

}  // namespace

void LoadExchangeTable(ExchangeTable& table, const char* data, std::size_t size) {
  TableTextReader reader(table.rows_);
  const char* p = data;
  const char* const end = data + size;
  // Only a leading break makes an empty line; runs of breaks elsewhere, the
  // NUL padding of a map among them, make none.
  if (p != end && IsLineBreak(*p)) reader.EmptyFirstLine();
  for (;;) {
    p = SkipLineBreaks(p, end);
    if (p == end) break;
    p = reader.Line(p, end);
  }
  table.First();
}

}  // namespace vc

#include "core/host/exchange_table.h"

#include <cstring>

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

namespace {

char SixBitChar(unsigned group) { return static_cast<char>((group & 0x3F) + 32); }

// Writes the 6-bit text of n bytes to out, which has room for (4n + 2) / 3.
void WriteBlobText(char* out, const unsigned char* in, std::size_t n) {
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3, out += 4) {
    unsigned bits = in[i] | in[i + 1] << 8 | in[i + 2] << 16;
    out[0] = SixBitChar(bits);
    out[1] = SixBitChar(bits >> 6);
    out[2] = SixBitChar(bits >> 12);
    out[3] = SixBitChar(bits >> 18);
  }
  if (i < n) {
    unsigned bits = in[i] | (i + 1 < n ? in[i + 1] << 8 : 0u);
    for (std::size_t g = 0; g < (n - i == 1 ? 2u : 3u); ++g, bits >>= 6) *out++ = SixBitChar(bits);
  }
}

}  // namespace

std::string EncodeBlobText(const std::string& bytes) {
  std::string out((4 * bytes.size() + 2) / 3, '\0');
  WriteBlobText(&out[0], reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return out;
}

std::string DecodeBlobText(const std::string& text) {
  // Characters outside 32..95 are not refused; their code minus 32 keeps its
  // low six bits, so any text decodes to (3k) div 4 bytes.
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto group = [&](std::size_t i) { return (in[i] - 32u) & 0x3Fu; };
  std::string out(text.size() / 4 * 3 + (text.size() % 4 * 3) / 4, '\0');
  std::size_t k = text.size();
  std::size_t i = 0;
  std::size_t o = 0;
  for (; i + 4 <= k; i += 4, o += 3) {
    unsigned bits = group(i) | group(i + 1) << 6 | group(i + 2) << 12 | group(i + 3) << 18;
    out[o] = static_cast<char>(bits);
    out[o + 1] = static_cast<char>(bits >> 8);
    out[o + 2] = static_cast<char>(bits >> 16);
  }
  // Two or three trailing characters carry one or two bytes; the leftover
  // bits are dropped.
  unsigned bits = 0;
  for (std::size_t j = 0; i + j < k; ++j) bits |= group(i + j) << (6 * j);
  for (; o < out.size(); ++o, bits >>= 8) out[o] = static_cast<char>(bits);
  return out;
}

// ---------------------------------------------------------- text form ---

namespace {

const char kHeaderLine[] = "\"Ident\",\"ValueA\",\"ValueB\",\r\n";

}  // namespace

std::string SaveExchangeTable(const ExchangeTable& table) {
  std::size_t estimate = sizeof kHeaderLine;
  for (const ExchangeRow& row : table.Rows()) {
    estimate += 16;
    if (row.ident) estimate += row.ident->size() + 8;
    if (row.valueB) estimate += row.valueB->size() + 8;
    if (row.valueA) estimate += row.valueA->size() / 3 * 4 + row.valueA->size() / 16 + 8;
  }
  std::string out;
  out.reserve(estimate);
  out += kHeaderLine;
  for (const ExchangeRow& row : table.Rows()) {
    if (row.ident) AppendQuoted(out, EscapeFieldText(*row.ident));
    out += ',';
    if (row.valueA && !row.valueA->empty()) AppendQuoted(out, EncodeBlobText(*row.valueA));
    out += ',';
    if (row.valueB) AppendQuoted(out, EscapeFieldText(*row.valueB));
    out += ",\r\n";
  }
  return out;
}

namespace {

bool IsLineBreak(char c) { return c == '\0' || c == '\r' || c == '\n'; }

// Finds the next NUL, CR or LF with memchr. Each of the three keeps its last
// hit and searches again only once the reader has passed it, so the whole
// text is searched at most once per byte value: linear, however the breaks
// are mixed.
class LineBreakFinder {
 public:
  explicit LineBreakFinder(const char* end) : end_(end) {}

  // The first break at or after from, or the end; *from is no break.
  const char* Next(const char* from) {
    const char* nearest = end_;
    for (int i = 0; i < 3; ++i) {
      if (!hits_[i] || hits_[i] < from) {
        const void* hit = std::memchr(from, kBreaks[i], static_cast<std::size_t>(end_ - from));
        hits_[i] = hit ? static_cast<const char*>(hit) : end_;
      }
      if (hits_[i] < nearest) nearest = hits_[i];
    }
    return nearest;
  }

 private:
  static constexpr char kBreaks[3] = {'\0', '\r', '\n'};
  const char* hits_[3] = {};
  const char* end_;
};

// One field of a line: null when it was empty and unquoted.
struct Field {
  bool null = true;
  std::string text;
};

// Reads the fields of one line (which holds no NUL, CR or LF) left to right.
class FieldReader {
 public:
  FieldReader(const char* begin, const char* end) : cursor_(begin), end_(end) {}

  bool AtEnd() const { return cursor_ >= end_; }

  // Precondition: !AtEnd().
  void Read(Field& field) {
    field.text.clear();
    if (*cursor_ == '"') {
      field.null = false;
      ReadQuoted(field.text);
    } else if (*cursor_ == ',') {
      field.null = true;
      ++cursor_;
    } else {
      field.null = false;
      const char* comma = Find(',');
      field.text.assign(cursor_, comma);
      cursor_ = comma == end_ ? end_ : comma + 1;
    }
  }

 private:
  const char* Find(char c) const {
    const void* hit = std::memchr(cursor_, c, static_cast<std::size_t>(end_ - cursor_));
    return hit ? static_cast<const char*>(hit) : end_;
  }

  void ReadQuoted(std::string& text) {
    ++cursor_;  // the opening quote
    for (;;) {
      const char* quote = Find('"');
      if (quote == end_) {
        // Never closed: what follows the last doubled quote is lost, as in
        // the host's own reader, so both sides see the same rows.
        cursor_ = end_;
        return;
      }
      if (quote + 1 < end_ && quote[1] == '"') {
        text.append(cursor_, quote + 1);
        cursor_ = quote + 2;
        continue;
      }
      text.append(cursor_, quote);
      // The byte after the closing quote is taken as the delimiter,
      // whatever it is.
      cursor_ = quote + 1 < end_ ? quote + 2 : end_;
      return;
    }
  }

  const char* cursor_;
  const char* end_;
};

enum class Column { kNone, kIdent, kValueA, kValueB };

std::string UpperAtoZ(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

Column ColumnNamed(const Field& name) {
  if (name.null) return Column::kNone;
  std::string upper = UpperAtoZ(name.text);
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
std::string StoredString(const std::string& escaped) {
  return LimitString(UnescapeFieldText(escaped));
}

void StoreField(ExchangeRow& row, Column column, const Field& field) {
  switch (column) {
    case Column::kNone:
      return;
    case Column::kIdent:
      row.ident = field.null ? std::nullopt : std::optional<std::string>(StoredString(field.text));
      return;
    case Column::kValueB:
      row.valueB = field.null ? std::nullopt : std::optional<std::string>(StoredString(field.text));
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

Marker MarkerOf(const char* begin, const char* end) {
  FieldReader reader(begin, end);
  Field first;
  reader.Read(first);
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

  // Called once per line, in order; only the very first line may be empty.
  void Line(const char* begin, const char* end) {
    if (!haveHeader_) {
      if (begin != end && SkipsDefinition(begin, end)) return;
      BindHeader(begin, end);
      return;
    }
    ExchangeRow row;
    FieldReader reader(begin, end);
    for (std::size_t i = 0; i < columns_.size() && !reader.AtEnd(); ++i) {
      reader.Read(field_);
      StoreField(row, columns_[i], field_);
    }
    rows_.push_back(std::move(row));
  }

 private:
  bool SkipsDefinition(const char* begin, const char* end) {
    Marker marker = MarkerOf(begin, end);
    if (inTableDef_) {
      if (marker == Marker::kTableDefEnd) inTableDef_ = false;
      return true;
    }
    if (marker == Marker::kTableDefStart) inTableDef_ = true;
    return marker != Marker::kNone;
  }

  // A header without any column cannot arise: an empty line falls back to
  // the table's own fields, and any other line has at least one field.
  void BindHeader(const char* begin, const char* end) {
    haveHeader_ = true;
    if (begin == end) {
      columns_ = DefaultColumns();
      return;
    }
    FieldReader reader(begin, end);
    while (!reader.AtEnd()) {
      reader.Read(field_);
      columns_.push_back(ColumnNamed(field_));
    }
  }

  std::vector<ExchangeRow>& rows_;  // not owned
  bool haveHeader_ = false;
  bool inTableDef_ = false;
  std::vector<Column> columns_;
  Field field_;  // reused, so its buffer grows once
};

}  // namespace

void LoadExchangeTable(ExchangeTable& table, const char* data, std::size_t size) {
  TableTextReader reader(table.rows_);
  const char* p = data;
  const char* end = data + size;
  // Only a leading break makes an empty line; it stands for a header that
  // names nothing.
  if (p != end && IsLineBreak(*p)) reader.Line(p, p);
  LineBreakFinder breaks(end);
  for (;;) {
    while (p != end && IsLineBreak(*p)) ++p;
    if (p == end) break;
    const char* lineEnd = breaks.Next(p);
    reader.Line(p, lineEnd);
    p = lineEnd;
  }
  table.First();
}

}  // namespace vc

#pragma once
// The exchange table that host and module share: ordered rows of Ident,
// ValueA (blob) and ValueB, each of which may be null, and its text form,
// which is the wire format at offset 0 of the exchange map.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/host/blob_text.h"

namespace vc {

// Longest Ident or ValueB kept; longer strings are cut.
constexpr std::size_t kExchangeStringLimit = 200;

struct ExchangeRow {
  std::optional<std::string> ident;   // at most 200 characters, no NUL
  std::optional<std::string> valueA;  // any bytes; never an empty string (empty is null)
  std::optional<std::string> valueB;  // at most 200 characters, no NUL
};

class ExchangeTable {
 public:
  // --- rows ---
  std::size_t RowCount() const { return rows_.size(); }
  const ExchangeRow& Row(std::size_t index) const { return rows_.at(index); }
  const std::vector<ExchangeRow>& Rows() const { return rows_; }
  void Clear();

  // --- cursor (the current row) ---
  void First();
  void Next();                 // stays past the last row once there
  bool Eof() const;            // past the last row (also for an empty table)
  std::size_t RecNo() const;   // index of the current row (RowCount() at Eof)
  // Makes the first row whose Ident text equals ident exactly (letter case
  // counts; a null Ident reads as "") the current row; false (cursor
  // unchanged) when there is none.
  bool Locate(const std::string& ident);
  // Appends a row with all values null and makes it the current row.
  void Append();

  // --- fields of the current row ---
  // Setting a field at Eof is a programming error and throws vc::Error;
  // reading at Eof gives a row whose values are all null.
  // Strings are cut to 200 characters and end at a NUL; nullopt stores null.
  void SetIdent(const std::optional<std::string>& text);
  void SetValueB(const std::optional<std::string>& text);
  // Replaces the whole blob; zero bytes store null.
  void SetValueA(const std::string& bytes);
  void ClearValueA();
  // Text of a field of the current row; null reads as "".
  std::string Ident() const;
  std::string ValueA() const;
  std::string ValueB() const;
  const ExchangeRow& Current() const;

 private:
  friend void LoadExchangeTable(ExchangeTable& table, const char* data, std::size_t size);
  ExchangeRow& CurrentRow();
  std::vector<ExchangeRow> rows_;
  std::size_t current_ = 0;
};

// Escaping of string fields: '%' -> "%%", NUL -> "%0", CR -> "%c", LF -> "%n".
std::string EscapeFieldText(const std::string& text);
// Reverses EscapeFieldText; a '%' at the very end is dropped; '%' followed
// by any other character gives that character.
std::string UnescapeFieldText(const std::string& text);
// The 6-bit text encoding of blobs: EncodeBlobText and DecodeBlobText in
// blob_text.h.

// The whole table in its text form: header line, one line per row.
std::string SaveExchangeTable(const ExchangeTable& table);
// Reads a text form leniently and appends one row per data line; never
// throws on bad bytes. NUL, CR and LF runs separate lines, so the NUL
// padding of a map costs no rows. Definition lines ("@@FILE VERSION@@", a
// "@@TABLEDEF START@@" ... "@@TABLEDEF END@@" block, the index markers) are
// skipped before the header line; after it every line is a row. The header
// binds its columns to the fields by name, ignoring the case of a-z; a text
// that begins with NUL, CR or LF has an empty header, and then the columns
// are Ident, ValueA, ValueB. Time is linear in size. The cursor ends on the
// first row.
void LoadExchangeTable(ExchangeTable& table, const char* data, std::size_t size);
inline void LoadExchangeTable(ExchangeTable& table, const std::string& text) {
  LoadExchangeTable(table, text.data(), text.size());
}

}  // namespace vc

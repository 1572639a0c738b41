#pragma once
// The exchange table's text form read the plain way: byte by byte, one rule
// after the other, with no block scans and no scratch buffers. The table
// reader (core/host/exchange_table.cpp) scans many bytes at a time; the
// fuzz target and the tests hold it against this reading.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/host/exchange_table.h"

namespace vc::test {

namespace plain_table_detail {

inline bool IsBreak(char c) { return c == '\0' || c == '\r' || c == '\n'; }

struct PlainField {
  bool null = true;
  std::string text;
};

// The fields of one line (a text without breaks).
inline std::vector<PlainField> Fields(std::string_view line) {
  std::vector<PlainField> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    PlainField field;
    if (line[at] == ',') {
      ++at;  // an empty field is null
    } else if (line[at] != '"') {
      field.null = false;
      while (at < line.size() && line[at] != ',') field.text += line[at++];
      if (at < line.size()) ++at;  // the comma
    } else {
      field.null = false;
      ++at;
      std::string read;  // the text up to here, pairs made single
      bool closed = false;
      while (at < line.size()) {
        if (line[at] != '"') {
          read += line[at++];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          read += '"';
          at += 2;
          field.text = read;  // kept, should the quote never close
        } else {
          closed = true;
          break;
        }
      }
      if (closed) {
        field.text = read;
        // The closing quote and the byte behind it, whatever that is.
        at += 2;
      }
      // Never closed: only the text up to the last pair of quotes counts.
    }
    fields.push_back(field);
  }
  return fields;
}

inline std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
    } else if (i + 1 < text.size()) {
      const char next = text[++i];
      out += next == '0' ? '\0' : next == 'c' ? '\r' : next == 'n' ? '\n' : next;
    }  // a '%' at the very end is dropped
  }
  return out;
}

inline std::optional<std::string> StringOf(const PlainField& field) {
  if (field.null) return std::nullopt;
  std::string text = Unescape(field.text);
  text = text.substr(0, text.find('\0'));
  if (text.size() > kExchangeStringLimit) text.resize(kExchangeStringLimit);
  return text;
}

// Six bits per character (its code minus 32), least significant first;
// bits that make no whole byte are dropped.
inline std::optional<std::string> BlobOf(const PlainField& field) {
  if (field.null) return std::nullopt;
  std::string bytes;
  unsigned bits = 0, count = 0;
  for (char c : field.text) {
    bits |= ((static_cast<unsigned char>(c) - 32u) & 63u) << count;
    count += 6;
    if (count >= 8) {
      bytes += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  }
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

enum class Column { None, Ident, ValueA, ValueB };

inline Column ColumnOf(const PlainField& name) {
  if (name.null) return Column::None;
  std::string lower = name.text;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "ident") return Column::Ident;
  if (lower == "valuea") return Column::ValueA;
  if (lower == "valueb") return Column::ValueB;
  return Column::None;
}

}  // namespace plain_table_detail

// The rows of the text form, as LoadExchangeTable documents them.
inline std::vector<ExchangeRow> PlainExchangeRows(std::string_view text) {
  using namespace plain_table_detail;
  // Lines are the runs of bytes between runs of NUL, CR and LF.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    if (IsBreak(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  std::vector<ExchangeRow> rows;
  std::vector<Column> columns;
  bool haveHeader = false, inTableDefinition = false;
  if (!text.empty() && IsBreak(text[0])) {
    // An empty first line: the header names nothing, the table's own
    // columns hold, and every line is a row.
    haveHeader = true;
    columns = {Column::Ident, Column::ValueA, Column::ValueB};
  }
  for (std::string_view line : lines) {
    const std::vector<PlainField> fields = Fields(line);
    if (!haveHeader) {
      const std::string first = fields[0].null ? std::string() : fields[0].text;
      const bool marker = !fields[0].null &&
                          (first == "@@FILE VERSION@@" || first == "@@TABLEDEF START@@" ||
                           first == "@@TABLEDEF END@@" || first == "@@INDEXDEF START@@" ||
                           first == "@@INDEXDEF END@@");
      if (inTableDefinition) {
        if (!fields[0].null && first == "@@TABLEDEF END@@") inTableDefinition = false;
        continue;
      }
      if (marker) {
        if (first == "@@TABLEDEF START@@") inTableDefinition = true;
        continue;
      }
      for (const PlainField& name : fields) columns.push_back(ColumnOf(name));
      haveHeader = true;
      continue;
    }
    ExchangeRow row;
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
      switch (columns[i]) {
        case Column::Ident: row.ident = StringOf(fields[i]); break;
        case Column::ValueA: row.valueA = BlobOf(fields[i]); break;
        case Column::ValueB: row.valueB = StringOf(fields[i]); break;
        case Column::None: break;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vc::test

#include "core/grid/order_line_reader.h"

#include <algorithm>
#include <cstring>

namespace vc {

namespace {
bool IsSeparator(char c) { return c == '\r' || c == '\n' || c == '\0'; }
}  // namespace

OrderLineSource::OrderLineSource(ReadBlock read) : read_(std::move(read)), buffer_(kBlockSize) {}

bool OrderLineSource::Refill() {
  if (atEnd_) return false;
  const std::size_t n = std::min(read_(buffer_.data(), buffer_.size()), buffer_.size());
  pos_ = 0;
  end_ = n;
  atEnd_ = n == 0;
  return !atEnd_;
}

bool OrderLineSource::NextLine(std::string& line) {
  line.clear();
  for (;;) {
    if (pos_ == end_ && !Refill()) return !line.empty();
    if (line.empty()) {
      while (pos_ < end_ && IsSeparator(buffer_[pos_])) ++pos_;
      if (pos_ == end_) continue;
    }
    const std::size_t start = pos_;
    while (pos_ < end_ && !IsSeparator(buffer_[pos_])) ++pos_;
    line.append(buffer_.data() + start, pos_ - start);
    if (pos_ < end_) return true;  // stopped on a separator
  }
}

OrderLineSource::ReadBlock ReadFromString(std::string_view text) {
  return [text, offset = std::size_t(0)](char* buffer, std::size_t capacity) mutable {
    const std::size_t n = std::min(capacity, text.size() - offset);
    if (n) std::memcpy(buffer, text.data() + offset, n);
    offset += n;
    return n;
  };
}

void OrderLineCounter::Add(std::string_view piece) {
  for (char c : piece) {
    const bool separator = IsSeparator(c);
    if (!separator && !inLine_) ++lines_;
    inLine_ = !separator;
  }
}

std::size_t CountOrderLines(std::string_view text) {
  OrderLineCounter counter;
  counter.Add(text);
  return counter.Lines();
}

std::string OrderLineFields::Next() {
  if (pos_ >= line_.size()) return {};
  const std::size_t last = line_.size() - 1;
  while (pos_ < last && line_[pos_] != '"' && line_[pos_] != ',') ++pos_;
  if (pos_ == last) {
    pos_ = line_.size();
    return {};
  }
  if (line_[pos_] == ',') {
    ++pos_;
    return {};
  }
  std::string value;
  std::size_t segment = pos_ + 1;
  for (;;) {
    const std::size_t quote = line_.find('"', segment);
    if (quote == std::string_view::npos) {  // never closed: the open segment is dropped
      pos_ = line_.size();
      return value;
    }
    value.append(line_.substr(segment, quote - segment));
    if (quote + 1 < line_.size() && line_[quote + 1] == '"') {
      value += '"';
      segment = quote + 2;
      continue;
    }
    pos_ = quote + 2;
    return value;
  }
}

}  // namespace vc

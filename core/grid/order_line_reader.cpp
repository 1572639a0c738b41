#include "core/grid/order_line_reader.h"

#include <algorithm>
#include <cstring>

#include "core/base/byte_scan.h"

namespace vc {

OrderLineSource::OrderLineSource(ReadBlock read) : read_(std::move(read)), buffer_(kBlockSize) {}

bool OrderLineSource::Refill() {
  if (atEnd_) return false;
  const std::size_t n = std::min(read_(buffer_.data(), buffer_.size()), buffer_.size());
  pos_ = 0;
  end_ = n;
  atEnd_ = n == 0;
  return !atEnd_;
}

bool OrderLineSource::NextLine(std::string_view& line) {
  carried_.clear();
  const char* const buffer = buffer_.data();
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      line = carried_;
      return !carried_.empty();
    }
    if (carried_.empty()) {
      pos_ = std::size_t(SkipLineBreaks(buffer + pos_, buffer + end_) - buffer);
      if (pos_ == end_) continue;
    }
    const std::size_t start = pos_;
    pos_ = std::size_t(FindLineBreak(buffer + start, buffer + end_) - buffer);
    if (pos_ < end_ && carried_.empty()) {  // the whole line lies in the block
      line = std::string_view(buffer + start, pos_ - start);
      return true;
    }
    carried_.append(buffer + start, pos_ - start);
    if (pos_ < end_) {
      line = carried_;
      return true;
    }
  }
}

bool OrderLineSource::NextLine(std::string& line) {
  std::string_view view;
  const bool found = NextLine(view);
  line.assign(view);
  return found;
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
  const char* p = piece.data();
  const char* const end = p + piece.size();
  while (p != end) {
    if (inLine_) {
      p = FindLineBreak(p, end);
      if (p == end) return;
      inLine_ = false;
    }
    p = SkipLineBreaks(p, end);
    if (p == end) return;
    ++lines_;
    inLine_ = true;
  }
}

std::size_t CountOrderLines(std::string_view text) {
  OrderLineCounter counter;
  counter.Add(text);
  return counter.Lines();
}

std::string OrderLineFields::Next() {
  std::string value(RoomForRest(), '\0');
  char* const begin = &value[0];
  value.resize(std::size_t(Read(begin) - begin));
  return value;
}

char* OrderLineFields::Read(char* out) {
  if (pos_ >= line_.size()) return out;
  const char* const begin = line_.data();
  const char* const end = begin + line_.size();
  const char* const last = end - 1;
  const char* p = FindAnyOf(begin + pos_, last, '"', ',', '"', ',');
  if (p == last) {
    pos_ = line_.size();
    return out;
  }
  if (*p == ',') {
    pos_ = std::size_t(p + 1 - begin);
    return out;
  }
  char* segmentStart = out;
  ++p;
  for (;;) {
    const char* stop = FindAnyOf(p, end, '"', '"', '"', '"');
    if (stop == end) {  // never closed: the open segment is dropped
      pos_ = line_.size();
      return segmentStart;
    }
    if (out) {
      // Most values are short: where the line has 16 more bytes to read, out
      // has room for them as well (a value never outgrows what it is read
      // from), so one fixed-size copy takes the whole value.
      const std::size_t size = std::size_t(stop - p);
      if (end - p >= 16 && size <= 16)
        std::memcpy(out, p, 16);
      else
        std::memcpy(out, p, size);
      out += size;
    }
    if (stop + 1 < end && stop[1] == '"') {
      if (out) *out++ = '"';
      segmentStart = out;
      p = stop + 2;
      continue;
    }
    pos_ = std::size_t(stop + 2 - begin);
    return out;
  }
}

}  // namespace vc

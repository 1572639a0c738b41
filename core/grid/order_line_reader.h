#pragma once
// The lexical layer of the order-line stream: lines out of blocks of bytes,
// and quoted fields out of a line. Lenient: no byte sequence is an error.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// A line is a maximal run of bytes other than CR, LF and NUL; any run of
// those bytes separates two lines, so there are no empty lines. The stream
// is read in blocks of kBlockSize bytes whose boundaries have no effect on
// the lines; only the current line is held beyond the block.
class OrderLineSource {
 public:
  static constexpr std::size_t kBlockSize = 8192;
  // Fills at most `capacity` bytes and returns how many it filled; 0 ends
  // the stream.
  using ReadBlock = std::function<std::size_t(char* buffer, std::size_t capacity)>;

  explicit OrderLineSource(ReadBlock read);
  // The next line; false at the end of the stream. The view lies in the
  // block, or in a copy when the line crosses blocks, and stays valid until
  // the next call.
  bool NextLine(std::string_view& line);
  bool NextLine(std::string& line);

 private:
  bool Refill();

  ReadBlock read_;
  std::vector<char> buffer_;
  std::string carried_;  // a line that crosses blocks, put together
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

// A block reader over bytes in memory; `text` must outlive it.
OrderLineSource::ReadBlock ReadFromString(std::string_view text);

// How many lines an OrderLineSource gives for these bytes, counted in one
// pass without copying any line.
std::size_t CountOrderLines(std::string_view text);

// The same count over a text that arrives in pieces.
class OrderLineCounter {
 public:
  void Add(std::string_view piece);
  std::size_t Lines() const { return lines_; }

 private:
  std::size_t lines_ = 0;
  bool inLine_ = false;
};

// Fields of one line, read from a cursor. A field is either quoted (a
// doubled quote inside stands for one quote; the closing quote and the one
// character after it, the comma, are passed) or empty (a comma, or the
// line's last character, whatever it is). Text outside quotes is skipped. A
// quote never closed drops what follows it and uses the line up.
class OrderLineFields {
 public:
  explicit OrderLineFields(std::string_view line) : line_(line) {}  // not owned
  // Whether the cursor stands before the line's last character.
  bool BeforeLastChar() const { return pos_ + 1 < line_.size(); }
  std::string Next();
  // The next field written from out on, so that a row's fields can go into
  // one buffer; gives back the end of what it wrote. A field takes fewer
  // bytes than the line bytes it is read from (its quotes and its comma go),
  // so room for the rest of the line (RoomForRest) holds every field that
  // follows, each with one byte more.
  char* ReadInto(char* out) { return Read(out); }
  std::size_t RoomForRest() const { return pos_ < line_.size() ? line_.size() - pos_ : 0; }
  void Skip() { Read(nullptr); }
  // Where the cursor stands in the line.
  std::size_t Position() const { return pos_; }

 private:
  // Writes nothing when out is null.
  char* Read(char* out);

  std::string_view line_;
  std::size_t pos_ = 0;
};

}  // namespace vc

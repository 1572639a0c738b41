#include "core/vcard/vcard_lines.h"

#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/vcard/vcard_property.h"

namespace vc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// An odd number of backslashes at the end: the last one escapes nothing.
// "E\\" ends in an escaped backslash, "E\\\" in one that escapes nothing.
bool EndsInUnescapedBackslash(std::string_view text) {
  std::size_t backslashes = 0;
  while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

// Bit k is set where byte k of the sixty-four from `at` is CR, LF or zero.
// MayHoldLineEnd: whether any of them is. With SSE2, CR (13), LF (10) and
// zero are all at most 13, and a photo's body holds no byte that low, so the
// smallest byte of the four blocks tells. Without SSE2 the compiler's vector
// extension searches (plain code where the processor has no vectors).
#if defined(__SSE2__)
std::uint64_t LineEndBits(const char* at) {
  auto ends = [at](int offset) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'))),
        _mm_cmpeq_epi8(block, _mm_setzero_si128()));
    return std::uint64_t(unsigned(_mm_movemask_epi8(hits)));
  };
  return ends(0) | ends(16) << 16 | ends(32) << 32 | ends(48) << 48;
}

bool MayHoldLineEnd(const char* at) {
  auto load = [at](int offset) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset));
  };
  const __m128i least = _mm_min_epu8(_mm_min_epu8(load(0), load(16)), _mm_min_epu8(load(32), load(48)));
  const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(least, _mm_set1_epi8(13)), least);
  return _mm_movemask_epi8(low) != 0;
}
#else
using Bytes = unsigned char __attribute__((vector_size(16)));

// All ones where a byte of the sixteen from `at` is CR, LF or zero. Vectors
// go by reference: a 32-bit build without SSE has no register convention
// for them.
void LineEndHits(const char* at, Bytes& hits) {
  Bytes block;
  std::memcpy(&block, at, sizeof block);
  hits = Bytes(block == '\r') | Bytes(block == '\n') | Bytes(block == '\0');
}

std::uint64_t LineEndBits(const char* at) {
  std::uint64_t bits = 0;
  for (int offset = 0; offset < 64; offset += 16) {
    Bytes hits;
    LineEndHits(at + offset, hits);
    for (int k = 0; k < 16; ++k) bits |= std::uint64_t(hits[k] & 1) << (offset + k);
  }
  return bits;
}

// Asked of every block before its bits are made, so without the byte loop.
bool MayHoldLineEnd(const char* at) {
  Bytes any{}, hits;
  for (int offset = 0; offset < 64; offset += 16) {
    LineEndHits(at + offset, hits);
    any |= hits;
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &any, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}
#endif

// Where the line ends of a text stand. Photo bodies make up nearly all of an
// address book's bytes and come as tens of thousands of short folded lines,
// so the text is passed sixty-four bytes at a time, and the line ends of the
// sixty-four bytes last looked at are kept as bits: the next line's end is
// then mostly found without reading its bytes again.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view text) : text_(text) {}

  // Where the next CR, LF or zero byte stands at or behind `from` (the
  // text's size when there is none).
  std::size_t Next(std::size_t from) {
    const char* data = text_.data();
    const std::size_t size = text_.size();
    for (;;) {
      if (searched_ && from >= blockStart_ && from - blockStart_ < kBlock) {
        const std::uint64_t behind = ends_ & (~std::uint64_t(0) << (from - blockStart_));
        if (behind != 0) return blockStart_ + std::size_t(__builtin_ctzll(behind));
        from = blockStart_ + kBlock;
      }
      if (from + kBlock > size) break;
      // A photo's unfolded body holds no line end for thousands of bytes.
      while (from + kBlock <= size && !MayHoldLineEnd(data + from)) {
        Prefetch(from);
        from += kBlock;
      }
      if (from + kBlock > size) break;
      Prefetch(from);
      blockStart_ = from;
      ends_ = LineEndBits(data + from);
      searched_ = true;
    }
    // The last bytes, fewer than a block.
    for (; from < size; ++from)
      if (data[from] == '\r' || data[from] == '\n' || data[from] == '\0') return from;
    return size;
  }

 private:
  static constexpr std::size_t kBlock = 64;
  // The processor's own prefetching stops at every 4 KB page, and an address
  // book's photos span pages, so the bytes a page ahead are asked for while
  // the ones here are searched: listing a book takes a sixth less time. (A
  // hint only: nothing is read, nothing can fault.)
  static constexpr std::size_t kPrefetchAhead = 4096;

  void Prefetch(std::size_t from) const {
    if (from + kPrefetchAhead < text_.size()) __builtin_prefetch(text_.data() + from + kPrefetchAhead);
  }

  std::string_view text_;
  bool searched_ = false;
  std::size_t blockStart_ = 0;
  std::uint64_t ends_ = 0;  // bit k: byte blockStart_ + k ends a line
};

// Cuts the next physical line off the text; false at the end of the text.
// A zero byte ends the text, as a string list loads a file.
bool NextPhysicalLine(std::string_view text, LineEndFinder& lineEnds, std::size_t& position,
                      std::string_view& line) {
  if (position >= text.size()) return false;
  std::size_t end = lineEnds.Next(position);
  line = text.substr(position, end - position);
  if (end < text.size() && text[end] == '\0') {
    position = text.size();
    return true;
  }
  if (end < text.size()) {
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    ++end;
  }
  position = end;
  return true;
}

bool IsCardBoundary(const CardProperty& property, std::string_view upperName) {
  if (!EqualsUpper(property.name, upperName)) return false;
  std::string_view value = property.value;
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
  return EqualsUpper(value, "VCARD");
}

// "BEGIN:VCARD" or "END:VCARD" on a physical line of its own (letter case,
// group and blanks as IsCardBoundary allows them).
bool IsBoundaryLine(std::string_view line) {
  const CardProperty property = ParseCardProperty(line);
  return IsCardBoundary(property, "BEGIN") || IsCardBoundary(property, "END");
}

// A library's writer glues cards together as "END:VCARDBEGIN:VCARD" (in
// UTF-16 as well); the line then holds the end of one card and the start of
// the next.
bool SplitsIntoGluedCards(std::string_view line, std::string_view& end, std::string_view& begin) {
  constexpr std::string_view kEnd = "END:VCARD";
  // Asked of every physical line, photo lines above all.
  if (line.size() <= kEnd.size() || (line[0] != 'E' && line[0] != 'e') ||
      !EqualsUpper(line.substr(0, kEnd.size()), kEnd))
    return false;
  std::string_view rest = line.substr(kEnd.size());
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  if (!IsCardBoundary(ParseCardProperty(rest), "BEGIN")) return false;
  end = line.substr(0, kEnd.size());
  begin = rest;
  return true;
}

bool IsBoundaryName(std::string_view name) {
  if (name.size() != 5 && name.size() != 3) return false;
  return EqualsUpper(name, "BEGIN") || EqualsUpper(name, "END");
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

// True when the line starts a content line of its own: a property name
// (with its group) of letters, digits and "-", then parameters and the
// value's colon. The pieces of a soft-broken value look otherwise: they
// start with "=XX", a blank, a ";" or hold no colon.
bool StartsContentLine(std::string_view line) {
  const std::size_t nameEnd = line.find_first_of(";:");
  if (nameEnd == std::string_view::npos || nameEnd == 0) return false;
  for (char c : line.substr(0, nameEnd))
    if (!IsNameChar(c)) return false;
  return ParseCardProperty(line).hasValue;
}

// Splits the stream of unfolded content lines into cards and hands each
// card's wanted lines on as soon as the card is complete.
class CardSplitter {
 public:
  CardSplitter(const std::function<bool(std::string_view)>& wanted, const CardLinesSink& each)
      : wanted_(wanted), each_(each) {}

  bool Done() const { return stopped_; }

  // The line is taken over; `line` is left with a string to write over.
  // `knownWanted`: the line's name was read whole and is a wanted one, so
  // the line need not be taken apart again.
  void Take(std::string& line, bool knownWanted) {
    if (knownWanted) {
      if (!sawBegin_ || depth_ == 1) Keep(line);
      return;
    }
    const CardProperty property = ParseCardProperty(line);
    if (IsCardBoundary(property, "BEGIN")) {
      // Lines before the first card belong to no card.
      if (depth_ == 0) {
        kept_ = 0;
        backslashContinues_ = true;
      }
      sawBegin_ = true;
      ++depth_;
    } else if (IsCardBoundary(property, "END")) {
      if (depth_ > 0 && --depth_ == 0) HandOn();
    } else if ((!sawBegin_ || depth_ == 1) && wanted_(property.name)) {
      Keep(line);
    }
  }

  // A card's VERSION line (of the card itself, not of one nested in it).
  void SawVersion(std::string_view value) {
    if (depth_ > 1) return;
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
    backslashContinues_ = value == "2.1";
  }

  // Whether a value of the current card that ends in an unescaped backslash
  // goes on in the next line, as phones write a vCard 2.1 address of several
  // lines: in a card of VERSION 2.1 and in one that has named no version
  // (yet), whose values are read as vCard 2.1 throughout. A card of 3.0 or
  // 4.0 folds by leading blanks only.
  bool BackslashContinues() const { return backslashContinues_; }

  // The end of the text: a card without its END ends here, and a text
  // without any BEGIN is one card when it holds a wanted line (an empty
  // file, a picture or a letter is no card).
  void Finish() {
    if (!stopped_ && (sawBegin_ ? depth_ > 0 : kept_ > 0)) HandOn();
  }

 private:
  // The strings of the last card are handed back to be written over, so
  // that an address book of thousands of cards does not allocate each of its
  // lines anew (unless the receiver took them).
  void Keep(std::string& line) {
    if (kept_ < lines_.size())
      lines_[kept_].swap(line);
    else
      lines_.push_back(std::move(line));
    ++kept_;
  }

  void HandOn() {
    lines_.resize(kept_);
    kept_ = 0;
    stopped_ = !each_(std::move(lines_));
  }

  const std::function<bool(std::string_view)>& wanted_;  // not owned
  const CardLinesSink& each_;                            // not owned
  std::vector<std::string> lines_;
  std::size_t kept_ = 0;  // the current card's lines in lines_
  bool sawBegin_ = false;
  int depth_ = 0;
  bool backslashContinues_ = true;
  bool stopped_ = false;
};

// One content line while its physical lines are gathered. Lines that are not
// kept are only followed (for their folds and soft breaks), never copied.
struct ContentLine {
  bool open = false;
  bool kept = false;
  // Kept for its name, which its first physical line held whole (the
  // value's colon stood on it): no boundary, and wanted.
  bool knownWanted = false;
  // Whether the value is quoted-printable matters only at a soft break, so
  // it is decided there (QuotedPrintable), from the parameters of the first
  // physical line, or of the unfolded header once a fold completed it.
  std::string_view parameters;
  std::optional<bool> quotedPrintable;
  // The parameters are complete once the value's colon has been seen; until
  // then a fold may still bring ENCODING=QUOTED-PRINTABLE.
  bool headerComplete = false;
  bool endsWithSoftBreak = false;
  // The value (as far as it is read) ends in a backslash that escapes
  // nothing: in a vCard 2.1 card the next line may continue it.
  bool endsWithBackslash = false;
  std::string text;
  bool cut = false;  // text holds kMaxKeptLineBytes and takes no more

  // Returns the line taken apart (views into it).
  CardProperty Start(std::string_view line, const std::function<bool(std::string_view)>& wanted) {
    const CardProperty property = ParseCardProperty(line);
    open = true;
    const bool boundary = IsBoundaryName(property.name);
    // A line whose first physical line holds no colon is gathered whole,
    // wanted or not, until a fold completes its header: the fold may bring
    // the rest of its name (a card boundary among them) or
    // ENCODING=QUOTED-PRINTABLE, whose soft breaks must be followed, or the
    // next piece of a note would be read as a line of its own. The splitter
    // drops it by its unfolded name.
    kept = boundary || !property.hasValue || wanted(property.name);
    parameters = property.parameters;
    quotedPrintable.reset();
    headerComplete = property.hasValue;
    knownWanted = kept && !boundary && headerComplete;
    text.clear();
    cut = false;
    if (kept) Append(line);
    endsWithSoftBreak = !line.empty() && line.back() == '=';
    endsWithBackslash = headerComplete && EndsInUnescapedBackslash(property.value);
    return property;
  }

  // Adds to the kept text up to kMaxKeptLineBytes; the rest of the line is
  // only followed.
  void Append(std::string_view piece) {
    if (cut) return;
    if (text.size() + piece.size() > kMaxKeptLineBytes) {
      piece = piece.substr(0, kMaxKeptLineBytes - text.size());
      cut = true;
    }
    text.append(piece);
  }

  bool QuotedPrintable() {
    if (!quotedPrintable) {
      CardProperty property;
      property.parameters = parameters;
      quotedPrintable = IsQuotedPrintable(property);
    }
    return *quotedPrintable;
  }

  void ContinueAfterSoftBreak(std::string_view line) {
    if (kept && !cut) {
      if (!text.empty() && text.back() == '=') text.pop_back();
      Append(line);
    }
    endsWithSoftBreak = !line.empty() && line.back() == '=';
    endsWithBackslash = headerComplete && EndsInUnescapedBackslash(line);
  }

  // The backslash at the end stands for a line break (LF), which the rules
  // make ", " in an address line as any other. A line already cut at its
  // bound takes nothing more, as with folds and soft breaks.
  void ContinueAfterBackslash(std::string_view line) {
    if (kept && !cut) {
      text.back() = '\n';
      Append(line);
    }
    endsWithSoftBreak = !line.empty() && line.back() == '=';
    endsWithBackslash = EndsInUnescapedBackslash(line);
  }

  void ContinueFold(std::string_view line) {
    std::string_view rest = line.substr(1);
    if (kept) {
      Append(rest);
      if (!headerComplete && rest.find(':') != std::string_view::npos) {
        const CardProperty property = ParseCardProperty(text);
        quotedPrintable = IsQuotedPrintable(property);
        headerComplete = property.hasValue;
      }
    }
    if (!rest.empty()) {
      endsWithSoftBreak = rest.back() == '=';
      // Told by the piece alone, kept or not: whether a value goes on must
      // not depend on whether its line is wanted.
      endsWithBackslash = headerComplete && EndsInUnescapedBackslash(rest);
    }
  }
};

}  // namespace

void ForEachCardLines(std::string_view text,
                      const std::function<bool(std::string_view name)>& wanted,
                      const CardLinesSink& each) {
  CardSplitter splitter(wanted, each);
  ContentLine current;
  bool emptyAfterSoftBreak = false;
  auto take = [&](std::string_view line) {
    if (current.open && current.endsWithSoftBreak && current.QuotedPrintable()) {
      // Phone exports put empty lines between the pieces of a soft-broken
      // value, and CR CR LF line ends read as an empty line after each line:
      // the value goes on behind them, unless a new content line follows.
      // BEGIN:VCARD and END:VCARD always end it: a value cut at a card's end
      // must not swallow the cards after it.
      if (line.empty()) {
        emptyAfterSoftBreak = true;
        return;
      }
      const bool valueEnded =
          IsBoundaryLine(line) || (emptyAfterSoftBreak && StartsContentLine(line));
      emptyAfterSoftBreak = false;
      if (!valueEnded) {
        current.ContinueAfterSoftBreak(line);
        return;
      }
      current.ContinueAfterSoftBreak(std::string_view());  // drops the "="
    }
    // A vCard 2.1 value whose line ends in a backslash goes on in the next
    // line (empty lines between are passed over), unless that one is folded
    // onto it, starts a content line of its own or a card's boundary.
    if (current.open && current.endsWithBackslash && !line.empty() && !IsBlank(line.front()) &&
        splitter.BackslashContinues() && !IsBoundaryLine(line) && !StartsContentLine(line)) {
      current.ContinueAfterBackslash(line);
      return;
    }
    if (line.empty()) {
      return;
    } else if (IsBlank(line.front())) {
      // A fold with no line before it continues nothing.
      if (current.open) current.ContinueFold(line);
    } else {
      if (current.open && current.kept) splitter.Take(current.text, current.knownWanted);
      const CardProperty property = current.Start(line, wanted);
      if (property.name.size() == 7 && EqualsUpper(property.name, "VERSION"))
        splitter.SawVersion(property.value);
    }
  };
  LineEndFinder lineEnds(text);
  std::size_t position = 0;
  std::string_view line, end, begin;
  while (!splitter.Done() && NextPhysicalLine(text, lineEnds, position, line)) {
    // The folds of a line that is not kept (a photo's body, most of a book)
    // only move its soft-break mark; a pending soft break takes the full way.
    if (current.open && !current.kept && !current.endsWithSoftBreak && !line.empty() &&
        IsBlank(line.front())) {
      if (line.size() > 1) {
        current.endsWithSoftBreak = line.back() == '=';
        current.endsWithBackslash = line.back() == '\\' && EndsInUnescapedBackslash(line);
      }
      continue;
    }
    if (SplitsIntoGluedCards(line, end, begin)) {
      take(end);
      if (!splitter.Done()) take(begin);
    } else {
      take(line);
    }
  }
  if (!splitter.Done() && current.open && current.kept) splitter.Take(current.text, current.knownWanted);
  splitter.Finish();
}

std::vector<std::string> FirstCardLines(std::string_view text,
                                        const std::function<bool(std::string_view name)>& wanted) {
  std::vector<std::string> first;
  ForEachCardLines(text, wanted, [&first](std::vector<std::string>&& lines) {
    first = std::move(lines);
    return false;
  });
  return first;
}

}  // namespace vc

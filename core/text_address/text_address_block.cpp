/*
 * Finds the stretch of lines that holds the address, and splits a line into pieces.
 * FindAddressRegion first cuts the text at the first quoted-mail header. It then looks for a
 * greeting or a signature separator with unquoted text after it, or else for a lone given name
 * after quoted lines. Last, it cuts at a disclaimer after that start. Segments splits a line at
 * letterhead marks and Parts splits each segment at commas and semicolons; both return trimmed,
 * non-empty ranges into the clean text.
 */
#include "core/text_address/text_address_block.h"

#include "core/text_address/text_address_tables.h"

namespace vc::textaddr {

namespace {

// Trimmed and folded, so the table checks compare small letters without blanks at either end.
std::string FoldedLine(const std::string& t, Range line) {
  const Range r = Trim(t, line);
  return Fold(std::string_view(t.data() + r.begin, r.Size()));
}

// rfind from position 0 only tests the prefix; a "von:" later in the line is never looked for.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// "Von: ..." followed by "Gesendet:" or "An:" within a few lines: the header
// of a quoted mail as mail programs write it.
bool IsHeaderBlock(const std::string& t, const std::vector<Range>& lines, std::size_t i) {
  const std::string f = FoldedLine(t, lines[i]);
  const bool german = StartsWith(f, "von:");
  const bool english = StartsWith(f, "from:");
  if (!german && !english) return false;
  // Only the four lines after the "von:" or "from:" line are looked at (k < i + 5), and a German
  // first field may be followed by an English one and the other way round.
  for (std::size_t k = i + 1; k < lines.size() && k < i + 5; ++k) {
    const std::string g = FoldedLine(t, lines[k]);
    if (StartsWith(g, "gesendet:") || StartsWith(g, "an:") || StartsWith(g, "datum:") ||
        StartsWith(g, "sent:") || StartsWith(g, "to:") || StartsWith(g, "date:") ||
        StartsWith(g, "betreff:") || StartsWith(g, "subject:"))
      return true;
  }
  return false;
}

bool StartsWithCapitalAt(const std::string& t, std::size_t i) {
  return StartsWithCapital(std::string_view(t.data() + i, t.size() - i));
}

// The line is not trimmed: only exactly "--" or "-- " counts, so a separator with a leading blank
// or a longer dash line does not.
bool IsSignatureSeparator(const std::string& t, Range line) {
  const std::string_view s(t.data() + line.begin, line.Size());
  return s == "-- " || s == "--";
}

}  // namespace

// Blanks before the ">" are allowed since the line is trimmed first; an empty line is never
// quoted.
bool IsQuotedLine(const std::string& t, Range line) {
  const Range r = Trim(t, line);
  return !r.Empty() && t[r.begin] == '>';
}

AddressRegion FindAddressRegion(const std::string& t, const std::vector<Range>& lines) {
  AddressRegion region;
  // Without a quote header the region runs to the last line; first stays 0 unless a greeting is
  // found.
  region.last = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsQuoteHeader(FoldedLine(t, lines[i])) || IsHeaderBlock(t, lines, i)) {
      region.last = i;
      break;
    }
  }
  // Quoted lines are skipped, and the first greeting or separator that has a non-blank, unquoted
  // line after it before last wins.
  for (std::size_t i = 0; i < region.last; ++i) {
    if (IsQuotedLine(t, lines[i])) continue;
    if (IsGreeting(FoldedLine(t, lines[i])) || IsSignatureSeparator(t, lines[i])) {
      // A greeting with nothing after it closes no signature.
      bool anything = false;
      for (std::size_t k = i + 1; k < region.last && !anything; ++k)
        anything = !Trim(t, lines[k]).Empty() && !IsQuotedLine(t, lines[k]);
      if (!anything) continue;
      region.greeting = i;
      region.first = i;
      break;
    }
  }
  if (region.greeting == std::string::npos) {
    // A reply signed without a greeting: after the quoted lines, a known
    // given name alone between blank lines is the sender's ("…\n\nJochen\n\n").
    bool quoted = false;
    for (std::size_t i = 0; i < region.last; ++i) {
      if (IsQuotedLine(t, lines[i])) {
        quoted = true;
        continue;
      }
      // The name line must follow at least one quoted line and a blank line, and be followed by a
      // blank line or the region's end.
      if (!quoted || i == 0 || !Trim(t, lines[i - 1]).Empty()) continue;
      if (i + 1 < region.last && !Trim(t, lines[i + 1]).Empty()) continue;
      const Range r = Trim(t, lines[i], ",.");
      const std::string_view w(t.data() + r.begin, r.Size());
      // Commas and dots are trimmed away so "Jochen," matches; a word group holding a blank is
      // never taken.
      if (r.Empty() || w.find(' ') != std::string_view::npos || !IsGivenName(Fold(w))) continue;
      // The blank line before the name becomes the greeting. The loop goes on, so the last such
      // name wins. Example: "> Hi\n\nJochen" sets greeting and first to 1.
      region.greeting = i - 1;
      region.first = i - 1;
    }
  }
  // Disclaimers are only looked for after a greeting; otherwise last stays at the quote header or
  // the text's end.
  if (region.greeting != std::string::npos) {
    for (std::size_t i = region.greeting + 1; i < region.last; ++i)
      if (IsDisclaimerStart(FoldedLine(t, lines[i]))) {
        region.last = i;
        break;
      }
  }
  return region;
}

std::vector<Range> Segments(const std::string& t, Range line) {
  std::vector<Range> segments;
  std::size_t begin = line.begin;
  std::size_t i = line.begin;
  // Emits the trimmed piece [begin, at) when it is not empty and resumes scanning at next, past
  // the mark.
  auto cut = [&](std::size_t at, std::size_t next) {
    const Range r = Trim(t, Range{begin, at});
    if (!r.Empty()) segments.push_back(r);
    begin = next;
    i = next;
  };
  while (i < line.end) {
    const char c = t[i];
    if (c == '|' || c == '\t') {
      cut(i, i + 1);
    } else if (t.compare(i, 2, "\xc2\xb7") == 0 || t.compare(i, 2, "\xc2\xa6") == 0) {
      cut(i, i + 2);
    } else if (t.compare(i, 3, "\xe2\x80\xa2") == 0 || t.compare(i, 3, "\xe2\x80\x94") == 0 ||
               t.compare(i, 3, "\xe2\x97\x8f") == 0 || t.compare(i, 3, "\xe2\x97\x86") == 0) {
      cut(i, i + 3);
    } else if (c == ' ' && i + 2 < line.end && t[i + 1] == ' ' && t[i + 2] == ' ') {
      std::size_t j = i;
      while (j < line.end && t[j] == ' ') ++j;
      cut(i, j);
    } else if (c == ' ' && i > line.begin) {
      // " - " and " – " part pieces, but "030 - 123456" is one number.
      std::size_t n = 0;
      if (t.compare(i, 3, " - ") == 0) n = 3;
      if (t.compare(i, 5, " \xe2\x80\x93 ") == 0) n = 5;
      // "Kandern - Wollbach": a single word after the dash at the line's end
      // names a district, not a piece of its own.
      const bool district = n && i + n < line.end && StartsWithCapitalAt(t, i + n) &&
                            t.find(' ', i + n) >= line.end && !HasDigit(std::string_view(t.data() + i + n, line.end - i - n));
      // Example: in "030 - 123456" a digit stands before and after the dash, so i only advances
      // and the number stays whole. "Muster GmbH - Hauptstr. 5" is cut, since the words after the
      // dash hold a blank.
      if (n && !district && !(IsAsciiDigit(t[i - 1]) && i + n < line.end && (IsAsciiDigit(t[i + n]) || t[i + n] == '+')))
        cut(i, i + n);
      else
        ++i;
    } else {
      ++i;
    }
  }
  // Flushes the piece after the last mark.
  cut(line.end, line.end);
  return segments;
}

std::vector<Range> Parts(const std::string& t, Range segment) {
  std::vector<Range> parts;
  std::size_t begin = segment.begin;
  // i runs up to segment.end inclusive, so the last part is flushed as if a separator stood there.
  for (std::size_t i = segment.begin; i <= segment.end; ++i) {
    if (i == segment.end || t[i] == ',' || t[i] == ';') {
      // A comma inside a number ("0,5") parts nothing.
      if (i < segment.end && i > segment.begin && IsAsciiDigit(t[i - 1]) && i + 1 < segment.end &&
          IsAsciiDigit(t[i + 1]))
        continue;
      // A semicolon between digits is kept as well. Example: "Hauptstr. 5, 12345 Berlin" gives
      // "Hauptstr. 5" and "12345 Berlin", since a blank follows the comma.
      const Range r = Trim(t, Range{begin, i});
      if (!r.Empty()) parts.push_back(r);
      begin = i + 1;
    }
  }
  return parts;
}

}  // namespace vc::textaddr

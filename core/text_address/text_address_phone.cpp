/*
 * Finds phone numbers in a segment of a line and decides the kind of each. FindPhones first cuts
 * the segment at the first word that rules out numbers. It then scans for places where a number
 * may start (StartsNumber), measures each number with NumberEnd and counts its digits. The text
 * between the previously taken number and this one decides how the number is read: a label gives
 * its kind, joiner words carry on the previous number's kind, and an unlabelled number must look
 * dialled, with IsGermanMobile choosing Mobile or Telephone. LoneLabel serves lines that hold only
 * a label; the caller passes that label's kind as `pending` for the next line.
 */
#include "core/text_address/text_address_phone.h"

#include <cstring>

namespace vc::textaddr {

namespace {

bool IsNumberChar(const std::string& t, std::size_t i) {
  const char c = t[i];
  if (IsAsciiDigit(c) || c == ' ' || c == '/' || c == '-' || c == '(' || c == ')' || c == '.')
    return true;
  // The en dash some writers put between groups.
  return t.compare(i, 3, "\xe2\x80\x93") == 0;
}

// Steps three bytes over an en dash so that the scan never stops inside its UTF-8 sequence.
std::size_t CharLength(const std::string& t, std::size_t i) {
  return t.compare(i, 3, "\xe2\x80\x93") == 0 ? 3 : 1;
}

// The extent of the number that starts at `i`: the characters numbers are
// written with, ending at its last digit or closing bracket.
std::size_t NumberEnd(const std::string& t, std::size_t i, std::size_t end) {
  std::size_t j = i;
  // Up to two leading plus signs are skipped. `last` stays at `i`, so a stretch with no digit or
  // closing bracket returns `i`, and the caller skips it.
  if (t[j] == '+') ++j;
  if (j < end && t[j] == '+') ++j;
  int depth = 0;
  std::size_t last = i;
  while (j < end && IsNumberChar(t, j)) {
    const char c = t[j];
    if (c == '(') {
      // A bracket that opens words ("(Zentrale)") ends the number.
      if (j + 1 >= end || !(IsAsciiDigit(t[j + 1]) || t[j + 1] == '+')) break;
      // A single character in brackets that is glued to a digit and followed by neither a digit
      // nor a space also ends the number before the bracket.
      if (j > i && IsAsciiDigit(t[j - 1]) && j + 2 < end && t[j + 2] == ')' &&
          (j + 3 >= end || !(IsAsciiDigit(t[j + 3]) || t[j + 3] == ' ')))
        break;
      ++depth;
    } else if (c == ')') {
      if (depth == 0) break;
      --depth;
      // Only digits and balanced closing brackets move the end, so trailing spaces, dashes and
      // dots are left out of the number.
      last = j + 1;
    } else if (IsAsciiDigit(c)) {
      last = j + 1;
    } else if (c == ' ' && j + 1 < end && t[j + 1] == ' ') {
      break;  // a wide gap parts two things
    }
    j += CharLength(t, j);
  }
  return last;
}

std::string DigitsOf(const std::string& t, Range r) {
  std::string digits;
  for (std::size_t i = r.begin; i < r.end; ++i)
    if (IsAsciiDigit(t[i])) digits += t[i];
  return digits;
}

bool LooksLikeDateOrTime(const std::string& t, Range r) {
  // 01.02.2024, 08.00, 8.30: groups of one or two digits parted by dots.
  std::size_t dots = 0;
  for (std::size_t i = r.begin; i < r.end; ++i)
    if (t[i] == '.') ++dots;
  // Any dot at all counts, so an unlabelled "030.1234567" is rejected as well.
  return dots > 0;
}

bool IsGermanMobile(const std::string& t, Range r) {
  // Reduces the digits to the national number before the prefix check. Example: "+49 (0)171
  // 1234567" gives 4901711234567; dropping 49 leaves 01711234567, and because "(0)" is written the
  // zero goes too, leaving 1711234567. "0171 1234567" only loses its single leading zero, and a
  // number starting with 00 other than 0049 is not a mobile.
  std::string d = DigitsOf(t, r);
  const bool plus = t[r.begin] == '+';
  // "+49 (0)171" and "0049 171": the trunk zero in brackets is not dialled.
  const std::string_view written(t.data() + r.begin, r.Size());
  const bool bracketZero = written.find("(0)") != std::string_view::npos;
  if (plus) {
    if (d.compare(0, 2, "49") != 0) return false;
    d.erase(0, 2);
    if (bracketZero && !d.empty() && d[0] == '0') d.erase(0, 1);
  } else if (d.compare(0, 4, "0049") == 0) {
    d.erase(0, 4);
    if (bracketZero && !d.empty() && d[0] == '0') d.erase(0, 1);
  } else if (!d.empty() && d[0] == '0' && d.compare(0, 2, "00") != 0) {
    d.erase(0, 1);
  } else {
    return false;
  }
  return HasGermanMobilePrefix(d);
}

// The label the text before a number ends with: "Tel.:", "Telefon
// (Zentrale):", "M".
const PhoneLabel* LabelBefore(const std::string& t, std::size_t from, std::size_t to) {
  std::string before = Fold(std::string_view(t.data() + from, to - from));
  auto rstrip = [&] {
    while (!before.empty() && std::strchr(" \t:=-/|>", before.back())) before.pop_back();
  };
  rstrip();
  // A bracketed addition after the label ("Telefon (Zentrale):") is cut off from its opening
  // bracket, and the separators are stripped again.
  if (!before.empty() && before.back() == ')') {
    const std::size_t open = before.rfind('(');
    if (open != std::string::npos) {
      before.resize(open);
      rstrip();
    }
  }
  return PhoneLabelAtEnd(before);
}

// Only words that join numbers stand between two numbers of one label:
// "06821 9702 0 oder 26086".
bool OnlyJoiners(const std::string& t, std::size_t from, std::size_t to) {
  static const char* const kJoiners[] = {"oder", "od.", "bzw.", "und", "u.", "sowie", "or", "and",
                                         "/", ",", "&", ";", "-", "\xe2\x80\x93"};
  // An empty stretch has no words and so counts as only joiners.
  const std::vector<Range> words = Words(t, Range{from, to});
  for (const Range& w : words) {
    const std::string f = Fold(std::string_view(t.data() + w.begin, w.Size()));
    bool joiner = false;
    for (const char* j : kJoiners)
      if (f == j) joiner = true;
    if (!joiner) return false;
  }
  return true;
}

// Where the first word that rules numbers out starts, or the segment's end.
std::size_t FirstNoPhoneWord(const std::string& t, Range segment) {
  for (const Range& w : Words(t, segment))
    if (IsNoPhoneWord(Fold(std::string_view(t.data() + w.begin, w.Size())))) return w.begin;
  return segment.end;
}

bool StartsNumber(const std::string& t, std::size_t i, std::size_t begin, std::size_t end) {
  const char c = t[i];
  if (c == '+') {
    const std::size_t d = i + 1 < end && t[i + 1] == '+' ? i + 2 : i + 1;
    if (!(d < end && IsAsciiDigit(t[d]))) return false;
  } else if (c == '(') {
    if (!(i + 1 < end && (IsAsciiDigit(t[i + 1]) || t[i + 1] == '+'))) return false;
  } else if (!IsAsciiDigit(c)) {
    return false;
  }
  if (i == begin) return true;
  const char p = t[i - 1];
  // Inside a word or a longer number, or after a minus ("Durchwahl -14",
  // "D-12345"): no start.
  return !(IsLetterByte(p) || IsAsciiDigit(p) || p == '-' || p == '+' || p == '(' || p == '/' ||
           p == '.' || p == '#' || p == '@');
}

}  // namespace

const PhoneLabel* LoneLabel(const std::string& t, Range segment) {
  const Range r = Trim(t, segment, ":");
  if (r.Empty() || r.Size() > 30) return nullptr;
  std::string f = Fold(std::string_view(t.data() + r.begin, r.Size()));
  const PhoneLabel* label = PhoneLabelAtEnd(f);
  // The label must cover the whole folded text; anything over 30 bytes is ruled out at once.
  return label && label->text.size() == f.size() ? label : nullptr;
}

void FindPhones(const std::string& t, Range segment, const PhoneKind* pending,
                std::vector<FoundPhone>& out) {
  // Numbers after the first ruling-out word are never looked at; those before it are kept.
  const std::size_t noPhonesFrom = FirstNoPhoneWord(t, segment);
  if (noPhonesFrom < segment.end) segment.end = noPhonesFrom;
  std::size_t previousEnd = segment.begin;
  bool havePrevious = false;
  PhoneKind previousKind = PhoneKind::Telephone;
  std::size_t i = segment.begin;
  while (i < segment.end) {
    if (!StartsNumber(t, i, segment.begin, segment.end)) {
      ++i;
      continue;
    }
    const std::size_t end = NumberEnd(t, i, segment.end);
    if (end <= i) {
      ++i;
      continue;
    }
    const Range number{i, end};
    const std::size_t digits = DigitsOf(t, number).size();
    // For the first number the label is looked for in all the text from the segment's start. Later
    // numbers look only after the last taken number, so a rejected number can lie inside that
    // stretch.
    const PhoneLabel* label = LabelBefore(t, previousEnd, i);
    const bool joined = !label && havePrevious && OnlyJoiners(t, previousEnd, i);
    // A pending kind applies only to the first number, and only when Trim leaves nothing of the
    // text before it.
    const bool lonePending =
        !label && !havePrevious && pending && Trim(t, Range{segment.begin, i}).Empty();
    bool take = false;
    PhoneKind kind = PhoneKind::Telephone;
    // A labelled number takes 5 to 20 digits, a joined one 4 to 20 with the previous kind, and an
    // unlabelled one 6 to 16 digits starting with 0 or + (after an opening bracket) and no dot.
    // Example: in "Tel. 06821 9702 0 oder 26086", "06821 9702 0" gets the label's kind and "26086"
    // is joined to it.
    if (label || lonePending) {
      take = digits >= 5 && digits <= 20;
      kind = label ? label->kind : *pending;
    } else if (joined) {
      take = digits >= 4 && digits <= 20;
      kind = previousKind;
    } else {
      const char c = t[i] == '(' ? t[i + 1] : t[i];
      take = (c == '0' || c == '+') && digits >= 6 && digits <= 16 && !LooksLikeDateOrTime(t, number);
      kind = IsGermanMobile(t, number) ? PhoneKind::Mobile : PhoneKind::Telephone;
    }
    if (take) {
      out.push_back(FoundPhone{kind, number});
      havePrevious = true;
      previousKind = kind;
      previousEnd = end;
    }
    // Scanning goes on after the measured number whether or not it was taken.
    i = end;
  }
}

}  // namespace vc::textaddr

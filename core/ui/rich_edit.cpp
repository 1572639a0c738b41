#include "core/ui/rich_edit.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/base/strings.h"
#include "core/base/virtual_keys.h"
#include "core/ui/form.h"

namespace vc::ui {

OleCustomRichEdit::OleCustomRichEdit(Component* owner, std::string name, std::string className)
    : Control(owner, std::move(className), std::move(name)) {
  AddAncestor("TCustomRichEdit");
  AddAncestor("TOLECustomRichEdit");
  SetTabStop(true);
  SetColor(clWindow);
}

void OleCustomRichEdit::SetText(const std::string& text) {
  SetCaption(text);
  SetSelection(0, 0);
}

void OleCustomRichEdit::SetSelection(int start, int length) {
  const int size = int(Text().size());
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
}

std::string OleCustomRichEdit::SelText() const {
  return Text().substr(std::size_t(selStart_), std::size_t(selLength_));
}

void OleCustomRichEdit::SetAllowObjects(bool on) {
  if (allowObjects_ == on) return;
  allowObjects_ = on;
  Recreate();
}

void OleCustomRichEdit::SetOLEDragDrop(bool on) {
  if (oleDragDrop_ == on) return;
  oleDragDrop_ = on;
  Recreate();
}

void OleCustomRichEdit::Recreate() {
  ++recreations_;
  Changed();
}

namespace {

// The prefixes the rich-edit control's address detection knows.
const char* const kLinkPrefixes[] = {"http:", "https:", "ftp:",  "file:", "mailto:", "news:",
                                     "nntp:", "telnet:", "gopher:", "wais:", "prospero:", "www."};

constexpr std::string_view kSentenceEnds = ".,;:!?)\"'";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of the address prefix the text starts with at `at`; 0 for none.
std::size_t LinkPrefixAt(const std::string& text, std::size_t at) {
  for (const char* prefix : kLinkPrefixes) {
    const std::string p(prefix);
    if (EqualsNoCase(text.substr(at, p.size()), p)) return p.size();
  }
  return 0;
}

}  // namespace

std::vector<TextLink> DetectTextLinks(const std::string& text) {
  std::vector<TextLink> links;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (const std::size_t prefix = LinkPrefixAt(text, i)) {
      // A prefix alone is no link; punctuation that ends a sentence is no
      // part of one.
      std::size_t last = end;
      while (last > i + prefix && kSentenceEnds.find(text[last - 1]) != std::string_view::npos)
        --last;
      if (last > i + prefix) links.push_back({int(i), int(last)});
    }
    i = end;
  }
  return links;
}

RichEditWithLinks::RichEditWithLinks(Component* owner, std::string name)
    : OleCustomRichEdit(owner, std::move(name), "TRichEditWithLinks") {}

bool RichEditWithLinks::LinkReleased(int cpMin, int cpMax, const std::string& linkText,
                                     const std::string& selectedText) {
  if (!OnHyperlinkClicked || !selectedText.empty()) return false;
  RunControlHandler(*this, [&] { OnHyperlinkClicked(*this, cpMin, cpMax, linkText); });
  return true;
}

bool RichEditWithLinks::LinkReleased(int cpMin, int cpMax) {
  const int size = int(Text().size());
  cpMin = std::clamp(cpMin, 0, size);
  cpMax = std::clamp(cpMax, cpMin, size);
  return LinkReleased(cpMin, cpMax, Text().substr(std::size_t(cpMin), std::size_t(cpMax - cpMin)),
                      SelText());
}

TextLink RichEditWithLinks::LinkAt(int charIndex) const {
  for (const TextLink& link : DetectTextLinks(Text()))
    if (charIndex >= link.cpMin && charIndex < link.cpMax) return link;
  return {-1, -1};
}

bool RichEditWithLinks::ClickAt(int charIndex) {
  const TextLink link = LinkAt(charIndex);
  if (link.cpMin < 0) return false;
  return LinkReleased(link.cpMin, link.cpMax);
}

bool RichEditWithLinks::IsBlockKey(int key) {
  return key == vk::Prior || key == vk::Next || key == vk::End;
}

void RichEditWithLinks::BlockKeyHandled(int key) {
  if (OnBlockKeyDown) RunControlHandler(*this, [&] { OnBlockKeyDown(*this, key); });
}

TextLink RichEditWithLinks::LinkAtSelection(const std::string& text, int selStart, int selEnd) {
  if (selEnd < selStart) std::swap(selStart, selEnd);
  for (const TextLink& link : DetectTextLinks(text))
    if (link.cpMin <= selStart && selEnd <= link.cpMax) return link;
  return {-1, -1};
}

bool RichEditWithLinks::FollowLinkAtSelection(const std::string& text, int selStart, int selEnd) {
  const TextLink link = LinkAtSelection(text, selStart, selEnd);
  if (link.cpMin < 0 || !OnHyperlinkClicked) return false;
  const std::string linkText =
      text.substr(std::size_t(link.cpMin), std::size_t(link.cpMax - link.cpMin));
  RunControlHandler(*this, [&] { OnHyperlinkClicked(*this, link.cpMin, link.cpMax, linkText); });
  return true;
}

bool RichEditWithLinks::KeyDown(int key, ShiftState shift) {
  if (key == vk::Return && !shift.ctrl && !shift.alt && !realControl_)
    return FollowLinkAtSelection(Text(), SelStart(), SelStart() + SelLength());
  if (!IsBlockKey(key) || realControl_) return false;
  BlockKeyHandled(key);
  return true;
}

}  // namespace vc::ui

#pragma once
// The rich-text panes: a rich-edit control with embedded-object support
// (TOLECustomRichEdit) and, on top of it, one that reports clicks on the
// links the control detects in its text (TRichEditWithLinks). The model
// holds the text, the selection and every decision; on Windows the real
// rich-edit control detects the links and forwards its notifications here,
// natively LinkAt finds them in the text.
#include <functional>
#include <string>
#include <vector>

#include "core/ui/control.h"

namespace vc::ui {

enum class ScrollStyle { None, Horizontal, Vertical, Both };

class OleCustomRichEdit : public Control {
 public:
  OleCustomRichEdit(Component* owner, std::string name, std::string className);

  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& text);
  // Clearing closes every embedded object first (on Windows).
  void Clear() { SetText(std::string()); }

  // The selection in characters; an empty one is a caret.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelection(int start, int length);
  std::string SelText() const;

  bool ReadOnly = false;
  bool WantTabs = false;
  ScrollStyle ScrollBars = ScrollStyle::None;
  bool Border = true;
  int MinHeight = 0;

  // Changing either needs a new window: the window system builds one.
  bool AllowObjects() const { return allowObjects_; }
  void SetAllowObjects(bool on);
  bool OLEDragDrop() const { return oleDragDrop_; }
  void SetOLEDragDrop(bool on);
  // How often a change of those two asked for a new window.
  int WindowRecreations() const { return recreations_; }

 private:
  void Recreate();

  int selStart_ = 0;
  int selLength_ = 0;
  bool allowObjects_ = false;
  bool oleDragDrop_ = true;
  int recreations_ = 0;
};

// A link found in a pane's text: [cpMin, cpMax) in characters.
struct TextLink {
  int cpMin = 0;
  int cpMax = 0;
  bool operator==(const TextLink& o) const { return cpMin == o.cpMin && cpMax == o.cpMax; }
};

// The links a pane shows in text: every word (a run without blanks, tabs
// or line ends) that starts with an address prefix the rich-edit control
// knows ("http:", "https:", "ftp:", "file:", "mailto:", "news:", "www." …),
// without trailing punctuation that ends a sentence.
std::vector<TextLink> DetectTextLinks(const std::string& text);

class RichEditWithLinks : public OleCustomRichEdit {
 public:
  RichEditWithLinks(Component* owner, std::string name);

  // A detected link was clicked while no text was selected.
  std::function<void(RichEditWithLinks& sender, int cpMin, int cpMax, const std::string& text)>
      OnHyperlinkClicked;
  // After the control handled Page Up, Page Down or End.
  std::function<void(RichEditWithLinks& sender, int key)> OnBlockKeyDown;

  // The control's link notification for a left-button release on the link
  // [cpMin, cpMax), with the range's text and the selected text as the
  // control holds them: raises OnHyperlinkClicked when nothing is selected;
  // false when nothing was raised.
  bool LinkReleased(int cpMin, int cpMax, const std::string& linkText,
                    const std::string& selectedText);
  // The same with the text and the selection of the model.
  bool LinkReleased(int cpMin, int cpMax);
  // The link under a character, natively; {-1, -1} when none.
  TextLink LinkAt(int charIndex) const;
  // A left click released on a character: a link there is reported as the
  // control reports it.
  bool ClickAt(int charIndex);

  // Enter on a link of text (the pane's text as the control counts its
  // characters): the link that holds the caret, the caret just behind it
  // included, or the whole selection [selStart, selEnd) raises
  // OnHyperlinkClicked as a click on it does. False when no link is there
  // (the key then goes on as before).
  bool FollowLinkAtSelection(const std::string& text, int selStart, int selEnd);
  // The link so found; {-1, -1} when none.
  static TextLink LinkAtSelection(const std::string& text, int selStart, int selEnd);

  // Attempts to change protected text are always allowed.
  static bool AllowProtectedChange() { return true; }
  // Tab moves the focus on unless Ctrl is held or the pane wants tabs.
  bool TakesTab(ShiftState shift) const { return WantTabs || shift.ctrl; }

  // Tab goes on (the form moves the focus unless the pane takes it). Page
  // Up, Page Down and End raise OnBlockKeyDown after the control handled
  // them: natively at once, the key then used up; with a real control the
  // keys go on to it and its window calls BlockKeyHandled afterwards.
  // Enter (without Ctrl or Alt) follows the link at the selection
  // (FollowLinkAtSelection): natively with the model's text and selection,
  // with a real control its window asks with the control's.
  bool KeyDown(int key, ShiftState shift) override;
  static bool IsBlockKey(int key);
  void BlockKeyHandled(int key);
  bool RealControl() const { return realControl_; }
  void SetRealControl(bool on) { realControl_ = on; }
  bool CanFocus() const override { return Visible() && Enabled(); }

 private:
  bool realControl_ = false;
};

}  // namespace vc::ui

// The rich-text pane's window under Wine: text marked protected stays
// changeable. The control asks its parent before it changes such text
// (EN_PROTECTED, once asked for in its event mask) and the pane answers
// yes, so typing into it goes through.
#include "shell/win32/win32_api.h"

#include <commctrl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/ui/form.h"
#include "core/ui/rich_edit.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

class PaneForm : public ui::Form {
 public:
  explicit PaneForm(ui::Component* owner) : Form(owner, "TPaneForm", "PaneForm") {
    SetCaption("Prüfung Schutz");
    SetBounds(40, 40, 400, 200);
    Pane = new ui::RichEditWithLinks(this, "RTOP");
    Pane->SetAlign(ui::Align::Client);
    Pane->SetText("Kunde: Muster");
    Pane->SetParent(this);
  }
  ui::RichEditWithLinks* Pane;  // owned by the form
};

// What the form answered to each EN_PROTECTED of the pane.
struct ProtectedAnswers {
  std::vector<LRESULT> answers;
};

LRESULT CALLBACK RecordProtected(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
  const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == EN_PROTECTED)
    reinterpret_cast<ProtectedAnswers*>(data)->answers.push_back(result);
  return result;
}

TEST(rich_edit_window, protected_text_stays_changeable) {
  test::ModuleResources resources;
  win::Win32WindowSystem windows(resources.Get());
  ui::ScopedWindowSystem current(windows);
  auto form = ui::Form::Create<PaneForm>(nullptr);
  form->SetVisible(true);
  windows.ProcessMessages();
  HWND window = windows.HandleOf(*form);
  HWND pane = windows.HandleOf(*form->Pane);
  ASSERT_TRUE(window && pane);
  EXPECT_TRUE(::SendMessageA(pane, EM_GETEVENTMASK, 0, 0) & ENM_PROTECTED);

  // The whole text protected, as a host's template may mark it.
  ::SendMessageA(pane, EM_SETSEL, 0, -1);
  CHARFORMAT2A format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_PROTECTED;
  format.dwEffects = CFE_PROTECTED;
  ::SendMessageA(pane, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  CHARFORMAT2A read{};
  read.cbSize = sizeof read;
  ::SendMessageA(pane, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&read));
  ASSERT_TRUE(read.dwEffects & CFE_PROTECTED);

  ProtectedAnswers seen;
  ASSERT_TRUE(::SetWindowSubclass(window, &RecordProtected, 1, reinterpret_cast<DWORD_PTR>(&seen)));
  ::SendMessageA(pane, EM_SETSEL, 7, 7);
  ::SendMessageA(pane, WM_CHAR, 'X', 1);
  ::SendMessageA(pane, EM_SETSEL, 0, 5);
  ::SendMessageA(pane, WM_CHAR, 'Y', 1);  // typed over a protected selection
  windows.ProcessMessages();
  ::RemoveWindowSubclass(window, &RecordProtected, 1);

  EXPECT_EQ(test::WindowDriver::TextOf(pane), "Y: XMuster");
  // Every question the control asked was answered yes (0).
  for (LRESULT answer : seen.answers) EXPECT_EQ(answer, 0);
  if (seen.answers.empty()) std::printf("note: the control asked nothing before changing protected text\n");
}

}  // namespace
}  // namespace vc

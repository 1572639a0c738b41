// Page controls: a system tab control with one tab per sheet; each sheet is
// a child window over the tab control's display area, shown only while it
// is the active page. A click on a tab goes back through SetActivePage.
#include "shell/win32/win32_api.h"
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/form.h"
#include "core/ui/page_control.h"
#include "shell/win32/control_kinds.h"
#include "shell/win32/gdi_helpers.h"
#include "shell/win32/win32_window_system.h"

namespace vc::win {

namespace {

class PageControlWindow : public ControlWindow {
 public:
  PageControlWindow(Win32WindowSystem& system, ui::PageControl& pages)
      : ControlWindow(system, pages), pages_(&pages) {}

  bool OnNotify(const NMHDR& header, LRESULT& result) override {
    if (header.code != TCN_SELCHANGE) return false;
    const int index = int(::SendMessageA(Handle(), TCM_GETCURSEL, 0, 0));
    const auto& sheets = pages_->Sheets();
    if (index >= 0 && index < int(sheets.size())) {
      auto choose = [&] { pages_->SetActivePage(sheets[std::size_t(index)]); };
      if (ui::Form* form = pages_->ParentForm())
        form->RunHandler(choose);
      else
        choose();
    }
    result = 0;
    return true;
  }

  // One tab per sheet, captioned as the sheet.
  void UpdateTabs() {
    if (!Handle()) return;
    std::vector<std::string> captions;
    for (const ui::TabSheet* sheet : pages_->Sheets()) captions.push_back(sheet->Caption());
    if (captions != shownTabs_) {
      ::SendMessageA(Handle(), TCM_DELETEALLITEMS, 0, 0);
      for (std::size_t i = 0; i < captions.size(); ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(captions[i].c_str());
        ::SendMessageA(Handle(), TCM_INSERTITEMA, WPARAM(i), reinterpret_cast<LPARAM>(&item));
      }
      shownTabs_ = captions;
    }
    const int active = pages_->ActivePageIndex();
    if (int(::SendMessageA(Handle(), TCM_GETCURSEL, 0, 0)) != active)
      ::SendMessageA(Handle(), TCM_SETCURSEL, WPARAM(active), 0);
  }

 protected:
  const char* WindowClass() const override { return WC_TABCONTROLA; }
  DWORD Style() const override {
    return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (pages_->TabStop() ? WS_TABSTOP : 0u);
  }
  bool ShowsCaption() const override { return false; }

  void SyncContent() override {
    UpdateTabs();
    // The page about to show gets its controls' windows first, if they
    // waited for it, so that it never paints without them.
    if (const ui::TabSheet* active = pages_->ActivePage()) System().BuildDeferredChildren(*active);
    for (const ui::TabSheet* sheet : pages_->Sheets())
      if (ControlWindow* window = System().WindowOf(*sheet)) window->RefreshVisibility();
  }

 private:
  ui::PageControl* pages_;  // not owned
  std::vector<std::string> shownTabs_;
};

class TabSheetWindow : public ControlWindow {
 public:
  TabSheetWindow(Win32WindowSystem& system, ui::TabSheet& sheet)
      : ControlWindow(system, sheet), sheet_(&sheet) {}

  bool ShouldShow() const override {
    return sheet_->Visible() && sheet_->Pages().ActivePage() == sheet_;
  }

 protected:
  const char* WindowClass() const override { return kContainerClass; }
  DWORD Style() const override { return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }
  DWORD ExStyle() const override { return WS_EX_CONTROLPARENT; }

  void SyncContent() override {
    if (auto* pages = dynamic_cast<PageControlWindow*>(System().WindowOf(sheet_->Pages())))
      pages->UpdateTabs();
  }

 private:
  ui::TabSheet* sheet_;  // not owned
};

}  // namespace

ui::Rect Win32WindowSystem::PageDisplayArea(const ui::PageControl& pages) {
  // The system's tab control knows where its pages go: a hidden one with
  // the control's font and one tab is asked, once per font and size. It is
  // a child of the message-only window: a top-level probe would cost the
  // display server a window of its own on every call, for a question that
  // needs none.
  HFONT font = FontFor(pages.GetFont());
  const auto key = std::make_tuple(font, pages.Width(), pages.Height());
  auto known = pageAreas_.find(key);
  if (known != pageAreas_.end()) return known->second;
  RECT area{0, 0, pages.Width(), pages.Height()};
  unique_hwnd probe(::CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD, 0, 0, pages.Width(),
                                      pages.Height(), HWND_MESSAGE, nullptr, nullptr, nullptr));
  if (!probe) return WindowSystem::PageDisplayArea(pages);
  ::SendMessageA(probe.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>("Wg");
  ::SendMessageA(probe.get(), TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  ::SendMessageA(probe.get(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  const ui::Rect measured{area.left, area.top, std::max(0L, area.right - area.left),
                          std::max(0L, area.bottom - area.top)};
  pageAreas_[key] = measured;
  return measured;
}

std::unique_ptr<ControlWindow> MakePageControlWindow(Win32WindowSystem& system,
                                                     ui::PageControl& pages) {
  return std::make_unique<PageControlWindow>(system, pages);
}

std::unique_ptr<ControlWindow> MakeTabSheetWindow(Win32WindowSystem& system, ui::TabSheet& sheet) {
  return std::make_unique<TabSheetWindow>(system, sheet);
}

}  // namespace vc::win

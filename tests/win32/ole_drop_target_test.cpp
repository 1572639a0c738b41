// The drop target: what the system's drag-and-drop calls give the
// framework's handler, with a fake data object, and a real OLE drag from a
// second thread onto a form's window.
#include "shell/win32/ole_drop_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/ui/window_system.h"
#include "shell/win32/ole_drop_data.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/fake_data_object.h"
#include "tests/win32/probe_form.h"
#include "tests/win32/window_driver.h"

namespace vc {
namespace {

using test::FakeDataObject;

// Remembers what a drop carried; optionally asks for the files the way the
// vCard window does.
class RecordingTarget : public ui::DropTarget {
 public:
  void Drop(ui::DropData& data) override {
    ++drops;
    formats = data.Formats();
    if (data.QueryGetData(ui::kClipboardFormatHDrop)) files = data.DroppedFiles();
  }
  int drops = 0;
  std::vector<std::uint32_t> formats;
  std::vector<std::string> files;
};

class OleDropTargetTest : public ::testing::Test {
 protected:
  void SetUp() override { ::OleInitialize(nullptr); }
  void TearDown() override { ::OleUninitialize(); }
};

TEST_F(OleDropTargetTest, any_drag_shows_copy_and_a_drop_hands_over_the_files) {
  const std::string longName = "C:\\" + std::string(300, 'x') + ".vcf";
  FakeDataObject data({CF_TEXT, CF_UNICODETEXT, CF_HDROP},
                      {"C:\\Karten\\Müller.vcf", "C:\\Karten\\zwei.vcf", longName});
  RecordingTarget recorder;
  win::OleDropTarget target(recorder);
  DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_LINK;
  EXPECT_EQ(target.DragEnter(&data, MK_LBUTTON, POINTL{5, 5}, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
  effect = DROPEFFECT_NONE;
  EXPECT_EQ(target.DragOver(MK_LBUTTON, POINTL{6, 6}, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
  EXPECT_EQ(target.DragLeave(), S_OK);

  effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  EXPECT_EQ(target.Drop(nullptr, 0, POINTL{}, &effect), S_OK);
  EXPECT_EQ(recorder.drops, 0);
  EXPECT_EQ(target.Drop(&data, 0, POINTL{}, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY)) << "a copy, so no source deletes the card";
  EXPECT_EQ(recorder.drops, 1);
  EXPECT_EQ(recorder.formats, (std::vector<std::uint32_t>{CF_TEXT, CF_UNICODETEXT, CF_HDROP}));
  ASSERT_EQ(recorder.files.size(), 3u);
  EXPECT_EQ(recorder.files[0], "C:\\Karten\\Müller.vcf");
  EXPECT_EQ(recorder.files[1], "C:\\Karten\\zwei.vcf");
  EXPECT_EQ(recorder.files[2], longName.substr(0, MAX_PATH - 1)) << "a 260-character buffer";
  EXPECT_EQ(data.released, 1);
}

TEST_F(OleDropTargetTest, refused_data_is_an_error_of_the_drop_data_but_never_of_the_drop) {
  FakeDataObject data({CF_HDROP}, {"C:\\a.vcf"});
  data.refuseGetData = E_OUTOFMEMORY;
  win::OleDropData dropped(data);
  EXPECT_TRUE(dropped.QueryGetData(CF_HDROP));
  EXPECT_FALSE(dropped.QueryGetData(CF_TEXT));
  EXPECT_THROW(dropped.DroppedFiles(), Error);

  RecordingTarget recorder;  // asks for the files, so the error reaches it
  win::OleDropTarget target(recorder);
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(target.Drop(&data, 0, POINTL{}, &effect), S_OK);
  EXPECT_EQ(recorder.drops, 1);
  EXPECT_TRUE(recorder.files.empty());
}

// Drops after two looks at the mouse, as a quick drag would.
class QuickDropSource : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
      *object = static_cast<IDropSource*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return ++looks >= 2 ? DRAGDROP_S_DROP : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
  int looks = 0;
};

TEST_F(OleDropTargetTest, a_real_drag_from_another_thread_reaches_the_form_window) {
  win::Win32WindowSystem windows;
  ui::ScopedWindowSystem current(windows);
  RecordingTarget recorder;
  auto form = ui::Form::Create<test::ProbeForm>(nullptr, "Prüfung Ablegen");
  windows.RegisterDropTarget(*form, recorder);
  EXPECT_TRUE(windows.DropTargetRegistered(*form));

  HRESULT dragResult = E_FAIL;
  DWORD effect = DROPEFFECT_NONE;
  {
    test::WindowDriver driver([&](test::WindowDriver& d) {
      HWND shown = d.WaitForWindow("Prüfung Ablegen");
      if (!shown) return;
      ::OleInitialize(nullptr);
      RECT r{};
      ::GetWindowRect(shown, &r);
      ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      FakeDataObject data({CF_UNICODETEXT, CF_HDROP}, {"C:\\Karten\\Möller.vcf"});
      data.countReleases = false;
      QuickDropSource source;
      dragResult = ::DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
      ::OleUninitialize();
      ::PostMessageA(shown, test::kEndProbeMessage, 0, 0);
      d.WaitUntilHidden(shown);
    });
    form->ShowModal();
    EXPECT_FALSE(driver.NetFired());
  }
  EXPECT_EQ(dragResult, DRAGDROP_S_DROP);
  // The source allowed a move but learns of a copy: it keeps its file.
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
  ASSERT_EQ(recorder.drops, 1);
  EXPECT_EQ(recorder.files, std::vector<std::string>{"C:\\Karten\\Möller.vcf"});

  windows.RevokeDropTarget(*form);
  EXPECT_FALSE(windows.DropTargetRegistered(*form));
}

}  // namespace
}  // namespace vc

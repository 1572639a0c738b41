// The panes' OLE callback: new objects get a working compound file on
// global memory, drags are refused while drag and drop is off, and the pane
// hears when an object shown in place starts and ends.
#include "shell/win32/rich_edit_ole_callback.h"

#include <gtest/gtest.h>

#include <vector>

namespace vc {
namespace {

TEST(RichEditOleCallback, gives_storage_in_memory_and_refuses_drags_when_off) {
  auto* callback = new win::RichEditOleCallback(false);
  IStorage* storage = nullptr;
  ASSERT_EQ(callback->GetNewStorage(&storage), S_OK);
  ASSERT_NE(storage, nullptr);
  IStream* stream = nullptr;
  EXPECT_EQ(storage->CreateStream(L"Objekt", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                  &stream),
            S_OK);
  if (stream) stream->Release();
  storage->Release();

  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(callback->GetDragDropEffect(TRUE, 0, &effect), S_OK);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
  callback->SetDragDrop(true);
  effect = DROPEFFECT_COPY;
  callback->GetDragDropEffect(TRUE, 0, &effect);
  EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));

  std::vector<bool> activations;
  callback->OnObjectActive = [&](bool active) { activations.push_back(active); };
  EXPECT_EQ(callback->ShowContainerUI(FALSE), S_OK);  // the object takes over
  EXPECT_EQ(callback->ShowContainerUI(TRUE), S_OK);
  EXPECT_EQ(activations, (std::vector<bool>{true, false}));

  void* same = nullptr;
  EXPECT_EQ(callback->QueryInterface(IID_IRichEditOleCallback, &same), S_OK);
  EXPECT_EQ(same, static_cast<IRichEditOleCallback*>(callback));
  EXPECT_EQ(callback->Release(), 1u);
  EXPECT_EQ(callback->Release(), 0u);
}

}  // namespace
}  // namespace vc

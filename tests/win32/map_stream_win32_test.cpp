// The map stream on the real file-mapping API: what only Windows can show.
// Opening by name, the not-found text and the capacity run in the portable
// tests, which use this same API in this tree.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "core/base/error.h"
#include "core/host/map_stream.h"
#include "shell/win32/unique_any.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

std::string UniqueMapName() { return test::UniqueMapName("vcardmod-win32-test"); }

// The real API, noting the view the stream maps and the order of the calls.
class RecordingApi : public MappingApi {
 public:
  void* view = nullptr;
  std::string calls;

  void SetLastError(std::uint32_t code) override { real_.SetLastError(code); }
  std::uint32_t GetLastError() override { return real_.GetLastError(); }
  void* OpenFileMapping(std::uint32_t access, const std::string& name) override {
    return real_.OpenFileMapping(access, name);
  }
  void* MapViewOfFile(void* mapping, std::size_t& viewSize) override {
    return view = real_.MapViewOfFile(mapping, viewSize);
  }
  bool FlushViewOfFile(void* v) override {
    calls += "flush ";
    return real_.FlushViewOfFile(v);
  }
  bool UnmapViewOfFile(void* v) override {
    calls += "unmap ";
    return real_.UnmapViewOfFile(v);
  }
  bool CloseHandle(void* handle) override {
    calls += "close ";
    return real_.CloseHandle(handle);
  }

 private:
  MappingApi& real_ = DefaultMappingApi();
};

DWORD StateOf(const void* address) {
  MEMORY_BASIC_INFORMATION info{};
  if (::VirtualQuery(address, &info, sizeof info) != sizeof info) return 0;
  return info.State;
}

// After the stream is gone and the host has let go as well, no handle may
// keep the mapping alive: opening it by name must fail.
bool MappingStillExists(const std::string& name) {
  return bool(win::unique_handle(::OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str())));
}

TEST(map_stream_win32, close_leaves_the_data_with_the_host_and_releases_view_and_handle) {
  for (bool explicitClose : {true, false}) {
    SCOPED_TRACE(explicitClose ? "Close" : "destructor");
    std::optional<HostMapping> host(std::in_place, UniqueMapName(), 1000000);
    const std::string name = host->Name();
    RecordingApi api;
    {
      MemoryMappedFileStream stream(name, MemoryMappedFileStream::kReadWrite, 1000000, api);
      ASSERT_EQ(StateOf(api.view), DWORD(MEM_COMMIT));
      stream.Seek(-5, 2);
      stream.Write("WRITE", 5);
      if (explicitClose) {
        EXPECT_NO_THROW(stream.Close());
      }
    }
    EXPECT_EQ(api.calls, "flush unmap close ");
    EXPECT_EQ(StateOf(api.view), DWORD(MEM_FREE));
    EXPECT_EQ(std::string(host->Data() + 999995, 5), "WRITE");
    host.reset();
    EXPECT_FALSE(MappingStillExists(name));
  }
}

// Windows reports the view in whole pages: the check cannot tell a mapping
// of 999,425 bytes from one of 1,000,000. The last page is mapped in full,
// so reading up to 1,000,000 stays inside the view.
TEST(map_stream_win32, the_size_check_sees_whole_pages) {
  HostMapping small(UniqueMapName(), 999424);
  test::ExpectError<EFOpenError>(
      [&] {
        MemoryMappedFileStream stream(small.Name(), MemoryMappedFileStream::kReadWrite, 1000000);
      },
      "File mapping object " + small.Name() + " is smaller than 1000000 bytes\r\nSize 999424");

  HostMapping lastPage(UniqueMapName(), 999425);
  MemoryMappedFileStream stream(lastPage.Name(), MemoryMappedFileStream::kReadWrite, 1000000);
  std::string copy(1000000, '\1');
  EXPECT_EQ(stream.Read(&copy[0], 1000000), 1000000);
  EXPECT_EQ(copy, std::string(1000000, '\0'));
}

}  // namespace
}  // namespace vc

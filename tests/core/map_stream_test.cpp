// The map stream against the system's named mappings (POSIX shared memory
// natively, the real file-mapping API under Wine) and against a fake API
// where a system call has to fail.
#include "core/host/map_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_host.h"

namespace vc {
namespace {

using test::ExpectError;

// Test processes run side by side: every mapping gets a name of its own.
std::string UniqueMapName() { return test::UniqueMapName("vcardmod-test"); }

std::string CannotChangeSize(const std::string& name) {
  return "Cannot change size of an open mapping object " + name;
}

// --- against the system ---------------------------------------------------

TEST(map_stream, opens_the_host_mapping_by_name_and_shares_its_bytes) {
  HostMapping host(UniqueMapName(), 8192);
  std::memcpy(host.Data(), "Kunde", 5);

  MemoryMappedFileStream stream(host.Name(), MemoryMappedFileStream::kReadWrite, 8192);
  EXPECT_EQ(stream.Size(), 8192);
  EXPECT_EQ(stream.Position(), 0);
  char text[5] = {};
  EXPECT_EQ(stream.Read(text, 5), 5);
  EXPECT_EQ(std::string(text, 5), "Kunde");
  EXPECT_EQ(stream.Position(), 5);

  // Nothing is buffered: the host sees a written byte at once.
  stream.Seek(0, 0);
  EXPECT_EQ(stream.Write("WRITE", 5), 5);
  EXPECT_EQ(std::string(host.Data(), 5), "WRITE");
  EXPECT_NO_THROW(stream.Close());
  EXPECT_EQ(std::string(host.Data(), 5), "WRITE");
}

TEST(map_stream, wrong_name_gives_file_not_found) {
  std::string name = UniqueMapName();
  ExpectError<EFOpenError>(
      [&] { MemoryMappedFileStream s(name, MemoryMappedFileStream::kReadWrite, 1000000); },
      "Error opening file mapping object " + name + "\r\nCode 2");
}

// The view is always mapped for writing, so a mapping opened for reading
// only cannot be mapped: the system's access-denied code.
TEST(map_stream, read_mode_cannot_map_the_view) {
  HostMapping host(UniqueMapName(), 4096);
  ExpectError<EFOpenError>(
      [&] { MemoryMappedFileStream s(host.Name(), MemoryMappedFileStream::kRead, 4096); },
      "Error mapping file " + host.Name() + "\r\nCode 5");
}

// Capacity and size are the size given to the stream, not the mapping's:
// the exchange map exactly, and a stream smaller than its mapping.
TEST(map_stream, a_write_may_end_exactly_at_the_capacity_but_not_past_it) {
  struct Case {
    std::size_t mappingSize;
    std::int32_t streamSize;
  };
  for (Case c : {Case{1000000, 1000000}, Case{8192, 100}}) {
    SCOPED_TRACE(c.streamSize);
    HostMapping host(UniqueMapName(), c.mappingSize);
    MemoryMappedFileStream stream(host.Name(), MemoryMappedFileStream::kReadWrite, c.streamSize);
    EXPECT_EQ(stream.Size(), c.streamSize);
    EXPECT_EQ(stream.Capacity(), c.streamSize);
    EXPECT_EQ(stream.Seek(0, 2), c.streamSize);

    std::vector<char> bytes(std::size_t(c.streamSize), 'x');
    stream.Seek(0, 0);
    EXPECT_EQ(stream.Write(bytes.data(), c.streamSize), c.streamSize);
    EXPECT_EQ(stream.Position(), c.streamSize);
    EXPECT_EQ(stream.Size(), c.streamSize);
    EXPECT_EQ(host.Data()[c.streamSize - 1], 'x');

    stream.Seek(-1, 2);
    ExpectError<EFOpenError>([&] { stream.Write("yz", 2); }, CannotChangeSize(host.Name()));
    EXPECT_EQ(host.Data()[c.streamSize - 1], 'x');
    // The refusal closed the stream: nothing left to read or write.
    stream.Seek(0, 0);
    char byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), 0);
  }
}

// Page-sized, so that Windows' page-rounded view is no larger than asked.
TEST(map_stream, a_mapping_smaller_than_the_size_given_is_refused) {
  HostMapping host(UniqueMapName(), 4096);
  ExpectError<EFOpenError>(
      [&] { MemoryMappedFileStream s(host.Name(), MemoryMappedFileStream::kReadWrite, 4097); },
      "File mapping object " + host.Name() + " is smaller than 4097 bytes\r\nSize 4096");
}

// The host owns the name: a second exchange must never share its map.
TEST(map_stream, the_host_refuses_a_name_already_in_use) {
  HostMapping host(UniqueMapName(), 4096);
  ExpectError<Error>([&] { HostMapping second(host.Name(), 4096); },
                     "Error creating file mapping object " + host.Name() + "\r\nCode 183");
}

// Native shared memory names are one path component of plain characters;
// any name of the host must still reach its own mapping and no other.
TEST(map_stream, names_with_any_characters_reach_their_own_mapping) {
  const std::string base = UniqueMapName();
  HostMapping slash(base + "/Müller %41", 4096);
  HostMapping plain(base + "_Müller A", 4096);
  slash.Data()[0] = 's';
  plain.Data()[0] = 'p';
  for (HostMapping* host : {&slash, &plain}) {
    MemoryMappedFileStream stream(host->Name(), MemoryMappedFileStream::kReadWrite, 4096);
    char byte = 0;
    stream.Read(&byte, 1);
    EXPECT_EQ(byte, host->Data()[0]) << host->Name();
  }
}

// --- against a fake system ------------------------------------------------

class FakeMappingApi : public MappingApi {
 public:
  std::vector<unsigned char> memory = std::vector<unsigned char>(64);
  std::size_t reportedSize = 64;
  // Codes the next calls fail with (0: they succeed).
  std::uint32_t openError = 0, mapError = 0, flushError = 0, unmapError = 0, closeError = 0;
  // A failing open or map may still hand out a handle or view.
  bool failedOpenGivesHandle = false, failedMapGivesView = false, viewIsNull = false;

  std::uint32_t lastError = 0;
  std::uint32_t openedAccess = 0;
  std::string openedName;
  std::vector<std::string> calls;
  int liveHandles = 0, liveViews = 0;

  bool AllReleased() const { return liveHandles == 0 && liveViews == 0; }

  void SetLastError(std::uint32_t code) override { lastError = code; }
  std::uint32_t GetLastError() override { return lastError; }

  void* OpenFileMapping(std::uint32_t mapAccess, const std::string& name) override {
    calls.push_back("open");
    openedAccess = mapAccess;
    openedName = name;
    if (openError != 0) {
      lastError = openError;
      if (!failedOpenGivesHandle) return nullptr;
    }
    ++liveHandles;
    return &handle_;
  }

  void* MapViewOfFile(void* mapping, std::size_t& viewSize) override {
    calls.push_back("map");
    EXPECT_EQ(mapping, &handle_);
    viewSize = reportedSize;
    if (mapError != 0) {
      lastError = mapError;
      if (!failedMapGivesView) return nullptr;
    }
    if (viewIsNull) return nullptr;
    ++liveViews;
    return memory.data();
  }

  bool FlushViewOfFile(void* view) override {
    calls.push_back("flush");
    EXPECT_EQ(view, memory.data());
    return Result(flushError);
  }

  bool UnmapViewOfFile(void* view) override {
    calls.push_back("unmap");
    EXPECT_EQ(view, memory.data());
    --liveViews;
    return Result(unmapError);
  }

  bool CloseHandle(void* handle) override {
    calls.push_back("close");
    EXPECT_EQ(handle, &handle_);
    --liveHandles;
    return Result(closeError);
  }

 private:
  bool Result(std::uint32_t error) {
    if (error == 0) return true;
    lastError = error;
    return false;
  }
  int handle_ = 0;
};

using Calls = std::vector<std::string>;

TEST(map_stream, the_mode_chooses_the_map_access) {
  struct Case {
    std::uint16_t mode;
    std::uint32_t access;
  };
  // Read-and-write wins over write, write over read, as bits of the mode.
  for (Case c : {Case{0, 4}, Case{1, 2}, Case{2, 0xF001F}, Case{3, 0xF001F}, Case{4, 4},
                 Case{5, 2}}) {
    FakeMappingApi api;
    MemoryMappedFileStream stream("Map", c.mode, 64, api);
    EXPECT_EQ(api.openedAccess, c.access) << "mode " << c.mode;
    EXPECT_EQ(api.openedName, "Map");
  }
}

TEST(map_stream, create_mode_is_refused_before_anything_is_opened) {
  FakeMappingApi api;
  ExpectError<EFCreateError>(
      [&] { MemoryMappedFileStream s("Map", MemoryMappedFileStream::kCreate, 64, api); },
      "Use \"Create\" constructor with fmCreate mode");
  EXPECT_EQ(api.calls, Calls{});
}

// Success leaves the thread's last error alone; one left over from an
// earlier call must not fail the open.
TEST(map_stream, a_stale_last_error_does_not_fail_the_open) {
  FakeMappingApi api;
  api.lastError = 5;
  EXPECT_NO_THROW(MemoryMappedFileStream("Map", MemoryMappedFileStream::kReadWrite, 64, api));
  EXPECT_TRUE(api.AllReleased());
}

TEST(map_stream, a_failed_open_releases_what_was_opened) {
  struct Case {
    const char* what;
    void (*inject)(FakeMappingApi&);
    std::string text;
  };
  const Case cases[] = {
      {"no handle", [](FakeMappingApi& a) { a.openError = 2; },
       "Error opening file mapping object Map\r\nCode 2"},
      {"handle with a code", [](FakeMappingApi& a) { a.openError = 183, a.failedOpenGivesHandle = true; },
       "Error opening file mapping object Map\r\nCode 183"},
      {"no view", [](FakeMappingApi& a) { a.mapError = 8; }, "Error mapping file Map\r\nCode 8"},
      {"view with a code", [](FakeMappingApi& a) { a.mapError = 5, a.failedMapGivesView = true; },
       "Error mapping file Map\r\nCode 5"},
      {"null view without a code", [](FakeMappingApi& a) { a.viewIsNull = true; },
       "Error mapping file Map\r\nCode 0"},
      {"smaller view", [](FakeMappingApi& a) { a.reportedSize = 63; },
       "File mapping object Map is smaller than 64 bytes\r\nSize 63"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeMappingApi api;
    c.inject(api);
    ExpectError<EFOpenError>(
        [&] { MemoryMappedFileStream s("Map", MemoryMappedFileStream::kReadWrite, 64, api); },
        c.text);
    EXPECT_TRUE(api.AllReleased());
  }
}

TEST(map_stream, close_flushes_unmaps_and_closes_once) {
  FakeMappingApi api;
  MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
  stream.Close();
  stream.Close();
  EXPECT_EQ(api.calls, (Calls{"open", "map", "flush", "unmap", "close"}));
  EXPECT_EQ(stream.Size(), 0);
}

TEST(map_stream, close_reports_the_first_failure_and_still_releases_everything) {
  struct Case {
    std::uint32_t flush, unmap, close;
    std::string text;
  };
  const Case cases[] = {
      {33, 0, 0, "Error flushing\r\nCode 33"},
      {0, 487, 0, "Error unmapping view\r\nCode 487"},
      {0, 0, 6, "Error closing map Map\r\nCode 6"},
      {33, 487, 6, "Error flushing\r\nCode 33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeMappingApi api;
    MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
    api.flushError = c.flush, api.unmapError = c.unmap, api.closeError = c.close;
    ExpectError<EStreamError>([&] { stream.Close(); }, c.text);
    EXPECT_TRUE(api.AllReleased());
    EXPECT_NO_THROW(stream.Close());
  }
}

TEST(map_stream, the_destructor_closes_quietly_when_close_was_not_called) {
  FakeMappingApi api;
  api.flushError = 33;
  EXPECT_NO_THROW(MemoryMappedFileStream("Map", MemoryMappedFileStream::kReadWrite, 64, api));
  EXPECT_EQ(api.calls, (Calls{"open", "map", "flush", "unmap", "close"}));
  EXPECT_TRUE(api.AllReleased());
}

TEST(map_stream, set_size_zero_flushes_and_empties_the_stream) {
  FakeMappingApi api;
  MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
  stream.SetSize(0);
  EXPECT_EQ(api.calls, (Calls{"open", "map", "flush"}));
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Capacity(), 0);
  char byte = 0;
  EXPECT_EQ(stream.Read(&byte, 1), 0);
  ExpectError<EFOpenError>([&] { stream.Write("x", 1); }, CannotChangeSize("Map"));
  EXPECT_TRUE(api.AllReleased());
}

TEST(map_stream, set_size_takes_no_other_change_of_size) {
  struct Case {
    std::int32_t newSize;
    bool taken;
  };
  for (Case c : {Case{64, true}, Case{63, false}, Case{65, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.newSize);
    FakeMappingApi api;
    MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
    if (c.taken) {
      stream.SetSize(c.newSize);
      EXPECT_EQ(stream.Size(), c.newSize);
      EXPECT_FALSE(api.AllReleased());
    } else {
      ExpectError<EFOpenError>([&] { stream.SetSize(c.newSize); }, CannotChangeSize("Map"));
      EXPECT_TRUE(api.AllReleased());
    }
  }
}

TEST(map_stream, reading_stops_at_the_size_and_keeps_a_position_past_it) {
  FakeMappingApi api;
  for (std::size_t i = 0; i < api.memory.size(); ++i) api.memory[i] = static_cast<unsigned char>(i);
  MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
  unsigned char buffer[10] = {};

  stream.Seek(60, 0);
  EXPECT_EQ(stream.Read(buffer, 10), 4);
  EXPECT_EQ(buffer[3], 63);
  EXPECT_EQ(stream.Position(), 64);

  for (std::int32_t position : {64, 100, -1}) {
    stream.Seek(position, 0);
    EXPECT_EQ(stream.Read(buffer, 10), 0) << position;
    EXPECT_EQ(stream.Position(), position);
  }
  stream.Seek(0, 0);
  EXPECT_EQ(stream.Read(buffer, -1), 0);
  EXPECT_EQ(stream.Write(buffer, -1), 0);
  EXPECT_EQ(stream.Position(), 0);
}

// The host's text ends before the NUL bytes it pads the map with; a NUL
// inside the text belongs to it. The word-sized steps must not skip a byte.
TEST(map_stream, the_size_before_the_padding_ends_after_the_last_byte_that_is_not_nul) {
  const std::vector<std::vector<std::size_t>> cases = {
      {}, {0}, {7}, {8}, {9}, {3, 40}, {55}, {56}, {57}, {63}, {0, 63}};
  for (const auto& marked : cases) {
    FakeMappingApi api;
    api.memory.assign(80, 0);
    api.reportedSize = 80;
    api.memory[70] = 'x';  // beyond the stream's size: not the stream's
    for (std::size_t at : marked) api.memory[at] = 'a';
    MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
    const std::int32_t expected = marked.empty() ? 0 : std::int32_t(marked.back() + 1);
    EXPECT_EQ(stream.SizeBeforeNulPadding(), expected) << expected;
    stream.Close();
    EXPECT_EQ(stream.SizeBeforeNulPadding(), 0);
  }
}

TEST(map_stream, seek_moves_from_start_position_or_end_without_range_check) {
  struct Case {
    std::int32_t offset;
    int origin;
    std::int32_t expected;
  };
  for (Case c : {Case{5, 0, 5}, Case{3, 1, 13}, Case{-4, 2, 60}, Case{10, 2, 74}, Case{-20, 1, -10},
                 Case{3, 7, 10}}) {
    FakeMappingApi api;
    MemoryMappedFileStream stream("Map", MemoryMappedFileStream::kReadWrite, 64, api);
    stream.SetPosition(10);
    EXPECT_EQ(stream.Seek(c.offset, c.origin), c.expected) << c.offset << " from " << c.origin;
    EXPECT_EQ(stream.Position(), c.expected);
  }
}

}  // namespace
}  // namespace vc

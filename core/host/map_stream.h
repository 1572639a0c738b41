#pragma once
// A stream over a view of a named shared memory mapping that the host made.
// The stream logic is portable; the operating system calls go through
// MappingApi (Windows: the file-mapping API; POSIX: shm_open and mmap).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vc {

// The exchange map's size: the host makes a mapping of at least this many
// bytes, and the module reads and writes exactly this many of it.
constexpr std::int32_t kExchangeMapSize = 1000000;

// The system calls the stream makes, shaped like the Windows API: failures
// leave a Windows error code for GetLastError (the POSIX stand-in translates
// its errors, a missing mapping giving 2 as on Windows); successes leave the
// code as it was.
class MappingApi {
 public:
  virtual ~MappingApi() = default;
  virtual void SetLastError(std::uint32_t code) = 0;
  virtual std::uint32_t GetLastError() = 0;
  // Opens an existing mapping by name; nullptr on failure (see GetLastError).
  virtual void* OpenFileMapping(std::uint32_t mapAccess, const std::string& name) = 0;
  // Maps the whole mapping; nullptr on failure. viewSize gets the real size
  // the system reports (page-rounded on Windows).
  virtual void* MapViewOfFile(void* mapping, std::size_t& viewSize) = 0;
  virtual bool FlushViewOfFile(void* view) = 0;
  virtual bool UnmapViewOfFile(void* view) = 0;
  virtual bool CloseHandle(void* handle) = 0;
};

// The implementation of this build.
MappingApi& DefaultMappingApi();

class MemoryMappedFileStream {
 public:
  enum Mode : std::uint16_t { kRead = 0, kWrite = 1, kReadWrite = 2, kCreate = 65535 };

  // Opens the mapping by name and maps all of it. Throws EFCreateError for
  // mode 65535 and EFOpenError with "Error opening file mapping object
  // %s\r\nCode %d" / "Error mapping file %s\r\nCode %d". A mapping smaller
  // than size (as far as the system can tell) is refused with EFOpenError.
  // Size and capacity are the size given, whatever the mapping's real size.
  // On any error, what was already opened is closed again before it leaves.
  MemoryMappedFileStream(const std::string& mapName, std::uint16_t mode, std::int32_t size,
                         MappingApi& api = DefaultMappingApi());
  // Closes quietly when Close() was not called.
  ~MemoryMappedFileStream();
  MemoryMappedFileStream(const MemoryMappedFileStream&) = delete;
  MemoryMappedFileStream& operator=(const MemoryMappedFileStream&) = delete;

  // Copies up to count bytes from the position, never past Size().
  std::int32_t Read(void* buffer, std::int32_t count);
  // How many bytes from the start there are up to the last one that is not
  // NUL (0 for a map of NULs or a closed stream): what lies beyond is the
  // padding a host writes after its text.
  std::int32_t SizeBeforeNulPadding() const;
  // Throws EFOpenError "Cannot change size of an open mapping object %s"
  // for a write that would end past the capacity; the stream is closed then.
  std::int32_t Write(const void* buffer, std::int32_t count);
  // Origin 0 from the start, 1 from the position, 2 from the end; no range
  // check. Returns the new position.
  std::int32_t Seek(std::int32_t offset, int origin);
  // 0 flushes and empties the stream (the view stays mapped); a size up to
  // the capacity is taken; any other change is refused as in Write.
  void SetSize(std::int32_t newSize);
  bool Flush();
  // Flushes, unmaps and closes; throws EStreamError ("Error flushing\r\nCode
  // %d", "Error unmapping view\r\nCode %d", "Error closing map %s\r\nCode %d").
  // Every step runs even after a failed one; the first failure is thrown.
  // Afterwards the stream is empty: reads give nothing, writes are refused.
  // A second call does nothing.
  void Close();

  std::int32_t Size() const { return size_; }
  std::int32_t Position() const { return position_; }
  void SetPosition(std::int32_t position) { position_ = position; }
  std::int32_t Capacity() const { return capacity_; }

 private:
  void Open();
  void Remap(std::int32_t newSize);
  void CloseQuietly() noexcept;
  MappingApi& api_;  // not owned
  void* mapHandle_ = nullptr;
  unsigned char* memory_ = nullptr;
  std::int32_t capacity_ = 0;
  std::int32_t size_ = 0;
  std::int32_t position_ = 0;
  std::uint32_t mapAccess_ = 0;
  std::string mappingName_;
  std::int32_t initialSize_ = 0;
};

// The host's side of the exchange map: creates a named mapping of the given
// size, zero-filled, for calchost and the tests; destroying it releases the
// host's view and handle (on POSIX it also removes the name, so nothing is
// left behind). Throws vc::Error ("Error creating file mapping object
// %s\r\nCode %d"), also when a mapping of that name exists already: two
// exchanges must never share one map.
class HostMapping {
 public:
  HostMapping(const std::string& name, std::size_t size);
  ~HostMapping();
  HostMapping(const HostMapping&) = delete;
  HostMapping& operator=(const HostMapping&) = delete;
  char* Data() { return data_; }
  std::size_t Size() const { return size_; }
  const std::string& Name() const { return name_; }

 private:
  // What the platform holds for the mapping and its view; released when
  // the mapping goes.
  struct Owned;
  std::string name_;
  std::size_t size_ = 0;
  std::unique_ptr<Owned> owned_;
  char* data_ = nullptr;  // the view, owned by owned_
};

}  // namespace vc

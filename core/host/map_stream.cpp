#include "core/host/map_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "core/base/error.h"

namespace vc {

namespace {

// The Windows access masks, so that the core needs no Windows header; the
// POSIX stand-in reads them the same way.
constexpr std::uint32_t kFileMapAllAccess = 0xF001F;
constexpr std::uint32_t kFileMapWrite = 0x0002;
constexpr std::uint32_t kFileMapRead = 0x0004;

std::uint32_t MapAccessFor(std::uint16_t mode) {
  if (mode & 2) return kFileMapAllAccess;
  if (mode & 1) return kFileMapWrite;
  return kFileMapRead;
}

// Windows error codes print as signed numbers, as the host's own texts do.
std::string CodeText(std::uint32_t code) {
  return std::to_string(static_cast<std::int32_t>(code));
}

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t WrapToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

MemoryMappedFileStream::MemoryMappedFileStream(const std::string& mapName, std::uint16_t mode,
                                               std::int32_t size, MappingApi& api)
    : api_(api) {
  // A code left over from an earlier call must not read as a failure of ours.
  api_.SetLastError(0);
  initialSize_ = size;
  mappingName_ = mapName;
  mapAccess_ = MapAccessFor(mode);
  if (mode == kCreate) {
    throw EFCreateError("Use \"Create\" constructor with fmCreate mode");
  }
  size_ = capacity_ = initialSize_;
  // The destructor does not run for a constructor that throws: release what
  // was opened before the error leaves.
  try {
    Open();
  } catch (...) {
    CloseQuietly();
    throw;
  }
  position_ = 0;
}

MemoryMappedFileStream::~MemoryMappedFileStream() { CloseQuietly(); }

void MemoryMappedFileStream::Open() {
  mapHandle_ = api_.OpenFileMapping(mapAccess_, mappingName_);
  std::uint32_t code = api_.GetLastError();
  if (mapHandle_ == nullptr || code != 0) {
    throw EFOpenError("Error opening file mapping object " + mappingName_ + "\r\nCode " +
                      CodeText(code));
  }
  std::size_t viewSize = 0;
  memory_ = static_cast<unsigned char*>(api_.MapViewOfFile(mapHandle_, viewSize));
  code = api_.GetLastError();
  // Windows always sets a code when it returns no view; a null view without
  // one is refused all the same, as nothing could be read or written.
  if (memory_ == nullptr || code != 0) {
    throw EFOpenError("Error mapping file " + mappingName_ + "\r\nCode " + CodeText(code));
  }
  // The stream trusts the size it is given for every read and write, so a
  // smaller mapping would be read and written past its end. Windows reports
  // the view page-rounded (VirtualQuery; the section query as well): a
  // mapping of 1,000,000 bytes shows 1,003,520, one of 999,000 shows
  // 999,424. Against the exchange size of 1,000,000 this refuses every
  // mapping of 999,424 bytes or less, but not one of 999,425 to 999,999
  // bytes, whose last page the system maps in full anyway. The POSIX
  // stand-in reports the exact size.
  if (initialSize_ > 0 && viewSize < static_cast<std::size_t>(initialSize_)) {
    throw EFOpenError("File mapping object " + mappingName_ + " is smaller than " +
                      std::to_string(initialSize_) + " bytes\r\nSize " +
                      std::to_string(viewSize));
  }
}

std::int32_t MemoryMappedFileStream::Read(void* buffer, std::int32_t count) {
  if (position_ < 0 || count < 0) return 0;
  std::int64_t n = std::int64_t(size_) - position_;
  if (n <= 0) return 0;
  n = std::min<std::int64_t>(n, count);
  std::memcpy(buffer, memory_ + position_, static_cast<std::size_t>(n));
  position_ += static_cast<std::int32_t>(n);
  return static_cast<std::int32_t>(n);
}

std::int32_t MemoryMappedFileStream::SizeBeforeNulPadding() const {
  if (!memory_ || size_ <= 0) return 0;
  // Backwards a word at a time: the padding is nearly all of a map.
  const unsigned char* const begin = memory_;
  const unsigned char* p = memory_ + size_;
  while (p - begin >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p - 8, sizeof word);
    if (word != 0) break;
    p -= 8;
  }
  while (p != begin && p[-1] == 0) --p;
  return static_cast<std::int32_t>(p - begin);
}

std::int32_t MemoryMappedFileStream::Write(const void* buffer, std::int32_t count) {
  if (position_ < 0 || count < 0) return 0;
  std::int64_t end = std::int64_t(position_) + count;
  if (end <= 0) return 0;
  if (end > size_) {
    if (end > capacity_) Remap(ClampToInt32(end));
    size_ = static_cast<std::int32_t>(end);
  }
  std::memcpy(memory_ + position_, buffer, static_cast<std::size_t>(count));
  position_ = static_cast<std::int32_t>(end);
  return count;
}

std::int32_t MemoryMappedFileStream::Seek(std::int32_t offset, int origin) {
  // No range check: a position past the size reads nothing, a negative one
  // reads and writes nothing. The sum wraps as the 32-bit position would.
  switch (origin) {
    case 0: position_ = offset; break;
    case 1: position_ = WrapToInt32(std::int64_t(position_) + offset); break;
    case 2: position_ = WrapToInt32(std::int64_t(size_) + offset); break;
    default: break;
  }
  return position_;
}

void MemoryMappedFileStream::SetSize(std::int32_t newSize) {
  if (newSize < size_) {
    Remap(newSize);
  } else if (newSize <= capacity_) {
    size_ = newSize;
  } else {
    Remap(newSize);
    if (newSize <= capacity_) size_ = newSize;
  }
}

void MemoryMappedFileStream::Remap(std::int32_t newSize) {
  if (newSize == 0) {
    // The view stays mapped; only the usable part shrinks to nothing.
    Flush();
    size_ = 0;
    capacity_ = 0;
    return;
  }
  // A mapping opened by name has no file behind it that could grow.
  Close();
  throw EFOpenError("Cannot change size of an open mapping object " + mappingName_);
}

bool MemoryMappedFileStream::Flush() {
  if (memory_ == nullptr) return false;
  return api_.FlushViewOfFile(memory_);
}

void MemoryMappedFileStream::Close() {
  // Every step runs even when an earlier one failed, so that neither the
  // view nor the handle outlives the stream; the first failure is reported.
  std::string firstError;
  if (memory_ != nullptr) {
    if (!api_.FlushViewOfFile(memory_)) {
      firstError = "Error flushing\r\nCode " + CodeText(api_.GetLastError());
    }
    void* view = std::exchange(memory_, nullptr);
    if (!api_.UnmapViewOfFile(view) && firstError.empty()) {
      firstError = "Error unmapping view\r\nCode " + CodeText(api_.GetLastError());
    }
  }
  if (mapHandle_ != nullptr) {
    void* handle = std::exchange(mapHandle_, nullptr);
    if (!api_.CloseHandle(handle) && firstError.empty()) {
      firstError = "Error closing map " + mappingName_ + "\r\nCode " +
                   CodeText(api_.GetLastError());
    }
  }
  // Nothing is mapped any more: reads give nothing, writes are refused.
  size_ = 0;
  capacity_ = 0;
  if (!firstError.empty()) throw EStreamError(firstError);
}

void MemoryMappedFileStream::CloseQuietly() noexcept {
  try {
    Close();
  } catch (...) {
    // A destructor reports nothing; Close() is the call that reports.
  }
}

}  // namespace vc

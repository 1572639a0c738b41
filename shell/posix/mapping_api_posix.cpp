// The map stream and the host's mapping over named POSIX shared memory, so
// that native tests and tools run the same exchange as the Windows module.
// Error codes are translated into the Windows codes the stream reports.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "core/base/error.h"
#include "core/base/unique_any.h"
#include "core/host/map_stream.h"

namespace vc {

namespace {

// The Windows access bits that allow writing (FILE_MAP_WRITE is part of
// FILE_MAP_ALL_ACCESS).
constexpr std::uint32_t kFileMapWrite = 0x0002;

std::uint32_t WindowsCode(int error) {
  switch (error) {
    case ENOENT: return 2;         // ERROR_FILE_NOT_FOUND
    case EMFILE:
    case ENFILE: return 4;         // ERROR_TOO_MANY_OPEN_FILES
    case EACCES:
    case EPERM: return 5;          // ERROR_ACCESS_DENIED
    case EBADF: return 6;          // ERROR_INVALID_HANDLE
    case ENOMEM: return 8;         // ERROR_NOT_ENOUGH_MEMORY
    case EINVAL: return 87;        // ERROR_INVALID_PARAMETER
    case ENOSPC: return 112;       // ERROR_DISK_FULL
    case EEXIST: return 183;       // ERROR_ALREADY_EXISTS
    case ENAMETOOLONG: return 206;  // ERROR_FILENAME_EXCED_RANGE
    // Anything else keeps its number, marked with the bit Windows leaves to
    // applications, so it cannot pass for a system code.
    default: return 0x20000000u | static_cast<std::uint32_t>(error);
  }
}

thread_local std::uint32_t t_lastError = 0;

void Fail(int error) { t_lastError = WindowsCode(error); }

// Windows mapping names may hold any character; a shared memory name is one
// path component. Bytes other than letters, digits, '.', '_' and '-' are
// written as %XX, so two names never meet in one object.
std::string ShmName(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "/vcardmod-";
  for (unsigned char c : name) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '.' || c == '_' || c == '-';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// What a mapping handle stands for: the descriptor of the opened object.
struct PosixMapping {
  int fd;
};

class PosixMappingApi : public MappingApi {
 public:
  void SetLastError(std::uint32_t code) override { t_lastError = code; }
  std::uint32_t GetLastError() override { return t_lastError; }

  void* OpenFileMapping(std::uint32_t mapAccess, const std::string& name) override {
    int flags = (mapAccess & kFileMapWrite) ? O_RDWR : O_RDONLY;
    int fd = shm_open(ShmName(name).c_str(), flags, 0);
    if (fd < 0) {
      Fail(errno);
      return nullptr;
    }
    return new PosixMapping{fd};
  }

  void* MapViewOfFile(void* mapping, std::size_t& viewSize) override {
    viewSize = 0;
    int fd = static_cast<PosixMapping*>(mapping)->fd;
    struct stat st;
    if (fstat(fd, &st) != 0) {
      Fail(errno);
      return nullptr;
    }
    // An empty object cannot be mapped; Windows has no empty mapping.
    if (st.st_size <= 0) {
      Fail(EINVAL);
      return nullptr;
    }
    std::size_t size = static_cast<std::size_t>(st.st_size);
    // Always for writing, as the stream maps every view; an object opened
    // for reading only is refused here with the access code, as on Windows.
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED) {
      Fail(errno);
      return nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    views_[view] = size;
    viewSize = size;
    return view;
  }

  bool FlushViewOfFile(void* view) override {
    std::size_t size = 0;
    if (!ViewSize(view, size)) return false;
    if (msync(view, size, MS_SYNC) != 0) {
      Fail(errno);
      return false;
    }
    return true;
  }

  bool UnmapViewOfFile(void* view) override {
    std::size_t size = 0;
    if (!ViewSize(view, size)) return false;
    if (munmap(view, size) != 0) {
      Fail(errno);
      return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    views_.erase(view);
    return true;
  }

  bool CloseHandle(void* handle) override {
    if (handle == nullptr) {
      Fail(EBADF);
      return false;
    }
    auto* mapping = static_cast<PosixMapping*>(handle);
    int result = close(mapping->fd);
    int error = errno;
    // The descriptor is gone even when close reports an error.
    delete mapping;
    if (result != 0) {
      Fail(error);
      return false;
    }
    return true;
  }

 private:
  // munmap and msync need the length that Windows keeps for itself.
  bool ViewSize(void* view, std::size_t& size) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = views_.find(view);
    if (it == views_.end()) {
      t_lastError = 487;  // ERROR_INVALID_ADDRESS
      return false;
    }
    size = it->second;
    return true;
  }

  std::mutex mutex_;
  std::map<void*, std::size_t> views_;
};

[[noreturn]] void ThrowCreateError(const std::string& name, int error) {
  throw Error("Error creating file mapping object " + name + "\r\nCode " +
              std::to_string(static_cast<std::int32_t>(WindowsCode(error))));
}

}  // namespace

MappingApi& DefaultMappingApi() {
  static PosixMappingApi api;
  return api;
}

// The view, unmapped first, and the object's name, removed then, so that
// nothing is left behind.
struct HostMapping::Owned {
  std::string shmName;
  void* view = MAP_FAILED;
  std::size_t size = 0;
  ~Owned() {
    if (view != MAP_FAILED) munmap(view, size);
    if (!shmName.empty()) shm_unlink(shmName.c_str());
  }
};

HostMapping::HostMapping(const std::string& name, std::size_t size)
    : name_(name), size_(size), owned_(std::make_unique<Owned>()) {
  const std::string shmName = ShmName(name);
  // Exclusive: an object of that name belongs to another exchange, or was
  // left behind by a crashed run; either way it is not ours to take over.
  unique_any<int, ::close, -1> fd(shm_open(shmName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600));
  if (!fd) ThrowCreateError(name, errno);
  owned_->shmName = shmName;
  // ftruncate zero-fills; the mapping keeps the object open, not the fd.
  int error = 0;
  if (size == 0) {
    error = EINVAL;
  } else if (ftruncate(fd.get(), static_cast<off_t>(size)) != 0) {
    error = errno;
  } else {
    owned_->view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd.get(), 0);
    if (owned_->view == MAP_FAILED) error = errno;
  }
  if (owned_->view == MAP_FAILED) ThrowCreateError(name, error);
  owned_->size = size;
  data_ = static_cast<char*>(owned_->view);
}

HostMapping::~HostMapping() = default;

}  // namespace vc

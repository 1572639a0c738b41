// The map stream and the host's mapping on the real file-mapping API.
#include <windows.h>

#include <cstdint>
#include <string>

#include "core/base/error.h"
#include "core/host/map_stream.h"
#include "shell/win32/unique_any.h"

namespace vc {

namespace {

class Win32MappingApi : public MappingApi {
 public:
  void SetLastError(std::uint32_t code) override { ::SetLastError(code); }
  std::uint32_t GetLastError() override { return ::GetLastError(); }

  void* OpenFileMapping(std::uint32_t mapAccess, const std::string& name) override {
    return ::OpenFileMappingA(mapAccess, FALSE, name.c_str());
  }

  void* MapViewOfFile(void* mapping, std::size_t& viewSize) override {
    void* view = ::MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    viewSize = 0;
    if (view != nullptr) {
      // The caller reads the code of the mapping call after this one
      // returns; the size query must not change it.
      DWORD code = ::GetLastError();
      MEMORY_BASIC_INFORMATION info{};
      if (::VirtualQuery(view, &info, sizeof info) == sizeof info) viewSize = info.RegionSize;
      ::SetLastError(code);
    }
    return view;
  }

  bool FlushViewOfFile(void* view) override { return ::FlushViewOfFile(view, 0) != FALSE; }
  bool UnmapViewOfFile(void* view) override { return ::UnmapViewOfFile(view) != FALSE; }
  bool CloseHandle(void* handle) override { return ::CloseHandle(handle) != FALSE; }
};

[[noreturn]] void ThrowCreateError(const std::string& name, DWORD code) {
  throw Error("Error creating file mapping object " + name + "\r\nCode " +
              std::to_string(static_cast<std::int32_t>(code)));
}

}  // namespace

MappingApi& DefaultMappingApi() {
  static Win32MappingApi api;
  return api;
}

// The view is unmapped before the mapping's handle closes.
struct HostMapping::Owned {
  win::unique_handle mapping;
  win::unique_view view;
};

HostMapping::HostMapping(const std::string& name, std::size_t size)
    : name_(name), size_(size), owned_(std::make_unique<Owned>()) {
  const std::uint64_t size64 = size;
  ::SetLastError(0);
  owned_->mapping.reset(::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                             static_cast<DWORD>(size64 >> 32),
                                             static_cast<DWORD>(size64), name.c_str()));
  DWORD code = ::GetLastError();
  if (!owned_->mapping) ThrowCreateError(name, code);
  if (code == ERROR_ALREADY_EXISTS) ThrowCreateError(name, code);
  owned_->view.reset(::MapViewOfFile(owned_->mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, size));
  if (!owned_->view) ThrowCreateError(name, ::GetLastError());
  // A new section backed by the paging file comes zero-filled.
  data_ = static_cast<char*>(owned_->view.get());
}

HostMapping::~HostMapping() = default;

}  // namespace vc

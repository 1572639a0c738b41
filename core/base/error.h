#pragma once
// The one exception base class of the system. Every error that the user may
// see carries its message text; it is caught only at the outer edges (the
// exported entry, the module start, Commit, window procedures, COM methods).
#include <stdexcept>
#include <string>

namespace vc {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Stream errors of the shared memory map keep their own classes so that a
// caller can tell an open failure from a close failure.
class EFCreateError : public Error { using Error::Error; };
class EFOpenError : public Error { using Error::Error; };
class EStreamError : public Error { using Error::Error; };

}  // namespace vc

#include "core/host/value_compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <new>

namespace vc {

namespace {

constexpr int kLevel = 1;
constexpr int kZlibWindowBits = 15;
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kRawWindowBits = -15;
constexpr int kMemLevel = 9;
constexpr std::size_t kChunk = 65536;
// zlib counts in unsigned int; larger values are fed in slices.
constexpr std::size_t kMaxFeed = UINT_MAX / 2;

// zlib takes its memory from the program's allocator, so that running out
// of it shows the same way as anywhere else (and a test can make it so).
voidpf ZlibAlloc(voidpf, uInt items, uInt size) {
  return ::operator new(std::size_t(items) * size, std::nothrow);
}
void ZlibFree(voidpf, voidpf block) { ::operator delete(block); }

z_stream NewZStream() {
  z_stream z{};
  z.zalloc = &ZlibAlloc;
  z.zfree = &ZlibFree;
  return z;
}

[[noreturn]] void ThrowCompressionError(const char* what, int result) {
  throw CompressionError(std::string("Auftragsdaten können nicht ") + what + ": " +
                         (result == Z_MEM_ERROR ? "zu wenig Arbeitsspeicher"
                                                : "zlib-Fehler " + std::to_string(result)));
}

// Owns one z_stream from a successful init to its end call, so every path
// out of a function ends the stream exactly once.
class DeflateStream {
 public:
  DeflateStream() {
    result_ = deflateInit2(&z, kLevel, Z_DEFLATED, kZlibWindowBits, kMemLevel,
                           Z_DEFAULT_STRATEGY);
    ok_ = result_ == Z_OK;
  }
  ~DeflateStream() {
    if (ok_) deflateEnd(&z);
  }
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;
  bool ok() const { return ok_; }
  int InitResult() const { return result_; }
  z_stream z = NewZStream();

 private:
  int result_ = Z_OK;
  bool ok_ = false;
};

// An inflate stream; only running out of memory keeps it from starting,
// and that is thrown, never taken for bytes that do not inflate.
class InflateStream {
 public:
  explicit InflateStream(int windowBits) {
    const int result = inflateInit2(&z, windowBits);
    if (result != Z_OK) ThrowCompressionError("entpackt werden", result);
  }
  ~InflateStream() { inflateEnd(&z); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
  z_stream z = NewZStream();
};

Bytef* InputBytes(const std::string& s, std::size_t offset) {
  // zlib takes a non-const pointer but never writes through next_in.
  return reinterpret_cast<Bytef*>(const_cast<char*>(s.data() + offset));
}

// Feeds source[offset, ...) in slices that fit zlib's counters.
class InputFeeder {
 public:
  InputFeeder(const std::string& source, std::size_t offset) : source_(source), next_(offset) {}
  // Tops up avail_in when zlib has used up its slice; false when nothing is left.
  bool Refill(z_stream& z) {
    if (z.avail_in > 0) return true;
    if (next_ >= source_.size()) return false;
    std::size_t n = std::min(source_.size() - next_, kMaxFeed);
    z.next_in = InputBytes(source_, next_);
    z.avail_in = static_cast<uInt>(n);
    next_ += n;
    return true;
  }

 private:
  const std::string& source_;  // not owned
  std::size_t next_;
};

// Runs one zlib call with a fresh 64 KiB output window appended to out.
template <typename Call>
int RunWithOutput(z_stream& z, std::string& out, Call call) {
  std::size_t before = out.size();
  out.resize(before + kChunk);
  z.next_out = reinterpret_cast<Bytef*>(&out[before]);
  z.avail_out = static_cast<uInt>(kChunk);
  int result = call();
  out.resize(out.size() - z.avail_out);
  return result;
}

// Lets zlib read only the wrapper header (Z_BLOCK stops in front of the
// first deflate block); returns its length, or 0 when the bytes do not start
// with a complete header of that form.
std::size_t WrapperHeaderLength(const std::string& source, int windowBits) {
  if (source.empty()) return 0;
  InflateStream stream(windowBits);
  z_stream& z = stream.z;
  z.next_in = InputBytes(source, 0);
  z.avail_in = static_cast<uInt>(std::min(source.size(), kMaxFeed));
  Bytef sink[1];
  z.next_out = sink;
  z.avail_out = sizeof sink;
  int result = inflate(&z, Z_BLOCK);
  // Bit 128 of data_type: stopped right after the header, before a block.
  if (result != Z_OK || (z.data_type & 128) == 0) return 0;
  return static_cast<std::size_t>(z.total_in);
}

// How many bytes the bare deflate data from offset unpacks to, found by
// inflating it into one reused window; false on any error in the data,
// including input that ends before the final block. Knowing the size
// first, the value is then unpacked into one block of exactly that size:
// no growing copies, half the peak memory, and a value beyond any order is
// refused before anything is kept.
bool InflatedSize(const std::string& source, std::size_t offset, const UnpackCheck& check,
                  std::size_t& size) {
  InflateStream stream(kRawWindowBits);
  z_stream& z = stream.z;
  InputFeeder feeder(source, offset);
  std::string window(kChunk, '\0');
  std::size_t total = 0;
  for (;;) {
    feeder.Refill(z);
    z.next_out = reinterpret_cast<Bytef*>(&window[0]);
    z.avail_out = static_cast<uInt>(kChunk);
    const int result = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = kChunk - z.avail_out;
    total += produced;
    if (check && produced) check(std::string_view(window.data(), produced));
    if (result == Z_STREAM_END) {
      size = total;
      return true;
    }
    if (result == Z_MEM_ERROR) ThrowCompressionError("entpackt werden", result);
    // With a fresh output window, Z_BUF_ERROR means the input ran out
    // before the final block: a cut stream.
    if (result != Z_OK) return false;
    // A few hundred kilobytes from the host must not be able to exhaust the
    // host process's memory; nor is such a value plain text.
    if (total > kMaxInflatedSize)
      throw CompressionError("Auftragsdaten sind zu umfangreich: entpackt mehr als " +
                             std::to_string(kMaxInflatedSize) + " Bytes");
  }
}

// Unpacks bare deflate data of a known unpacked size; false when the bytes
// do not give exactly that.
bool InflateRaw(const std::string& source, std::size_t offset, std::size_t size,
                std::string& out) {
  InflateStream stream(kRawWindowBits);
  z_stream& z = stream.z;
  InputFeeder feeder(source, offset);
  out.assign(size, '\0');
  Bytef empty[1];
  z.next_out = size ? reinterpret_cast<Bytef*>(&out[0]) : empty;
  z.avail_out = static_cast<uInt>(size);  // at most kMaxInflatedSize
  for (;;) {
    feeder.Refill(z);
    const int result = inflate(&z, Z_NO_FLUSH);
    if (result == Z_STREAM_END) return z.avail_out == 0;
    if (result == Z_MEM_ERROR) ThrowCompressionError("entpackt werden", result);
    if (result != Z_OK) return false;
  }
}

}  // namespace

std::string CompressStream(const std::string& source) {
  try {
    std::string out;
    out.reserve(std::min(source.size() / 2 + kChunk, source.size() + 1024));
    DeflateStream stream;
    if (!stream.ok()) ThrowCompressionError("komprimiert werden", stream.InitResult());
    z_stream& z = stream.z;
    InputFeeder feeder(source, 0);
    // A fresh output window each round means zlib always makes progress, so
    // anything but Z_OK is an error.
    while (feeder.Refill(z)) {
      const int result = RunWithOutput(z, out, [&] { return deflate(&z, Z_NO_FLUSH); });
      if (result != Z_OK) ThrowCompressionError("komprimiert werden", result);
    }
    for (;;) {
      const int result = RunWithOutput(z, out, [&] { return deflate(&z, Z_FINISH); });
      if (result == Z_STREAM_END) return out;
      if (result != Z_OK) ThrowCompressionError("komprimiert werden", result);
    }
  } catch (const std::bad_alloc&) {
    ThrowCompressionError("komprimiert werden", Z_MEM_ERROR);
  }
}

std::string DecompressStream(const std::string& source, const UnpackCheck& check) {
  try {
    std::size_t offset = WrapperHeaderLength(source, kZlibWindowBits);
    if (offset == 0) offset = WrapperHeaderLength(source, kGzipWindowBits);
    std::size_t size = 0;
    std::string out;
    if (!InflatedSize(source, offset, check, size) || !InflateRaw(source, offset, size, out))
      return source;
    return out;
  } catch (const std::bad_alloc&) {
    ThrowCompressionError("entpackt werden", Z_MEM_ERROR);
  }
}

}  // namespace vc

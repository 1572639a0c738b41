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

// The wrappers a packed value may come in. A zlib header is two bytes:
// method deflate with a window zlib can take, no preset dictionary, and a
// check that makes the pair a multiple of 31. A gzip header starts with its
// magic bytes and method deflate.
enum class Wrapper { kNone, kZlib, kGzip };

Wrapper WrapperOf(const std::string& source) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(source[i]); };
  if (source.size() >= 2 && (byte(0) & 0x0F) == 8 && (byte(0) >> 4) <= 7 &&
      (byte(1) & 0x20) == 0 && (byte(0) * 256u + byte(1)) % 31 == 0)
    return Wrapper::kZlib;
  if (source.size() >= 3 && byte(0) == 0x1F && byte(1) == 0x8B && byte(2) == 8)
    return Wrapper::kGzip;
  return Wrapper::kNone;
}

[[noreturn]] void ThrowDamaged(const z_stream& z, int result) {
  if (result == Z_MEM_ERROR) ThrowCompressionError("entpackt werden", result);
  const std::string zlibSays = z.msg ? z.msg : "";
  const char* why = "die gepackten Daten sind beschädigt";
  if (result == Z_BUF_ERROR)
    why = "die gepackten Daten sind unvollständig";
  else if (zlibSays == "incorrect data check" || zlibSays == "incorrect length check")
    why = "die Prüfsumme der gepackten Daten stimmt nicht";
  throw CompressionError(std::string("Auftragsdaten können nicht entpackt werden: ") + why);
}

// Inflates the whole stream, wrapper and trailer included, into one reused
// window, and gives back how many bytes it unpacks to. Throws for anything
// but one whole stream whose check matches and that ends where the value
// ends. Knowing the size first, the value is then unpacked into one block
// of exactly that size: no growing copies, half the peak memory, and a
// value beyond any order is refused before anything is kept.
std::size_t CheckedInflatedSize(const std::string& source, int windowBits,
                                const UnpackCheck& check) {
  InflateStream stream(windowBits);
  z_stream& z = stream.z;
  InputFeeder feeder(source, 0);
  std::string window(kChunk, '\0');
  std::size_t total = 0;
  for (;;) {
    feeder.Refill(z);
    z.next_out = reinterpret_cast<Bytef*>(&window[0]);
    z.avail_out = static_cast<uInt>(kChunk);
    const int result = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = kChunk - z.avail_out;
    total += produced;
    // A few hundred kilobytes from the host must not be able to exhaust the
    // host process's memory. Tested before the stream's end is: the last
    // window may carry the value past the bound.
    if (total > kMaxInflatedSize)
      throw CompressionError("Auftragsdaten sind zu umfangreich: entpackt mehr als " +
                             std::to_string(kMaxInflatedSize) + " Bytes");
    if (check && produced) check(std::string_view(window.data(), produced));
    if (result == Z_STREAM_END) break;
    // With a fresh output window, Z_BUF_ERROR means the input ran out
    // before the stream's end: a cut value.
    if (result != Z_OK) ThrowDamaged(z, result);
  }
  // Bytes behind the stream would not go back to the host: a second value
  // glued on, or a length gone wrong, is no order to work on.
  if (z.avail_in > 0 || feeder.Refill(z))
    throw CompressionError(
        "Auftragsdaten können nicht entpackt werden: hinter den gepackten Daten folgen weitere Bytes");
  return total;
}

// Unpacks a stream already checked whole into exactly `size` bytes.
std::string InflateChecked(const std::string& source, int windowBits, std::size_t size) {
  InflateStream stream(windowBits);
  z_stream& z = stream.z;
  InputFeeder feeder(source, 0);
  std::string out(size, '\0');
  Bytef empty[1];
  z.next_out = size ? reinterpret_cast<Bytef*>(&out[0]) : empty;
  z.avail_out = static_cast<uInt>(size);  // at most kMaxInflatedSize
  for (;;) {
    feeder.Refill(z);
    const int result = inflate(&z, Z_NO_FLUSH);
    if (result == Z_STREAM_END && z.avail_out == 0) return out;
    if (result != Z_OK) ThrowDamaged(z, result);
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
  const Wrapper wrapper = WrapperOf(source);
  if (wrapper == Wrapper::kNone) return source;
  const int windowBits = wrapper == Wrapper::kZlib ? kZlibWindowBits : kGzipWindowBits;
  try {
    return InflateChecked(source, windowBits, CheckedInflatedSize(source, windowBits, check));
  } catch (const std::bad_alloc&) {
    ThrowCompressionError("entpackt werden", Z_MEM_ERROR);
  }
}

}  // namespace vc

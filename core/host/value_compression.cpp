#include "core/host/value_compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>

namespace vc {

namespace {

constexpr int kLevel = 1;
constexpr int kZlibWindowBits = 15;
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kRawWindowBits = -15;
constexpr int kMemLevel = 9;
constexpr std::size_t kChunk = 65536;
// Ten thousand order lines are about 1.5 MB of text; 64 MiB leaves room for
// any real order and stays far below what a 32-bit host can spare.
constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;
// zlib counts in unsigned int; larger values are fed in slices.
constexpr std::size_t kMaxFeed = UINT_MAX / 2;

// Owns one z_stream from a successful init to its end call, so every path
// out of a function ends the stream exactly once.
class DeflateStream {
 public:
  DeflateStream() {
    ok_ = deflateInit2(&z, kLevel, Z_DEFLATED, kZlibWindowBits, kMemLevel,
                       Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~DeflateStream() {
    if (ok_) deflateEnd(&z);
  }
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;
  bool ok() const { return ok_; }
  z_stream z{};

 private:
  bool ok_ = false;
};

class InflateStream {
 public:
  explicit InflateStream(int windowBits) { ok_ = inflateInit2(&z, windowBits) == Z_OK; }
  ~InflateStream() {
    if (ok_) inflateEnd(&z);
  }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
  bool ok() const { return ok_; }
  z_stream z{};

 private:
  bool ok_ = false;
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
  InflateStream stream(windowBits);
  if (!stream.ok() || source.empty()) return 0;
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

// Inflates bare deflate data from offset to its final block; false on any
// error, including input that ends before the final block.
bool InflateRaw(const std::string& source, std::size_t offset, std::string& out) {
  InflateStream stream(kRawWindowBits);
  if (!stream.ok()) return false;
  z_stream& z = stream.z;
  InputFeeder feeder(source, offset);
  for (;;) {
    feeder.Refill(z);
    int result = RunWithOutput(z, out, [&] { return inflate(&z, Z_NO_FLUSH); });
    if (result == Z_STREAM_END) return true;
    // A value that would unpack beyond any order's size is not taken as
    // compressed: a few hundred kilobytes from the host must not be able to
    // exhaust the host process's memory.
    if (out.size() > kMaxInflatedSize) return false;
    // With a fresh output window, Z_BUF_ERROR means the input ran out
    // before the final block: a cut stream.
    if (result != Z_OK) return false;
  }
}

}  // namespace

std::string CompressStream(const std::string& source) {
  std::string out;
  out.reserve(std::min(source.size() / 2 + kChunk, source.size() + 1024));
  DeflateStream stream;
  if (!stream.ok()) return out;
  z_stream& z = stream.z;
  InputFeeder feeder(source, 0);
  // A fresh output window each round means zlib always makes progress, so
  // anything but Z_OK is an error that ends the work with what was written.
  while (feeder.Refill(z)) {
    if (RunWithOutput(z, out, [&] { return deflate(&z, Z_NO_FLUSH); }) != Z_OK) return out;
  }
  while (RunWithOutput(z, out, [&] { return deflate(&z, Z_FINISH); }) == Z_OK) {
  }
  return out;
}

std::string DecompressStream(const std::string& source) {
  std::size_t offset = WrapperHeaderLength(source, kZlibWindowBits);
  if (offset == 0) offset = WrapperHeaderLength(source, kGzipWindowBits);
  std::string out;
  out.reserve(std::min(source.size() * 4, source.size() + (std::size_t{16} << 20)));
  if (!InflateRaw(source, offset, out)) return source;
  return out;
}

}  // namespace vc

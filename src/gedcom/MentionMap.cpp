// Maps where a GEDCOM text may mention which identifiers.
#include "gedcom/MentionMap.h"

#include <algorithm>
#include <utility>

#include "gedcom/GedcomScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kinshelf::gedcom {

namespace {

// A filter keeps this many bits a key, set in one word: a lookup is one load, and claims a key
// that is not there about once in fifteen hundred.
constexpr std::size_t kBitsPerKey = 24;
constexpr int kBitsSet = 5;

// The bytes of a block of 64 that matter, one bit per byte.
struct BlockBits {
  std::uint64_t ats = 0;     // '@'
  std::uint64_t stops = 0;   // '@' or NUL: where an identifier ends
  std::uint64_t breaks = 0;  // CR or LF: no identifier holds one
};

BlockBits BitsAt(const char* p) {
  BlockBits bits;
#if defined(__SSE2__)
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const __m128i isAt = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('@'));
    const __m128i isStop = _mm_or_si128(isAt, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
    const __m128i isBreak =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    const unsigned shift = 16 * static_cast<unsigned>(part);
    bits.ats |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(isAt))} << shift;
    bits.stops |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(isStop))} << shift;
    bits.breaks |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(isBreak))} << shift;
  }
#else
  for (unsigned k = 0; k < 64; ++k) {
    const std::uint64_t bit = std::uint64_t{1} << k;
    if (p[k] == '@') bits.ats |= bit;
    if (p[k] == '@' || p[k] == '\0') bits.stops |= bit;
    if (p[k] == '\n' || p[k] == '\r') bits.breaks |= bit;
  }
#endif
  return bits;
}

// The bits of the 64 bytes from bit `from` of `here` on, the rest taken from `next`.
std::uint64_t BitsFrom(std::uint64_t here, std::uint64_t next, unsigned from) {
  return from == 64 ? next : (here >> from) | (next << (64 - from));
}

// A hash of an identifier of 1 to kLongest bytes from its size and its first and last eight bytes.
std::uint64_t KeyOf(const char* identifier, std::ptrdiff_t size, const char* end) {
  const std::uint64_t first = PrefixWord(identifier, size, end);
  const std::uint64_t last = size > 8 ? PrefixWord(identifier + size - 8, 8, end) : 0;
  std::uint64_t key =
      first * 0x9E3779B97F4A7C15u ^ (last + static_cast<std::uint64_t>(size)) * 0xC2B2AE3D27D4EB4Fu;
  key ^= key >> 32;
  key *= 0xD6E8FEB86659FD93u;
  return key ^ (key >> 32);
}

// The word of a filter of `count` words that holds a key's bits.
std::size_t WordOf(std::uint64_t key, std::size_t count) {
  return static_cast<std::size_t>(((key & 0xFFFFFFFFu) * count) >> 32);
}

// The bits a key sets in its word.
std::uint64_t BitsOf(std::uint64_t key) {
  std::uint64_t bits = 0;
  for (int k = 0; k < kBitsSet; ++k) bits |= std::uint64_t{1} << ((key >> (32 + 6 * k)) & 63);
  return bits;
}

// The size of the identifier the '@' at `at` opens, read byte by byte; 0 when it opens none the map
// holds.
std::ptrdiff_t SizeAfter(const char* at, const char* end) {
  const char* from = at + 1;
  const char* limit = from + std::min(end - from, MentionMap::kLongest + 1);
  for (const char* p = from; p < limit; ++p) {
    if (*p == '@' || *p == '\0') return p - from <= MentionMap::kLongest ? p - from : 0;
    if (*p == '\n' || *p == '\r') return 0;
  }
  return 0;
}

}  // namespace

MentionMap::MentionMap(const char* begin, const char* end, const std::atomic<bool>& stop,
                       std::ptrdiff_t cellBytes)
    : cellBytes_(cellBytes), size_(std::max<std::ptrdiff_t>(end - begin, 0)) {
  std::vector<std::uint64_t> keys;
  for (std::ptrdiff_t from = 0; from < size_; from += cellBytes_) {
    if (stop.load(std::memory_order_relaxed)) return;
    MapCell(begin + from, begin + std::min(size_, from + cellBytes_), end, keys);
    AddFilter(keys);
  }
  complete_ = true;
}

// Blocks of 64 bytes are read while the next one lies before the end; the bytes after them one
// by one.
void MentionMap::MapCell(const char* from, const char* to, const char* end,
                         std::vector<std::uint64_t>& keys) {
  keys.clear();
  const char* p = from;
  BlockBits next = end - p >= 128 ? BitsAt(p) : BlockBits{};
  for (; p < to && end - p >= 128; p += 64) {
    const BlockBits here = next;
    next = BitsAt(p + 64);
    for (std::uint64_t ats = here.ats; ats != 0; ats &= ats - 1) {
      const auto after = static_cast<unsigned>(__builtin_ctzll(ats)) + 1;
      const std::uint64_t stops = BitsFrom(here.stops, next.stops, after);
      if (stops == 0) continue;
      const int size = __builtin_ctzll(stops);
      if (size == 0 || (BitsFrom(here.breaks, next.breaks, after) & ((std::uint64_t{1} << size) - 1)) != 0)
        continue;
      keys.push_back(KeyOf(p + after, size, end));
    }
  }
  for (; p < to; ++p) {
    if (*p != '@') continue;
    if (const std::ptrdiff_t size = SizeAfter(p, end); size > 0) keys.push_back(KeyOf(p + 1, size, end));
  }
}

// A filter takes at most two bits a byte of its cell, which holds a key a line of "1 CHIL @I12@"
// in full: a cell crowded with '@' (a line of "@a@a@a…") gets a filter that claims more keys, not
// one larger than the text.
void MentionMap::AddFilter(const std::vector<std::uint64_t>& keys) {
  const auto most = static_cast<std::size_t>(cellBytes_ / 32);
  std::vector<std::uint64_t> words(std::min(most, (keys.size() * kBitsPerKey + 63) / 64));
  for (const std::uint64_t key : keys) words[WordOf(key, words.size())] |= BitsOf(key);
  filters_.push_back(std::move(words));
}

bool MentionMap::MayMention(std::size_t cell, std::uint64_t key) const {
  const std::vector<std::uint64_t>& words = filters_[cell];
  if (words.empty()) return false;
  const std::uint64_t bits = BitsOf(key);
  return (words[WordOf(key, words.size())] & bits) == bits;
}

std::size_t MentionMap::HeldBytes() const {
  std::size_t bytes = filters_.capacity() * sizeof(filters_[0]);
  for (const std::vector<std::uint64_t>& words : filters_) bytes += words.capacity() * sizeof(words[0]);
  return bytes;
}

std::optional<std::vector<MentionMap::Span>> MentionMap::SpansMentioning(
    const std::vector<std::string_view>& identifiers) const {
  if (!complete_) return std::nullopt;
  std::vector<std::uint64_t> keys;
  for (const std::string_view identifier : identifiers) {
    const auto size = static_cast<std::ptrdiff_t>(identifier.size());
    if (size == 0 || size > kLongest || identifier.find_first_of("\r\n") != std::string_view::npos)
      return std::nullopt;
    keys.push_back(KeyOf(identifier.data(), size, identifier.data() + size));
  }
  std::vector<Span> spans;
  for (std::size_t cell = 0; cell < filters_.size(); ++cell) {
    if (std::none_of(keys.begin(), keys.end(), [&](std::uint64_t key) { return MayMention(cell, key); }))
      continue;
    const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(cell) * cellBytes_;
    const std::ptrdiff_t to = std::min(size_, from + cellBytes_);
    if (!spans.empty() && spans.back().to == from) {
      spans.back().to = to;
    } else {
      spans.push_back({from, to});
    }
  }
  return spans;
}

}  // namespace kinshelf::gedcom

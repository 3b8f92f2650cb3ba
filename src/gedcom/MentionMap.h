// Where a GEDCOM text may mention which cross-reference identifiers, mapped in one pass while the
// file loads, so that finding the few records that point at a record reads a few parts of the text
// instead of all of it. The text is cut into cells; each cell keeps a filter of the identifiers its
// '@' open (the bytes up to the next '@' or NUL, on one line, as the mention search reads them),
// which never misses one that is there and seldom claims one that is not.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kinshelf::gedcom {

class MentionMap {
 public:
  // A stretch [from, to) of the text, as offsets from its start.
  struct Span {
    std::ptrdiff_t from;
    std::ptrdiff_t to;
  };
  static constexpr std::ptrdiff_t kCellBytes = std::ptrdiff_t{64} << 10;
  // The longest identifier the filters hold: a longer one may be mentioned anywhere.
  static constexpr std::ptrdiff_t kLongest = 63;

  // Maps [begin, end) in cells of `cellBytes`, a positive multiple of 64. Stops early when `stop`
  // is set, and then tells nothing.
  MentionMap(const char* begin, const char* end, const std::atomic<bool>& stop,
             std::ptrdiff_t cellBytes = kCellBytes);

  // The cells that may mention one of the identifiers, adjacent ones joined, in text order; nullopt
  // when the map cannot tell: it was stopped, or an identifier is empty, longer than kLongest or
  // holds a line break.
  std::optional<std::vector<Span>> SpansMentioning(const std::vector<std::string_view>& identifiers) const;
  // The memory the map takes: at most about a quarter of the text's size, whatever the text.
  std::size_t HeldBytes() const;

 private:
  // The keys of the identifiers opened by the '@' in [from, to); they may run on to `end`.
  static void MapCell(const char* from, const char* to, const char* end, std::vector<std::uint64_t>& keys);
  // Adds the filter of the next cell's keys.
  void AddFilter(const std::vector<std::uint64_t>& keys);
  bool MayMention(std::size_t cell, std::uint64_t key) const;

  std::ptrdiff_t cellBytes_;
  std::ptrdiff_t size_;
  bool complete_ = false;
  // A filter a cell, each of its own size: a text's filters grown as one array would need twice
  // their room while it moves.
  std::vector<std::vector<std::uint64_t>> filters_;
};

}  // namespace kinshelf::gedcom

// Maps a large text's mentions on a helper thread.
#include "gedcom/MentionMapBuilder.h"

#include "gedcom/PageWarmer.h"

namespace kinshelf::gedcom {

MentionMapBuilder::MentionMapBuilder(const char* begin, const char* end) {
  // A small text is searched whole faster than a thread starts.
  if (end - begin < PageWarmer::kMinimumSize) return;
  helper_ = std::thread([this, begin, end] {
    try {
      map_ = std::make_unique<MentionMap>(begin, end, stop_);
    } catch (...) {
      // Without a map, the search reads the whole text.
      map_.reset();
    }
  });
}

MentionMapBuilder::~MentionMapBuilder() {
  stop_.store(true, std::memory_order_relaxed);
  if (helper_.joinable()) helper_.join();
}

std::unique_ptr<MentionMap> MentionMapBuilder::Take() {
  if (helper_.joinable()) helper_.join();
  return std::move(map_);
}

}  // namespace kinshelf::gedcom

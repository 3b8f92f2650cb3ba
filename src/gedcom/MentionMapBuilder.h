// Maps a large text's mentions (MentionMap) on a helper thread while the load's passes run on this
// one. Reading every page ahead of the passes, it warms them as the page warmer would. The helper
// only reads the mapping and fills the map it hands over; the object stops and joins it.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "gedcom/MentionMap.h"

namespace kinshelf::gedcom {

class MentionMapBuilder {
 public:
  // Starts the helper for [begin, end) when the text is large enough for a map to pay.
  MentionMapBuilder(const char* begin, const char* end);
  // Stops the helper and waits for it.
  ~MentionMapBuilder();
  MentionMapBuilder(const MentionMapBuilder&) = delete;
  MentionMapBuilder& operator=(const MentionMapBuilder&) = delete;

  // Waits for the map and hands it over; null for a small text, or when the map could not be made.
  std::unique_ptr<MentionMap> Take();

 private:
  std::atomic<bool> stop_{false};
  std::unique_ptr<MentionMap> map_;
  std::thread helper_;
};

}  // namespace kinshelf::gedcom

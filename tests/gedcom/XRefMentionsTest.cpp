// The search for mentions of identifiers, against a byte-by-byte reading of the same rule, on random
// texts that put identifiers, '@', NUL bytes and record starts at every distance from each other and
// from the end of the text; the same search through a map of the mentions finds the same records.
#include "gedcom/XRefMentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "gedcom/GedcomScan.h"
#include "support/ScratchFolder.h"

namespace kinshelf {
namespace {

// The rule read byte by byte: an '@' whose identifier (up to the next '@' or NUL before the end)
// is one looked for; after a mention, the search goes on at the next record start.
std::vector<std::ptrdiff_t> ReferenceMentions(std::string_view text,
                                              const std::vector<std::string_view>& looked) {
  std::vector<std::ptrdiff_t> found;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '@') continue;
    const std::size_t close = text.find_first_of(std::string_view("@\0", 2), at + 1);
    if (close == std::string_view::npos) continue;
    const std::string_view identifier = text.substr(at + 1, close - at - 1);
    if (std::find(looked.begin(), looked.end(), identifier) == looked.end()) continue;
    found.push_back(static_cast<std::ptrdiff_t>(at));
    const char* next = gedcom::FindRecordStart(text.data() + at, text.data() + text.size());
    at = static_cast<std::size_t>(next - text.data()) - 1;
  }
  return found;
}

// The records (stretches between record starts) holding the mentions, given from the text start.
std::set<std::ptrdiff_t> Stretches(const WGEDTextMMF& mapped, const std::vector<std::ptrdiff_t>& mentions) {
  std::vector<std::ptrdiff_t> starts;
  for (const char* p = mapped.TextStart(); p < mapped.TextEnd();
       p = gedcom::FindRecordStart(p, mapped.TextEnd()))
    starts.push_back(p - mapped.TextStart());
  std::set<std::ptrdiff_t> stretches;
  for (const std::ptrdiff_t mention : mentions)
    stretches.insert(std::upper_bound(starts.begin(), starts.end(), mention) - starts.begin());
  return stretches;
}

std::vector<std::ptrdiff_t> Offsets(const WGEDTextMMF& mapped, const std::vector<const char*>& mentions) {
  std::vector<std::ptrdiff_t> offsets;
  for (const char* mention : mentions) offsets.push_back(mention - mapped.TextStart());
  return offsets;
}

const std::atomic<bool> kRunning = false;

std::vector<std::string> Split(std::string_view joined) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= joined.size();) {
    const std::size_t bar = std::min(joined.find('|', start), joined.size());
    pieces.emplace_back(joined.substr(start, bar - start));
    start = bar + 1;
  }
  return pieces;
}

// Identifiers about as long as the 64-byte blocks the search looks at, and longer.
const std::string kLong(62, 'G');
const std::string kLonger = kLong + "H";
const std::string kLongest = kLonger + std::string(40, 'J');

// Random text from pieces that make and break identifiers; never empty, which maps nothing. The
// pieces are split at '|', and '#' stands for a NUL byte, which ends an identifier as an '@' does.
std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> kPieces = Split(
      "@I1@|@I12@|@F3@|@I123456789012@|@I1|I1@|@|#|\n0 |\r\n1 |abcdefgh|@@|@F3|@I12345678901234567890@| @X9@ "
      "|      |@L1234567890123456789012345678901234567890@|@" +
      kLongest + "@|@" + kLonger + "@|@" + kLong + "@");
  std::string text;
  const auto pieces = std::uniform_int_distribution<int>(1, 120)(random);
  for (int k = 0; k < pieces; ++k) text += kPieces[random() % kPieces.size()];
  std::replace(text.begin(), text.end(), '#', '\0');
  return text;
}

TEST(XRefMentions, AreThoseOfTheRuleReadByteByByte) {
  const std::vector<std::vector<std::string_view>> lookedFor = {
      {"I1"},
      {"F3", "I12"},
      {"I123456789012"},
      {"I12345678901234567890", "X9", "I1"},
      {"L1234567890123456789012345678901234567890", "F3"},
      {kLong, "I1"},
      {kLonger},
      {kLongest, "X9"}};
  std::mt19937 random(7);
  test::ScratchFolder folder;
  for (int round = 0; round < 400; ++round) {
    const std::string text = RandomText(random);
    const WGEDTextMMF mapped(folder.WriteFile("t" + std::to_string(round) + ".ged", text));
    const std::string_view read(mapped.TextStart(),
                                static_cast<std::size_t>(mapped.TextEnd() - mapped.TextStart()));
    for (const auto& looked : lookedFor) {
      const std::vector<std::ptrdiff_t> found = Offsets(mapped, gedcom::FindXRefMentions(mapped, looked));
      ASSERT_EQ(found, ReferenceMentions(read, looked)) << "round " << round << ", text:\n" << text;
      const gedcom::MentionMap map(mapped.TextStart(), mapped.TextEnd(), kRunning, 64 * (1 + round % 3));
      ASSERT_EQ(Stretches(mapped, Offsets(mapped, gedcom::FindXRefMentions(mapped, looked, &map))),
                Stretches(mapped, found))
          << "round " << round << ", text:\n"
          << text;
    }
  }
}

// A map names the cells that mention an identifier, and no others; it cannot tell of an identifier
// it holds no filter for, nor when it was stopped.
TEST(MentionMap, NamesTheCellsThatMentionAnIdentifier) {
  std::string text;
  std::ptrdiff_t husband = 0;
  for (int n = 1; text.size() < 64 * 1024; ++n) {
    if (n == 300) husband = static_cast<std::ptrdiff_t>(text.size()) / 1024 * 1024;
    if (n == 300) text += "1 HUSB @X1@\n";
    text += "1 CHIL @I" + std::to_string(n) + "@\n";
  }
  const char* begin = text.data();
  const gedcom::MentionMap map(begin, begin + text.size(), kRunning, 1024);
  using Spans = std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>>;
  const auto spans = [&](const std::vector<std::string_view>& identifiers) {
    Spans found;
    const auto mentioning = map.SpansMentioning(identifiers);
    for (const auto span : mentioning.value()) found.emplace_back(span.from, span.to);
    return found;
  };
  EXPECT_EQ(spans({"X1"}), (Spans{{husband, husband + 1024}}));
  EXPECT_EQ(spans({"I1", "X1"}), (Spans{{0, 1024}, {husband, husband + 1024}}));
  EXPECT_EQ(spans({"I1", "I2", "I3"}), (Spans{{0, 1024}}));
  EXPECT_EQ(spans({"I9999999", "X"}), Spans{});
  EXPECT_FALSE(map.SpansMentioning({std::string_view(kLongest)}).has_value());
  EXPECT_FALSE(map.SpansMentioning({"I1\n"}).has_value());
  const std::atomic<bool> stopped = true;
  EXPECT_FALSE(
      gedcom::MentionMap(begin, begin + text.size(), stopped, 1024).SpansMentioning({"X1"}).has_value());
}

// A text that is all mentions gets a map of a quarter of its size at most, which still leads the
// search everywhere.
TEST(MentionMap, StaysSmallOnATextOfMentionsAlone) {
  std::string text;
  for (int n = 0; n < 250'000; ++n) text += n % 1000 == 0 ? "\n0 @a@" : "@a";
  const char* begin = text.data();
  const gedcom::MentionMap map(begin, begin + text.size(), kRunning, 4096);
  EXPECT_LE(map.HeldBytes(), text.size() / 4 + text.size() / 64);
  const auto spans = map.SpansMentioning({"a"});
  ASSERT_TRUE(spans.has_value());
  ASSERT_EQ(spans->size(), 1u);
  EXPECT_EQ(spans->front().from, 0);
  EXPECT_EQ(spans->front().to, static_cast<std::ptrdiff_t>(text.size()));
}

}  // namespace
}  // namespace kinshelf

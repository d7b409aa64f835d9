#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Finds the parts of a store's file and of its write-ahead log, to damage one of them.
namespace cabinet::test {

inline std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int size = 4) {
  std::uint32_t word = 0;
  for (int n = 0; n < size; ++n) word = word << 8 | static_cast<std::uint8_t>(bytes[at + n]);
  return word;
}

inline std::size_t PageSize(std::string_view store) {
  const std::uint32_t size = BigEndian(store, 16, 2);
  return size == 1 ? 65536 : size;
}

/// Index pages begin with 0x02 or 0x0A, and table pages with 0x05 or 0x0D.
inline constexpr std::string_view INDEX_PAGES = "\x02\x0A", TABLE_LEAVES = "\x0D";

/// Where each page of a closed store begins, if its first byte is one of `kinds`.
inline std::vector<std::size_t> PagesOf(std::string_view store, std::string_view kinds) {
  const std::size_t size = PageSize(store);
  std::vector<std::size_t> pages;
  for (std::size_t page = 0; page < store.size() / size; ++page) {
    // The first page holds the file's header first.
    if (kinds.find(store[page * size + (page == 0 ? 100 : 0)]) != kinds.npos) {
      pages.push_back(page * size);
    }
  }
  return pages;
}

struct LogFrame {
  std::size_t at;
  bool endsCommit;
};

/// The whole frames of a write-ahead log.
inline std::vector<LogFrame> FramesOf(std::string_view log) {
  const std::size_t size = 24 + BigEndian(log, 8);
  std::vector<LogFrame> frames;
  for (std::size_t at = 32; at + size <= log.size(); at += size) {
    frames.push_back({at, BigEndian(log, at + 4) != 0});
  }
  return frames;
}

inline void Garble(std::string& bytes, std::size_t from, std::size_t count) {
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), count, '\xFF');
}

/// Every index page, so that the table alone is sound.
inline std::string WithoutIndex(std::string store) {
  for (const std::size_t page : PagesOf(store, INDEX_PAGES)) Garble(store, page, PageSize(store));
  return store;
}

/// The second commit spoiled, so that SQLite would read the log only up to the first.
inline std::string WithSecondCommitSpoiled(std::string log) {
  const auto frames = FramesOf(log);
  const auto first = std::ranges::find_if(frames, &LogFrame::endsCommit);
  if (first != frames.end() && first + 1 != frames.end()) Garble(log, (first + 1)->at + 24, 64);
  return log;
}

}  // namespace cabinet::test

#pragma once

#include <cstdint>
#include <string_view>

/// The few pieces of SQLite's file layout that the store reads for itself: its words, and the
/// running checksum of its write-ahead log.
namespace cabinet::host::store {

inline constexpr std::size_t LOG_HEADER = 32, FRAME_HEADER = 24, SMALLEST_PAGE = 512,
                             LARGEST_PAGE = 65536;
inline constexpr std::uint32_t LOG_MAGIC = 0x377f0682;

/// The caller makes sure that the four bytes are there.
inline std::uint32_t Word(std::string_view bytes, std::size_t at, bool isBigEndian = true) {
  std::uint32_t word = 0;
  for (int n = 0; n < 4; ++n) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (isBigEndian ? n : 3 - n)]);
    word = word << 8 | byte;
  }
  return word;
}

inline bool IsPageSize(std::uint64_t size) {
  return size >= SMALLEST_PAGE && size <= LARGEST_PAGE && (size & (size - 1)) == 0;
}

/// The running checksum of a write-ahead log, over whole pairs of words.
struct LogSum {
  std::uint32_t first = 0, second = 0;

  /// The sum stored at `at`.
  static LogSum At(std::string_view bytes, std::size_t at) {
    return {Word(bytes, at), Word(bytes, at + 4)};
  }
  LogSum Over(std::string_view bytes, bool isBigEndian) const {
    LogSum sum = *this;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      sum.first += Word(bytes, at, isBigEndian) + sum.second;
      sum.second += Word(bytes, at + 4, isBigEndian) + sum.first;
    }
    return sum;
  }
  bool operator==(const LogSum&) const = default;
  bool Matches(std::string_view bytes, std::size_t at) const { return *this == At(bytes, at); }
};

}  // namespace cabinet::host::store

#include "platform/host/prefs_salvage.h"

#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/store_format.h"

namespace cabinet::host {
namespace {

using namespace store;

constexpr std::size_t FILE_HEADER = 100;
constexpr std::string_view FILE_MAGIC{"SQLite format 3\0", 16};
/// The first byte of each kind of tree page.
constexpr std::uint8_t INDEX_INNER = 2, TABLE_INNER = 5, INDEX_LEAF = 10, TABLE_LEAF = 13;
/// A row of ours has two columns, and the table that lists the tables has five. Many more is no
/// record at all.
constexpr std::size_t MOST_COLUMNS = 16;

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t n = 0; n < size; ++n) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + n]);
  }
  return value;
}

/// One to nine bytes, seven bits a byte but eight in the ninth. Nothing when the bytes run out.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int n = 0; n < 9 && at < bytes.size(); ++n) {
    const auto byte = static_cast<std::uint8_t>(bytes[at++]);
    if (n == 8) return value << 8 | byte;
    value = value << 7 | (byte & 0x7F);
    if ((byte & 0x80) == 0) return value;
  }
  return std::nullopt;
}

/// How many bytes a column of this serial type takes; nothing for the two reserved types.
std::optional<std::uint64_t> ColumnSize(std::uint64_t type) {
  constexpr std::uint64_t SIZES[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (type < 10) return SIZES[type];
  if (type < 12) return std::nullopt;
  return (type - 12) / 2;
}

struct Column {
  std::uint64_t type;
  std::string_view bytes;

  bool IsText() const { return type >= 13 && type % 2 == 1; }
};

/// The columns of a record, when the whole of it is there and adds up.
std::optional<std::vector<Column>> ParseRecord(std::string_view record) {
  std::size_t at = 0;
  const auto headerSize = Varint(record, at);
  if (!headerSize || *headerSize < at || *headerSize > record.size()) return std::nullopt;
  std::vector<std::uint64_t> types;
  while (at < *headerSize) {
    const auto type = Varint(record, at);
    if (!type || types.size() == MOST_COLUMNS) return std::nullopt;
    types.push_back(*type);
  }
  if (at != *headerSize) return std::nullopt;
  std::vector<Column> columns;
  for (const std::uint64_t type : types) {
    const auto size = ColumnSize(type);
    if (!size || *size > record.size() - at) return std::nullopt;
    columns.push_back({type, record.substr(at, *size)});
    at += *size;
  }
  if (at != record.size()) return std::nullopt;
  return columns;
}

/// The first column of a record of which only the beginning is there, when it is text.
std::optional<std::string> FirstText(std::string_view start) {
  std::size_t at = 0;
  const auto headerSize = Varint(start, at);
  if (!headerSize) return std::nullopt;
  const auto type = Varint(start, at);
  if (!type || at > *headerSize || !Column{*type, {}}.IsText()) return std::nullopt;
  const std::uint64_t size = *ColumnSize(*type);
  if (*headerSize > start.size() || size > start.size() - *headerSize) return std::nullopt;
  return std::string(start.substr(*headerSize, size));
}

/// As SQLite hands a column of ours to the store: a number that is no `int` comes as its digits.
PrefValue ValueOf(const Column& column) {
  if (column.type == 0) return std::string();
  if (column.type == 8 || column.type == 9) return static_cast<int>(column.type - 8);
  if (column.type == 7) {
    return static_cast<float>(std::bit_cast<double>(BigEndian(column.bytes, 0, 8)));
  }
  if (column.type <= 6) {
    const std::size_t size = column.bytes.size();
    std::uint64_t bits = BigEndian(column.bytes, 0, size);
    // Spread the sign over the bytes that are not stored.
    if (size < 8 && (bits >> (size * 8 - 1) & 1) != 0) bits |= ~std::uint64_t(0) << (size * 8);
    const auto whole = static_cast<std::int64_t>(bits);
    if (std::in_range<int>(whole)) return static_cast<int>(whole);
    return std::to_string(whole);
  }
  return std::string(column.bytes);
}

/// A page as read from the file or from one frame of the log.
struct Copy {
  std::string_view bytes;
  /// 0 for the file, and n for the log's nth frame: a greater one is newer.
  int source = 0;
  /// A newer frame of the page failed its checksum, so this copy may be out of date.
  bool isStale = false;
};

/// The first byte of a tree page, and where its cells are listed.
struct TreePage {
  std::uint8_t kind;
  std::size_t header, pointers;
  std::size_t count;
};

struct Found {
  PrefValue value;
  int source;
  std::int64_t row;

  bool IsNewerThan(const Found& other) const {
    return std::pair(source, row) > std::pair(other.source, other.row);
  }
};

class Salvager {
 public:
  Salvager(std::string_view store, std::string_view log) : _store(store), _log(log) {}

  PrefsSalvage Run() {
    PrefsSalvage salvage;
    FindPageSize();
    if (_pageSize == 0) {
      salvage.isLostCountShort = !_store.empty() || !_log.empty();
      return salvage;
    }
    for (std::size_t at = 0; at < _store.size(); at += _pageSize) {
      _copies[static_cast<std::uint32_t>(at / _pageSize + 1)] = {_store.substr(at, _pageSize)};
    }
    ReadLog();
    ReadFreeList();
    for (const auto& [number, copy] : _copies) {
      if (!_free.contains(number)) ReadPage(number, copy);
    }

    for (auto& [key, found] : _found) salvage.values.emplace(key, std::move(found.value));
    for (const std::string& key : _known) salvage.lost += salvage.values.contains(key) ? 0 : 1;
    salvage.isLostCountShort = _isInDoubt || !IsIndexWhole();
    return salvage;
  }

 private:
  void FindPageSize() {
    if (_store.size() >= FILE_HEADER && _store.starts_with(FILE_MAGIC)) {
      const std::uint64_t size = BigEndian(_store, 16, 2);
      _pageSize = size == 1 ? LARGEST_PAGE : size;
      if (!IsPageSize(_pageSize)) _pageSize = 0;
    }
    _hasLogHeader = _log.size() >= LOG_HEADER && (Word(_log, 0) & ~1u) == LOG_MAGIC &&
                    IsPageSize(Word(_log, 8)) &&
                    LogSum().Over(_log.substr(0, 24), (Word(_log, 0) & 1) != 0).Matches(_log, 24);
    if (_pageSize == 0 && _hasLogHeader) _pageSize = Word(_log, 8);
    // The header's own figure may be what the damage changed.
    if (_pageSize == 0 || (_store.size() > _pageSize && TreePagesAt(_pageSize) == 0)) {
      if (const std::size_t guess = GuessPageSize(); guess != 0) _pageSize = guess;
    }
    // The store reserves no bytes at the ends of its pages.
    _usable = _pageSize;
  }

  std::size_t TreePagesAt(std::size_t size) const {
    std::size_t count = 0;
    for (std::size_t at = size; at < _store.size(); at += size) {
      count += LooksLikeTreePage(_store.substr(at, size), size) ? 1 : 0;
    }
    return count;
  }

  /// How many frames of the log hold a tree page, if its pages are of this size.
  std::size_t TreeFramesAt(std::size_t size) const {
    std::size_t count = 0;
    for (std::size_t at = LOG_HEADER; at + FRAME_HEADER + size <= _log.size();
         at += FRAME_HEADER + size) {
      count += LooksLikeTreePage(_log.substr(at + FRAME_HEADER, size), size) ? 1 : 0;
    }
    return count;
  }

  /// The size at which the most pages of the file, or else of the log, read as tree pages. A
  /// smaller one falls inside pages, where the bytes hardly ever make sense as a page's header
  /// and cell list.
  std::size_t GuessPageSize() const {
    std::size_t best = 0;
    std::pair<std::size_t, std::size_t> bestCounts{0, 0};
    for (std::size_t size = SMALLEST_PAGE; size <= LARGEST_PAGE; size *= 2) {
      const std::pair counts{TreePagesAt(size), TreeFramesAt(size)};
      if (counts > bestCounts) {
        best = size;
        bestCounts = counts;
      }
    }
    return best;
  }

  static bool LooksLikeTreePage(std::string_view page, std::size_t size) {
    if (page.size() != size) return false;
    const auto kind = static_cast<std::uint8_t>(page[0]);
    if (kind != INDEX_INNER && kind != TABLE_INNER && kind != INDEX_LEAF && kind != TABLE_LEAF) {
      return false;
    }
    const std::size_t header = kind == INDEX_INNER || kind == TABLE_INNER ? 12 : 8;
    const std::size_t count = BigEndian(page, 3, 2);
    std::size_t content = BigEndian(page, 5, 2);
    if (content == 0) content = 65536;
    const std::size_t cellsFrom = header + 2 * count;
    // An empty page has its cells begin at its very end.
    if (count == 0) return content == size;
    if (cellsFrom > content || content > size) return false;
    for (std::size_t cell = 0; cell < count; ++cell) {
      const std::size_t at = BigEndian(page, header + 2 * cell, 2);
      if (at < content || at >= size) return false;
    }
    return true;
  }

  /// Takes the frames of the log's current generation up to its last commit. Each is checked on
  /// its own, from the sum stored in the frame before it, so that one bad frame spoils no other.
  void ReadLog() {
    const std::size_t frameSize = _hasLogHeader ? Word(_log, 8) : _pageSize;
    if (_log.size() < LOG_HEADER + FRAME_HEADER + frameSize) return;
    if (frameSize != _pageSize) {
      _isInDoubt = true;
      return;
    }
    // Without its header, the log's generation is that of its first frame, since a log that
    // begins again is written from its start.
    const std::string_view salt = _log.substr(_hasLogHeader ? 16 : LOG_HEADER + 8, 8);
    std::vector<bool> orders{(Word(_log, 0) & 1) != 0};
    if (!_hasLogHeader) {
      _isInDoubt = true;
      orders = {false, true};
    }

    struct Frame {
      std::uint32_t page;
      std::size_t at;
      bool isSound, endsCommit;
    };
    std::vector<Frame> frames;
    LogSum stored = LogSum::At(_log, 24), computed = stored;
    for (std::size_t at = LOG_HEADER; at + FRAME_HEADER + frameSize <= _log.size();
         at += FRAME_HEADER + frameSize) {
      if (_log.substr(at + 8, 8) != salt) continue;
      const std::string_view head = _log.substr(at, 8), page = _log.substr(at + 24, frameSize);
      bool isSound = false;
      for (const bool isBigEndian : orders) {
        for (const LogSum seed : {stored, computed}) {
          isSound = isSound ||
                    seed.Over(head, isBigEndian).Over(page, isBigEndian).Matches(_log, at + 16);
        }
      }
      computed = computed.Over(head, orders.front()).Over(page, orders.front());
      stored = LogSum::At(_log, at + 16);
      frames.push_back({Word(_log, at), at + FRAME_HEADER, isSound, Word(_log, at + 4) != 0});
    }

    // What follows the last commit was never committed: a kill tore it.
    std::size_t committed = 0;
    for (std::size_t n = 0; n < frames.size(); ++n) {
      if (frames[n].isSound && frames[n].endsCommit) committed = n + 1;
    }
    for (std::size_t n = 0; n < committed; ++n) {
      const Frame& frame = frames[n];
      if (!frame.isSound) {
        _isInDoubt = true;
        if (const auto held = _copies.find(frame.page); held != _copies.end()) {
          held->second.isStale = true;
        }
      } else if (frame.page > 0) {
        _copies[frame.page] = {_log.substr(frame.at, frameSize), static_cast<int>(n) + 1};
      }
    }
  }

  /// The pages that the newest first page names as free. When the list does not add up to the
  /// count beside it, it is damaged, and no page is passed over.
  void ReadFreeList() {
    const auto first = _copies.find(1);
    if (first == _copies.end() || first->second.bytes.size() < FILE_HEADER ||
        !first->second.bytes.starts_with(FILE_MAGIC)) {
      return;
    }
    const std::uint32_t count = Word(first->second.bytes, 36);
    std::set<std::uint32_t> free;
    for (std::uint32_t trunk = Word(first->second.bytes, 32); trunk != 0;) {
      const auto page = _copies.find(trunk);
      if (page == _copies.end() || page->second.bytes.size() < 8 || !free.insert(trunk).second) {
        return;
      }
      const std::string_view bytes = page->second.bytes;
      const std::size_t leaves = Word(bytes, 4);
      if (leaves > _usable / 4 - 2 || 8 + 4 * leaves > bytes.size()) return;
      for (std::size_t leaf = 0; leaf < leaves; ++leaf) free.insert(Word(bytes, 8 + 4 * leaf));
      if (free.size() > count) return;
      trunk = Word(bytes, 0);
    }
    if (free.size() == count) _free = std::move(free);
  }

  std::optional<TreePage> TreePageOf(std::uint32_t number, std::string_view bytes) const {
    const std::size_t header = number == 1 ? FILE_HEADER : 0;
    if (bytes.size() < header + 12) return std::nullopt;
    const auto kind = static_cast<std::uint8_t>(bytes[header]);
    if (kind != INDEX_INNER && kind != TABLE_INNER && kind != INDEX_LEAF && kind != TABLE_LEAF) {
      return std::nullopt;
    }
    const bool isInner = kind == INDEX_INNER || kind == TABLE_INNER;
    return TreePage{kind, header, header + (isInner ? 12 : 8), BigEndian(bytes, header + 3, 2)};
  }

  /// How much of a payload lies on the tree page itself, the rest going to overflow pages.
  std::size_t LocalSize(std::uint64_t payload, bool isTable) const {
    const std::size_t most = isTable ? _usable - 35 : (_usable - 12) * 64 / 255 - 23;
    if (payload <= most) return payload;
    const std::size_t least = (_usable - 12) * 32 / 255 - 23;
    const std::size_t local = least + (payload - least) % (_usable - 4);
    return local <= most ? local : least;
  }

  /// The payload whole, following its overflow pages; only its start when the chain breaks.
  std::pair<std::string, bool> Payload(std::string_view local, std::uint64_t size,
                                       std::uint32_t overflow) {
    std::string payload(local);
    std::set<std::uint32_t> chain;
    while (payload.size() < size) {
      const auto page = _copies.find(overflow);
      if (page == _copies.end() || page->second.isStale || !chain.insert(overflow).second ||
          _free.contains(overflow) || page->second.bytes.size() < 4) {
        return {std::move(payload), false};
      }
      const std::string_view bytes = page->second.bytes;
      const std::size_t take = std::min<std::uint64_t>(size - payload.size(), _usable - 4);
      if (bytes.size() < 4 + take) return {std::move(payload), false};
      payload += bytes.substr(4, take);
      overflow = Word(bytes, 0);
    }
    return {std::move(payload), true};
  }

  void ReadPage(std::uint32_t number, const Copy& copy) {
    const auto page = TreePageOf(number, copy.bytes);
    if (!page) return;
    const std::string_view bytes = copy.bytes.substr(0, _usable);
    const bool isInner = page->kind == INDEX_INNER || page->kind == TABLE_INNER;
    if (isInner) _children[number].push_back(Word(bytes, page->header + 8));
    bool isWhole = true;
    // A damaged count runs the list into the cells, which no entry of the list may reach.
    std::size_t cellsFrom = bytes.size();
    for (std::size_t cell = 0; cell < page->count; ++cell) {
      const std::size_t listed = page->pointers + 2 * cell;
      if (listed + 2 > cellsFrom) {
        isWhole = false;
        break;
      }
      const std::size_t at = BigEndian(bytes, listed, 2);
      if (at < listed + 2 || at >= bytes.size()) {
        isWhole = false;
        continue;
      }
      cellsFrom = std::min(cellsFrom, at);
      isWhole = ReadCell(number, *page, copy, at) && isWhole;
    }
    if (page->kind == INDEX_INNER || page->kind == INDEX_LEAF) _isIndexPageWhole[number] = isWhole;
  }

  /// Whether the cell at `at` could be read.
  bool ReadCell(std::uint32_t number, const TreePage& page, const Copy& copy, std::size_t at) {
    const std::string_view bytes = copy.bytes.substr(0, _usable);
    if (page.kind == INDEX_INNER || page.kind == TABLE_INNER) {
      if (at + 4 > bytes.size()) return false;
      _children[number].push_back(Word(bytes, at));
      at += 4;
    }
    if (page.kind == TABLE_INNER) return Varint(bytes, at).has_value();
    const auto size = Varint(bytes, at);
    std::optional<std::uint64_t> row = 0;
    if (page.kind == TABLE_LEAF) row = Varint(bytes, at);
    if (!size || !row) return false;
    const std::size_t local = LocalSize(*size, page.kind == TABLE_LEAF);
    const bool overflows = local < *size;
    if (at + local + (overflows ? 4 : 0) > bytes.size()) return false;
    const auto [payload, isWhole] =
        Payload(bytes.substr(at, local), *size, overflows ? Word(bytes, at + local) : 0);
    const auto record = isWhole ? ParseRecord(payload) : std::nullopt;
    if (!record) {
      if (const auto key = FirstText(payload)) _known.insert(*key);
      return false;
    }
    // The first page lists the tables, in rows of its own shape.
    if (number == 1) return true;
    if (record->size() != 2 || !(*record)[0].IsText()) return false;
    std::string key((*record)[0].bytes);
    if (page.kind == INDEX_LEAF || page.kind == INDEX_INNER) {
      _known.insert(std::move(key));
      return true;
    }
    const Found found{ValueOf((*record)[1]), copy.source, static_cast<std::int64_t>(*row)};
    const auto held = _found.find(key);
    if (held == _found.end()) {
      _found.emplace(std::move(key), found);
    } else if (found.IsNewerThan(held->second)) {
      held->second = found;
    }
    return true;
  }

  /// Whether the key index was read whole: one tree, every page of it found and read.
  bool IsIndexWhole() const {
    std::set<std::uint32_t> pages, children;
    for (const auto& [number, isWhole] : _isIndexPageWhole) pages.insert(number);
    for (const std::uint32_t number : pages) {
      const auto listed = _children.find(number);
      if (listed != _children.end()) children.insert(listed->second.begin(), listed->second.end());
    }
    std::vector<std::uint32_t> roots;
    for (const std::uint32_t number : pages) {
      if (!children.contains(number)) roots.push_back(number);
    }
    if (roots.size() != 1) return false;
    std::set<std::uint32_t> reached;
    for (std::vector<std::uint32_t> next = roots; !next.empty();) {
      const std::uint32_t number = next.back();
      next.pop_back();
      const auto read = _isIndexPageWhole.find(number);
      if (read == _isIndexPageWhole.end() || !read->second || !reached.insert(number).second) {
        return false;
      }
      if (const auto listed = _children.find(number); listed != _children.end()) {
        next.insert(next.end(), listed->second.begin(), listed->second.end());
      }
    }
    return reached.size() == pages.size();
  }

  std::string_view _store, _log;
  std::size_t _pageSize = 0, _usable = 0;
  bool _hasLogHeader = false;
  /// A frame of the log was not read, so that the key index may be out of date.
  bool _isInDoubt = false;
  std::map<std::uint32_t, Copy> _copies;
  std::set<std::uint32_t> _free;
  std::map<std::uint32_t, std::vector<std::uint32_t>> _children;
  std::map<std::uint32_t, bool> _isIndexPageWhole;
  std::map<std::string, Found> _found;
  std::set<std::string> _known;
};

}  // namespace

PrefsSalvage SalvagePrefs(std::string_view store, std::string_view log) {
  return Salvager(store, log).Run();
}

}  // namespace cabinet::host

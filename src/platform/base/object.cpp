#include "platform/base/object.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace cabinet {
namespace {

struct Heap {
  struct Entry {
    std::unique_ptr<Object> object;
    std::uint64_t serial;
  };
  std::unordered_map<const Object*, Entry> entries;
  std::vector<Handle<Object>> disposed;
  std::uint64_t nextSerial = 0;
};

// Never destroyed: objects must not be freed at exit, in no known order.
Heap& TheHeap() {
  static Heap& heap = *new Heap;
  return heap;
}

}  // namespace

void Object::Dispose() {
  if (std::exchange(_disposed, true)) return;
  TheHeap().disposed.emplace_back(this);
  OnDispose();
}

namespace objects {

void Adopt(std::unique_ptr<Object> object) {
  Heap& heap = TheHeap();
  const Object* key = object.get();
  heap.entries.emplace(key, Heap::Entry{std::move(object), heap.nextSerial++});
}

void FreeDisposed() {
  Heap& heap = TheHeap();
  while (!heap.disposed.empty()) {
    // Extracting first lets a destructor make or dispose objects without upsetting the map.
    for (const auto& object : std::exchange(heap.disposed, {})) heap.entries.extract(object.Get());
  }
}

void FreeAll() {
  Heap& heap = TheHeap();
  while (!heap.entries.empty()) {
    std::vector<std::pair<std::uint64_t, Object*>> all;
    for (const auto& [key, entry] : heap.entries)
      all.emplace_back(entry.serial, entry.object.get());
    std::ranges::sort(all, std::greater{});
    for (auto [serial, object] : all) object->Dispose();
    FreeDisposed();
  }
}

std::size_t Count() { return TheHeap().entries.size(); }

}  // namespace objects
}  // namespace cabinet

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace cabinet {

/// Recycles items, usually pointers to widgets or scene objects. It never disposes one.
template <class T>
class ObjPool {
 public:
  /// `actReset` runs on an item that is reused, never on a new one.
  explicit ObjPool(std::function<T()> funNew, std::function<void(T&)> actReset = nullptr)
      : _funNew(std::move(funNew)), _actReset(std::move(actReset)) {}

  /// The item stored last, or a new one.
  T Get() {
    if (_stack.empty()) return _funNew();
    T item = std::move(_stack.back());
    _stack.pop_back();
    if (_actReset) _actReset(item);
    return item;
  }

  void Store(T item) { _stack.push_back(std::move(item)); }
  const std::vector<T>& GetAll() const { return _stack; }
  void Clear() { _stack.clear(); }

 private:
  std::vector<T> _stack;
  std::function<T()> _funNew;
  std::function<void(T&)> _actReset;
};

}  // namespace cabinet

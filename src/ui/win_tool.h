#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ui/window_extend.h"

/// Fills the window registry.
namespace cabinet::WinTool {
namespace detail {

inline std::string ValueOf(const char* sample) { return sample; }
template <class T>
T ValueOf(T (*makeSample)()) {
  return makeSample();
}
template <class T>
T ValueOf(const T& sample) {
  return sample;
}

template <class WindowClass, class... Args>
WindowExtend* Construct(const WindowValues& values) {
  return [&]<std::size_t... I>(std::index_sequence<I...>)->WindowExtend* {
    if (values.size() != sizeof...(Args) || !(values[I].Find<Args>() && ...)) return nullptr;
    return New<WindowClass>(*values[I].Find<Args>()...);
  }
  (std::index_sequence_for<Args...>());
}

}  // namespace detail

/// A row of the window table. It takes one sample for each argument of the window's constructor:
/// a value, or a function that makes one. Their types are those that `WindowManager::Open` wants.
template <std::derived_from<WindowExtend> WindowClass, class SkinClass, class... Samples>
WindowInfo Window(WindowId windowId, Samples... samples) {
  return {.windowId = windowId,
          .windowType = typeid(WindowClass),
          .createWindow = detail::Construct<WindowClass, decltype(detail::ValueOf(samples))...>,
          .createSkin = []() -> tk::Component* { return SkinClass::CreateInstance(); },
          .sampleValues = [=] { return WindowValues{Payload(detail::ValueOf(samples))...}; }};
}

/// Runs the package's binder, if it has one, and registers its windows.
void InitWindowPackage(void (*bindAll)(), std::string_view packageName,
                       std::initializer_list<WindowInfo> windowList);

}  // namespace cabinet::WinTool

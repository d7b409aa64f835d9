#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/base/delegate.h"

namespace cabinet::engine {
class Camera;
}

namespace cabinet::Ad {
struct AdRecord;
class ADUnitBase;
class INativeWrapper;
}  // namespace cabinet::Ad

/// The shapes of the callbacks between the ad library and its host.
namespace cabinet::ADExternalHandleDef {

using calleeBool2Void = Delegate<void(bool)>;
using calleeBytes2Void = Delegate<void(std::span<const std::byte>)>;
using calleeCollectAD = Delegate<void(const Ad::AdRecord&)>;
using calleeFetchMainCamera = Delegate<engine::Camera*()>;
/// Gets null when there is no native ad to show.
using calleeFetchNative2Show = Delegate<void(std::shared_ptr<Ad::INativeWrapper>)>;
using calleeInt2Void = Delegate<void(int)>;
/// Called on any thread. Runs the work on the main one, in a later frame, in the order given.
using calleeMainThread = Delegate<void(std::function<void()>)>;
using calleeStr2Void = Delegate<void(const std::string&)>;
using calleeString2Int = Delegate<int(const std::string&)>;
using calleeUnitBack = Delegate<void(Ad::ADUnitBase*)>;
using calleeVoid2Bool = Delegate<bool()>;
using calleeVoid2Int = Delegate<int()>;
using calleeVoid2Void = Action;

}  // namespace cabinet::ADExternalHandleDef

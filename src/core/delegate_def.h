#pragma once

#include "platform/base/delegate.h"

/// The callback shapes that the shell and the games hand one another. Each holds one target; an
/// `Event` holds several.
namespace cabinet::DelegateDef {

using calleeVoid = Action;
using calleeBool2Void = Delegate<void(bool)>;
using calleeInt2Void = Delegate<void(int)>;
using calleeVoid2Bool = Delegate<bool()>;
/// Takes an action that the callee runs when it is done.
using calleeDelayInvoke = Delegate<void(Action)>;

}  // namespace cabinet::DelegateDef

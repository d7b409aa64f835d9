/*
 * Schedules calls through the component's Invoke and keeps a handle to the instance created last.
 */
#include "core/my_manager.h"

#include "platform/base/log.h"
#include "platform/base/singleton.h"

namespace cabinet {
namespace {

constexpr float DELAY_SECONDS = 10;

}  // namespace

// The member hides the namespace's function of the same name, hence the qualified call.
MyManager* MyManager::Instance() { return cabinet::Instance<Handle<MyManager>>(); }

void MyManager::OnCreate() { cabinet::Instance<Handle<MyManager>>() = this; }

// The name is looked up when the delay ends, so an entry set in the meantime counts.
void MyManager::InvokeDelay(std::string fun, float millsec) {
  Invoke(millsec, {this, [this, fun = std::move(fun)] { CallMethod(fun); }});
}

void MyManager::InvokeDelay() {
  Invoke(DELAY_SECONDS, {this, [this] { delayFun(); }});
}

void MyManager::CallMethod(const std::string& name) const {
  if (const Action* method = methods.Find(name)) return (*method)();
  Log::Warning("@MyManager has no method {}", name);
}

}  // namespace cabinet

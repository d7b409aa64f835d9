/*
 * Keeps a model's listeners in a table keyed by event, and calls them when the model sends that
 * event. AddListener makes the entry; sending and removing only look one up.
 */
#include "core/model_base.h"

namespace cabinet {

ModelBase::ModelBase() = default;
// Only the Tracked base is passed on, so _events starts empty in the copy.
ModelBase::ModelBase(const ModelBase& other) : Tracked(other) {}
ModelBase::~ModelBase() = default;

void ModelBase::SendEvent(EventKey modelEvent, const Payload& param) const {
  if (const auto* event = _events.Find(modelEvent)) (*event)(param);
}

void ModelBase::AddListener(EventKey modelEvent, PayloadListener listener) {
  auto& event = _events[modelEvent];
  // With A and B held, adding A again gives B, A.
  event.Remove(listener);
  event.Append(std::move(listener));
}

void ModelBase::RemoveListener(EventKey modelEvent, const PayloadListener& listener) {
  if (auto* event = _events.Find(modelEvent)) event->Remove(listener);
}

void ModelBase::RemoveListeners(const Tracked* owner) {
  for (auto& [key, event] : _events) event.RemoveOwner(owner);
}

void ModelBase::ClearAllEventListener() { _events.clear(); }

void ModelBase::Dispose() { ClearAllEventListener(); }

}  // namespace cabinet

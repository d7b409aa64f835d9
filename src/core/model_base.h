#pragma once

#include <type_traits>
#include <typeindex>

#include "core/payload.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"

namespace cabinet {

/// Base of a model that announces its changes, keyed by an enumeration of its own.
///
/// Listeners belong to the object and not to its data: copying or assigning a model carries none
/// over and drops none.
class ModelBase : public Tracked {
 public:
  /// An enumerator of any enumeration, compared by type and value.
  struct EventKey {
    template <class E>
    requires std::is_enum_v<E> EventKey(E event)
        : type(typeid(E)), value(static_cast<int>(event)) {}
    bool operator==(const EventKey&) const = default;

    std::type_index type;
    int value;
  };

  ModelBase();
  ModelBase(const ModelBase&);
  ModelBase& operator=(const ModelBase&) { return *this; }
  virtual ~ModelBase();

  /// Calls, in order, the listeners that the event had when the call began.
  void SendEvent(EventKey modelEvent, const Payload& param = {}) const;

  /// A listener is held once: adding it again moves it last.
  void AddListener(EventKey modelEvent, PayloadListener listener);
  void RemoveListener(EventKey modelEvent, const PayloadListener& listener);
  /// Takes out all of the owner's listeners, of every event.
  void RemoveListeners(const Tracked* owner);
  void ClearAllEventListener();

  /// Drops every listener. The model itself stays, and can be filled again.
  virtual void Dispose();

 private:
  OrderedMap<EventKey, Event<const Payload&>> _events;
};

}  // namespace cabinet

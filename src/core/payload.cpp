/*
 * Logs the wanted and the held type when a payload is read as the wrong type; an empty payload
 * reports void.
 */
#include "core/payload.h"

#include "platform/base/log.h"

namespace cabinet {

void Payload::ReportMismatch(const std::type_info& wanted) const {
  Log::Error("@Payload a listener wants type {} but was sent type {}", wanted.name(),
             _value.type().name());
}

}  // namespace cabinet

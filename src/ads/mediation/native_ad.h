#pragma once

#include <memory>

#include "ads/mediation/ad_types.h"

namespace cabinet::Ad {

/// The view of one native ad, which belongs to whoever asked for it.
class INativeWrapper {
 public:
  virtual ~INativeWrapper() = default;

  virtual void Show() = 0;
  virtual void Dispose() = 0;
  virtual AD_CHANNEL GetAdChannel() const = 0;
  virtual void Show(int x, int y, int w, int h, NATIVE_STYLE style) = 0;

  /// The view as its network's own class, or null when it is of another network.
  template <class T>
  T* Cvt2Native() {
    return dynamic_cast<T*>(this);
  }
};

/// A unit whose loaded ad the game lays out itself.
class INativeUnit {
 public:
  virtual std::shared_ptr<INativeWrapper> PopAsWrapper() = 0;

 protected:
  ~INativeUnit() = default;
};

}  // namespace cabinet::Ad

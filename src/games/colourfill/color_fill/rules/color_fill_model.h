#pragma once

#include "games/colourfill/rules/fill_model.h"
#include "platform/base/singleton.h"

namespace cabinet::colorfill {

/// The colour-fill level that is being played or edited.
class ColorFillModel : public FillModel, public Singleton<ColorFillModel> {};

}  // namespace cabinet::colorfill

#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/scroll_pane.h"

namespace cabinet {

/// The bases of the generated component classes.
using ComponentExtend = tk::Component;
using ButtonExtend = tk::Button;
using LabelExtend = tk::Label;
using ComboBoxExtend = tk::ComboBox;
using ProgressBarExtend = tk::ProgressBar;
using ScrollBarExtend = tk::ScrollBar;
using SliderExtend = tk::Slider;

}  // namespace cabinet

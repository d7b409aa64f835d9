/*
 * Loops one of two transitions beside the hint, chosen by a count that is read from the preference
 * store at each call and not cached.
 */
#include "progress/play/stuck_guide.h"

#include "platform/host/prefs.h"
#include "platform/toolkit/transition.h"
#include "platform/toolkit/widget.h"

namespace cabinet {

StuckGuide::StuckGuide(std::string prefsKey, tk::Widget& hint, tk::Transition& atReset,
                       tk::Transition& atTip)
    : _prefsKey(std::move(prefsKey)), _hint(hint), _atReset(atReset), _atTip(atTip) {}

void StuckGuide::Show() {
  // Counts below 3 loop `_atReset`, 3 and 4 loop `_atTip`; from 5 on nothing starts.
  if (Count() >= TIP_GUIDE_COUNT) return;
  (Count() < RESET_GUIDE_COUNT ? _atReset : _atTip).Play(tk::Transition::FOREVER);
  _hint.SetVisible(true);
}

void StuckGuide::Hide() {
  _atReset.Stop();
  _atTip.Stop();
  _hint.SetVisible(false);
}

int StuckGuide::Count() const { return host::Prefs::inst().GetCount(_prefsKey); }

void StuckGuide::CountUpTo(int limit) {
  if (Count() < limit) host::Prefs::inst().SetInt(_prefsKey, Count() + 1);
}

}  // namespace cabinet

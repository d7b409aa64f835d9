/*
 * Animates windows in and out. A showing marks the window OPENED, runs the opening callbacks and
 * then goes to OnShown, either straight away or when the pane arrives; hiding ends in
 * HideImmediately in the same two ways. The content pane moves or scales between its place and a
 * pose out of sight, while the whole window, veil included, fades.
 */
#include "platform/base/log.h"
#include "platform/toolkit/root.h"
#include "platform/tween/tween.h"
#include "ui/window_extend.h"

namespace cabinet {
namespace {

/// How the content pane stands while it is out of sight.
struct Pose {
  Vec2 offset{};
  float scale = 1;
};

/// Both kinds of fade are numbered alike. Nothing for a number that is neither.
std::optional<Pose> AwayPose(int fadeType) {
  const Vec2 screen = tk::Root::inst().Size();
  // UpOut and UpIn are both 2, for example, so a fade-out takes the UpIn case; on a root 720 high
  // both give the offset (0, -720).
  switch (static_cast<FadeInType>(fadeType)) {
    case FadeInType::ScaleIn: return Pose{.scale = 0};
    case FadeInType::UpIn: return Pose{{0, -screen.y}};
    case FadeInType::DownIn: return Pose{{0, screen.y}};
    case FadeInType::LeftIn: return Pose{{-screen.x, 0}};
    case FadeInType::RightIn: return Pose{{screen.x, 0}};
    default: return std::nullopt;
  }
}

void Assume(tk::Widget* pane, Pose pose) {
  pane->SetOffset(pose.offset);
  pane->SetScale(pose.scale);
}

/// The pane takes no touches on its way.
Tween* Move(tk::Widget* pane, Pose from, Pose to, float seconds, Action onArrival) {
  pane->SetTouchable(false);
  // Put at the start at once, so the pane is not seen at its old place before the tween's first
  // step.
  Assume(pane, from);
  const auto show = [=](float share) {
    Assume(pane, {Lerp(from.offset, to.offset, share), Lerp(from.scale, to.scale, share)});
  };
  return TweenProgress(pane, seconds, {pane, show})->OnComplete({pane, [=] {
                                                                   pane->SetTouchable(true);
                                                                   onArrival();
                                                                 }});
}

}  // namespace

void WindowExtend::DoShowAnimation() {
  const WindowSettings& settings = WindowSettings::inst();
  // OPENED comes first because the manager refuses to close a window that is still OPENING, and a
  // callback may want to close it.
  _state = State::OPENED;
  std::exchange(_whenOpened, {})();
  onOpened();
  // A callback may have taken the window off the stage already.
  if (!IsShowing()) return;
  settings.calleeWindowOpen();
  if (playAudio) SoundTool::inst().PlaySoundEffect(settings.openAudio);
  if (fadeInType == FadeInType::None) return OnShown();

  const auto away = AwayPose(static_cast<int>(fadeInType));
  if (!away) {
    Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:{}", fadeInType);
    return OnShown();
  }
  SetAlpha(0);
  _fadeTweener = TweenFade(1, settings.fadeOutDuration)->SetEase(Ease::QUART_OUT);
  _moveTweener =
      Move(ContentPane(), *away, {}, settings.fadeInDuration, {this, &WindowExtend::OnShown})
          ->SetEase(fadeInEase);
}

void WindowExtend::DoHideAnimation() {
  if (fadeOutType == FadeOutType::None) return HideImmediately();

  const auto away = AwayPose(static_cast<int>(fadeOutType));
  if (!away) {
    // Hiding must still end in OnHide, or the state would stay CLOSING.
    Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:{}", fadeOutType);
    return HideImmediately();
  }
  // A fade-in may still be running and would pull against the fade-out.
  StopFading();
  const float seconds = WindowSettings::inst().fadeOutDuration;
  _fadeTweener = TweenFade(0, seconds)->SetEase(Ease::QUART_IN);
  _moveTweener = Move(ContentPane(), {}, *away, seconds, {this, &WindowExtend::HideImmediately})
                     ->SetEase(fadeOutEase);
}

void WindowExtend::StopFading() {
  KillTween(_fadeTweener);
  KillTween(_moveTweener);
  if (!_moveTweener || !ContentPane()) return;
  // A window that is kept must be fit to show again.
  SetAlpha(1);
  Assume(ContentPane(), {});
  ContentPane()->SetTouchable(true);
}

}  // namespace cabinet

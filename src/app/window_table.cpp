/*
 * Ties every UI package used here to its binder and its windows. RegisteWindows is the only way
 * in: behind a flag that lets it work once, it calls one function for each group of games or
 * screens. Each of those calls InitWindowPackage once per package with a binding function, a
 * package name and a list of entries. An entry pairs a window class with the frame class it is
 * shown in, under a WindowId, followed by the values that go with that window. GameInit runs this
 * before it registers the games.
 */
#include "app/window_table.h"

#include "ui/ui_package_name.h"
#include "ui/win_tool.h"

// The shell
#include "UI/Brain/BrainBinder.h"
#include "UI/Brain/UIBrainAddEffectFrame.h"
#include "UI/Brain/UIBrainFrame.h"
#include "UI/Brain/UIBrainRankFrame.h"
#include "UI/Brain/UIBrainTipFrame.h"
#include "UI/Common/CommonBinder.h"
#include "UI/Common/UIAdBreakFrame.h"
#include "UI/Common/UIAdEarnCoinFrame.h"
#include "UI/Common/UIAskWindow.h"
#include "UI/Common/UICoinAchieveFrame.h"
#include "UI/Common/UICoinMoveFrame.h"
#include "UI/Common/UIConfirmWindow.h"
#include "UI/Common/UIContactUsFrame.h"
#include "UI/Common/UIFinishFrame.h"
#include "UI/Common/UILangueWindow.h"
#include "UI/Common/UIPurchaseWindow.h"
#include "UI/Common/UIRateUsFrame.h"
#include "UI/Common/UIScoreWindow.h"
#include "UI/Common/UISettingWindow.h"
#include "UI/Common/UISignInFrame.h"
#include "UI/Common/UIUseTipEffectFrame.h"
#include "UI/Lobby/LobbyBinder.h"
#include "UI/Lobby/UIContinueGameFrame.h"
#include "UI/Lobby/UIExtendGameActiveFrame.h"
#include "UI/Lobby/UIGameLobbyFrame.h"
#include "UI/Lobby/UIGameModeAllPassFrame.h"
#include "UI/Lobby/UIGameModeFrame.h"
#include "UI/Lobby/UIGameModeUnlockFrame.h"
#include "UI/Lobby/UIGameOpenFrame.h"
#include "UI/Lobby/UIGameStageFrame.h"
#include "UI/Lobby/UIGameUnlockFrame.h"
#include "UI/Lobby/UIRoulette2Frame.h"
#include "UI/Lobby/UIRoulette3Frame.h"
#include "UI/Lobby/UIRouletteFrame.h"
#include "UI/Lobby/UIRouletteRewardFrame.h"
#include "UI/Lobby/UISevenDayReward.h"
#include "UI/Mission/MissionBinder.h"
#include "UI/Mission/UIMissionFrame.h"
#include "UI/Preload/PreloadBinder.h"
#include "UI/Preload/UIPreloadFrame.h"
#include "lobby/brain/brain_add_effect_window.h"
#include "lobby/brain/brain_rank_window.h"
#include "lobby/brain/brain_tip_window.h"
#include "lobby/brain/brain_window.h"
#include "lobby/home/lobby_window.h"
#include "lobby/mission/mission_window.h"
#include "lobby/reward/ad_earn_coin_window.h"
#include "lobby/reward/coin_achieve_window.h"
#include "lobby/reward/seven_reward_window.h"
#include "lobby/reward/use_tip_effect_window.h"
#include "lobby/roulette/roulette2_window.h"
#include "lobby/roulette/roulette3_window.h"
#include "lobby/roulette/roulette_reward_window.h"
#include "lobby/roulette/roulette_window.h"
#include "lobby/shop/purchase_window.h"
#include "lobby/sign_in_window.h"
#include "progress/dialogs/continue_game_window.h"
#include "progress/dialogs/extend_game_active_window.h"
#include "progress/dialogs/game_mode_all_pass_window.h"
#include "progress/dialogs/game_mode_unlock_window.h"
#include "progress/dialogs/game_open_window.h"
#include "progress/dialogs/game_unlock_window.h"
#include "progress/finish/finish_window.h"
#include "progress/select/game_mode_window.h"
#include "progress/select/game_stage_window.h"
#include "ui/dialogs/ad_break_window.h"
#include "ui/dialogs/ask_window.h"
#include "ui/dialogs/confirm_window.h"
#include "ui/dialogs/contact_us_window.h"
#include "ui/dialogs/langue_window.h"
#include "ui/dialogs/rate_us_window.h"
#include "ui/dialogs/score_window.h"
#include "ui/dialogs/setting_window.h"
#include "ui/start/preload_window.h"

// Lines
#include "UI/OneLine/OneLineBinder.h"
#include "UI/OneLine/UIPlayFrame.h"
#include "UI/OneLineCurve/OneLineCurveBinder.h"
#include "UI/OneLineCurve/UIOneLineCurveFrame.h"
#include "UI/WeaveLine/UIWeaveLineFrame.h"
#include "UI/WeaveLine/WeaveLineBinder.h"
#include "games/lines/curve/view/curve_window.h"
#include "games/lines/oneline/view/play_window.h"
#include "games/lines/weave/view/weave_line_window.h"

// Sudoku
#include "UI/Sudoku/SudokuBinder.h"
#include "UI/Sudoku/UISudokuStopWindow.h"
#include "UI/Sudoku/UISudokuTipWindow.h"
#include "UI/Sudoku/UISudokuWindow.h"
#include "games/sudoku/view/sudoku_stop_window.h"
#include "games/sudoku/view/sudoku_tip_window.h"
#include "games/sudoku/view/sudoku_window.h"

// Colour fill
#include "UI/ColorFill/ColorFillBinder.h"
#include "UI/ColorFill/UIColorFillEditor.h"
#include "UI/ColorFill/UIColorFillFrame.h"
#include "UI/FillOneLine/FillOneLineBinder.h"
#include "UI/FillOneLine/UIFillOneLineFrame.h"
#include "games/colourfill/color_fill/editor/color_fill_editor_window.h"
#include "games/colourfill/color_fill/view/color_fill_window.h"
#include "games/colourfill/fill_one_line/view/fill_one_line_window.h"

// Pipes
#include "UI/Flow/FlowBinder.h"
#include "UI/Flow/UIFlowFrame.h"
#include "UI/Plumber/PlumberBinder.h"
#include "UI/Plumber/UIPlumberWindow.h"
#include "games/pipes/flow/view/flow_window.h"
#include "games/pipes/plumber/view/plumber_window.h"

// Mazes
#include "UI/MazeDash/MazeDashBinder.h"
#include "UI/MazeDash/UIMazeDashEditorFrame.h"
#include "UI/MazeDash/UIMazeDashFrame.h"
#include "UI/Moonie/MoonieBinder.h"
#include "UI/Moonie/UIMooniePlayFrame.h"
#include "games/mazes/maze_dash/editor/editor_window.h"
#include "games/mazes/maze_dash/view/maze_dash_window.h"
#include "games/mazes/moonie/view/moonie_play_window.h"

// Shapes
#include "UI/Block/BlockBinder.h"
#include "UI/Block/UIBlockFrame.h"
#include "UI/Tangram/TangramBinder.h"
#include "UI/Tangram/UITangramEditorFrame.h"
#include "UI/Tangram/UITangramFrame.h"
#include "games/shapes/block/view/block_window.h"
#include "games/shapes/tangram/editor/tangram_editor_window.h"
#include "games/shapes/tangram/view/tangram_window.h"

// Shapes that move
#include "UI/Escape/EscapeBinder.h"
#include "UI/Escape/UIEscapeFrame.h"
#include "UI/FoldingBlocks/FoldingBlocksBinder.h"
#include "UI/FoldingBlocks/UIFoldingBlocksGameFrame.h"
#include "games/shapes/escape/view/escape_window.h"
#include "games/shapes/folding/view/folding_blocks_game_window.h"

namespace cabinet::WinTool {
namespace {

using enum WindowId;

// The game passed in five entries: FINISH, LB_GAME_MODE_UNLOCK, LB_EXTEND_GAME_ACTIVE, GAME_UNLOCK
// and GAME_OPEN. Changing it changes all five.
constexpr GameName SAMPLE_GAME = GameName::PLUMBER;

// Registers the splash and the shared dialogs. Only UI::Common is opened here, so the names from
// UI::Preload are written out in full.
void RegisterCommon() {
  using namespace UI::Common;
  // The splash has a package of its own, apart from the shared dialogs, and is the first one
  // registered. BindAll is passed without being called; InitWindowPackage receives the function
  // itself.
  InitWindowPackage(UI::Preload::PreloadBinder::BindAll, UIPackageName::PRELOAD,
                    {Window<PreloadWindow, UI::Preload::UIPreloadFrame>(PRELOAD)});
  // Values after the id are matched by position. FINISH, for instance, passes seven: the game,
  // then 30, 1, 1, 1, 0 and true. Several neighbours have the same type, so two swapped numbers
  // would still compile. Where a window takes a callback, as CONFIRM and USE_TIP_EFFECT do, a
  // default-made Action is passed.
  InitWindowPackage(
      CommonBinder::BindAll, UIPackageName::COMMON,
      {
          Window<AskWindow, UIAskWindow>(ASK, "Clear the board and start over?"),
          Window<FinishWindow, UIFinishFrame>(FINISH, SAMPLE_GAME, 30, 1, 1, 1, 0, true),
          Window<SignInWindow, UISignInFrame>(SIGN_IN),
          Window<PurchaseWindow, UIPurchaseWindow>(PURCHASE),
          Window<CoinEffectWindow, UICoinMoveFrame>(COIN_MOVE),
          Window<ScoreWindow, UIScoreWindow>(SCORE, false),
          Window<ConfirmWindow, UIConfirmWindow>(CONFIRM, "Well done!", Action()),
          Window<SettingWindow, UISettingWindow>(SETTING),
          Window<LangueWindow, UILangueWindow>(LANGUE),
          Window<CoinAchieveWindow, UICoinAchieveFrame>(COIN_ACHIEVE, 40, ObtainType::NONE,
                                                        Action()),
          Window<AdEarnCoinWindow, UIAdEarnCoinFrame>(AD_EARN_COIN),
          Window<AdBreakWindow, UIAdBreakFrame>(AD_BREAK, "scn_insert_settle"),
          Window<UseTipEffectWindow, UIUseTipEffectFrame>(USE_TIP_EFFECT, Action()),
          Window<RateUsWindow, UIRateUsFrame>(RATE_US, false),
          Window<ContactUsWindow, UIContactUsFrame>(CONTACT_US),
      });
}

// Covers three packages: Lobby, Mission and Brain. All three UI namespaces are opened together, so
// a frame name declared in two of them would become ambiguous here and need its prefix.
void RegisterLobby() {
  using namespace UI::Brain;
  using namespace UI::Lobby;
  using namespace UI::Mission;
  // The window classes come from several folders, among them lobby/home, lobby/reward,
  // lobby/roulette and progress. What brings them into one call is that their frames belong to the
  // Lobby package. GAME_UNLOCK and LB_GAME_MODE_UNLOCK each take two Actions in a row, which the
  // compiler cannot tell apart if their order changes.
  InitWindowPackage(
      LobbyBinder::BindAll, UIPackageName::LOBBY,
      {
          Window<LobbyWindow, UIGameLobbyFrame>(LOBBY),
          Window<GameStageWindow, UIGameStageFrame>(LB_GAME_STAGE),
          Window<SevenRewardWindow, UISevenDayReward>(LB_SEVENT_REWARD),
          Window<RouletteWindow, UIRouletteFrame>(ROULETTE),
          Window<Roulette2Window, UIRoulette2Frame>(ROULETTE2),
          Window<Roulette3Window, UIRoulette3Frame>(ROULETTE3),
          Window<RouletteRewardWindow, UIRouletteRewardFrame>(ROULETTE_REWARD, 0),
          Window<GameModeWindow, UIGameModeFrame>(LB_GAME_MODE, GameMode::DEF),
          Window<GameModeUnlockWindow, UIGameModeUnlockFrame>(LB_GAME_MODE_UNLOCK, SAMPLE_GAME,
                                                              GameMode::HARD, Action(), Action()),
          Window<GameModeAllPassWindow, UIGameModeAllPassFrame>(LB_GAME_MODE_ALL_PASS),
          Window<ExtendGameActiveWindow, UIExtendGameActiveFrame>(LB_EXTEND_GAME_ACTIVE,
                                                                  SAMPLE_GAME, false),
          Window<ContinueGameWindow, UIContinueGameFrame>(LB_CONTINUE_GAME),
          Window<GameUnlockWindow, UIGameUnlockFrame>(GAME_UNLOCK, SAMPLE_GAME, Action(), Action()),
          Window<GameOpenWindow, UIGameOpenFrame>(GAME_OPEN, SAMPLE_GAME),
      });
  // A package with a single window still needs the inner braces, because the last argument is a
  // list of entries.
  InitWindowPackage(MissionBinder::BindAll, UIPackageName::MISSION,
                    {Window<MissionWindow, UIMissionFrame>(MISSION)});
  // Of these four entries only BRAIN_ADD_EFFECT carries a value, the BrainType.
  InitWindowPackage(
      BrainBinder::BindAll, UIPackageName::BRAIN,
      {
          Window<BrainWindow, UIBrainFrame>(BRAIN),
          Window<BrainAddEffectWindow, UIBrainAddEffectFrame>(BRAIN_ADD_EFFECT, BrainType::LOGIC),
          Window<BrainTipWindow, UIBrainTipFrame>(BRAIN_TIP),
          Window<BrainRankWindow, UIBrainRankFrame>(BRAIN_RANK),
      });
}

// Three packages with one window each. Only the UI namespaces are opened, so the frames stand bare
// while the window classes keep their oneline, weave and curve prefixes.
void RegisterLines() {
  using namespace UI::OneLine;
  using namespace UI::OneLineCurve;
  using namespace UI::WeaveLine;
  // The play window takes two whole numbers after its id, here 1 and 2, and their order matters.
  InitWindowPackage(OneLineBinder::BindAll, UIPackageName::ONE_LINE,
                    {Window<oneline::PlayWindow, UIPlayFrame>(OL_PLAY, 1, 2)});
  // The bare WEAVE_LINE is the WindowId, which the using enum at the top of the namespace brings
  // in. The package constant of the same name needs its UIPackageName prefix, and so does a
  // GameName. ONE_LINE_CURVE below works the same way.
  InitWindowPackage(WeaveLineBinder::BindAll, UIPackageName::WEAVE_LINE,
                    {Window<weave::WeaveLineWindow, UIWeaveLineFrame>(WEAVE_LINE)});
  InitWindowPackage(OneLineCurveBinder::BindAll, UIPackageName::ONE_LINE_CURVE,
                    {Window<curve::OneLineCurveWindow, UIOneLineCurveFrame>(ONE_LINE_CURVE)});
}

// Window and frame names differ here only by the UI prefix: SudokuWindow is the window class,
// UISudokuWindow its frame. The window class always comes first in the template arguments.
void RegisterSudoku() {
  using namespace sudoku;
  using namespace UI::Sudoku;
  // SampleStep is handed over by name and is not called here.
  InitWindowPackage(
      SudokuBinder::BindAll, UIPackageName::SUDOKU,
      {
          Window<SudokuWindow, UISudokuWindow>(SUDOKU),
          Window<SudokuTipWindow, UISudokuTipWindow>(SUDOKU_TIP, SudokuTipWindow::SampleStep),
          Window<SudokuStopWindow, UISudokuStopWindow>(SUDOKU_STOP),
      });
}

// Both fill games keep their window classes in the colorfill namespace, but each has a UI package
// of its own, hence two calls.
void RegisterColourFill() {
  using namespace colorfill;
  using namespace UI::ColorFill;
  using namespace UI::FillOneLine;
  // The editor's window is registered along with the game's and under no condition, so the
  // ColorFillEditor scene needs no registration of its own.
  InitWindowPackage(ColorFillBinder::BindAll, UIPackageName::COLOR_FILL,
                    {Window<ColorFillEditorWindow, UIColorFillEditor>(COLORFILL_EDIT),
                     Window<ColorFillWindow, UIColorFillFrame>(COLORFILL_MAIN)});
  InitWindowPackage(FillOneLineBinder::BindAll, UIPackageName::FILL_ONE_LINE,
                    {Window<FillOneLineWindow, UIFillOneLineFrame>(FILL_ONE_LINE)});
}

// No namespace is opened here, so every binder, window and frame is written in full.
void RegisterPipes() {
  InitWindowPackage(UI::Plumber::PlumberBinder::BindAll, UIPackageName::PLUMBER,
                    {Window<plumber::PlumberWindow, UI::Plumber::UIPlumberWindow>(PLUMBER_MAIN)});
  // Two ids share the frame UIFlowFrame and differ only in the window class, one for the
  // rectangular and one for the hexagonal board. A change to that frame therefore shows in both.
  InitWindowPackage(UI::Flow::FlowBinder::BindAll, UIPackageName::FLOW,
                    {Window<flow::FlowRectWindow, UI::Flow::UIFlowFrame>(FLOW_RECT),
                     Window<flow::FlowHexesWindow, UI::Flow::UIFlowFrame>(FLOW_HEXES)});
}

// Only UI::MazeDash is opened, which is why the Moonie names below carry their full path.
void RegisterMazes() {
  using namespace UI::MazeDash;
  // The editor and the game share one package and one binder, but each has its own id and its own
  // frame. The bare MAZE_DASH is the window's id, not the package constant in the line above it.
  InitWindowPackage(
      MazeDashBinder::BindAll, UIPackageName::MAZE_DASH,
      {Window<maze_dash::MazeDashEditorWindow, UIMazeDashEditorFrame>(MAZE_DASH_EDITOR),
       Window<maze_dash::MazeDashWindow, UIMazeDashFrame>(MAZE_DASH)});
  InitWindowPackage(UI::Moonie::MoonieBinder::BindAll, UIPackageName::MOONIE,
                    {Window<moonie::MooniePlayWindow, UI::Moonie::UIMooniePlayFrame>(MOONIE)});
}

// Covers the shapes that are placed. Gear, Ignis and Shikaku, which RegisterGames lists as having
// no play window, have no entry in this table.
void RegisterShapes() {
  using namespace UI::Tangram;
  // There is one play window here, although RegisterGames gives the TangramManager three game
  // names. The editor's window comes from the same package.
  InitWindowPackage(TangramBinder::BindAll, UIPackageName::TANGRAM,
                    {Window<tangram::TangramWindow, UITangramFrame>(TANGRAM),
                     Window<tangram::TangramEditorWindow, UITangramEditorFrame>(TANGRAM_EDITOR)});
  // As with the flow windows, both ids use one frame, UIBlockFrame, and the window class makes the
  // difference.
  InitWindowPackage(UI::Block::BlockBinder::BindAll, UIPackageName::BLOCK,
                    {Window<block::BlockRectWindow, UI::Block::UIBlockFrame>(BLOCK_RECT),
                     Window<block::BlockHexesWindow, UI::Block::UIBlockFrame>(BLOCK_HEXES)});
}

// Escape and FoldingBlocks each have their own package, with one play window in it.
void RegisterMovingShapes() {
  InitWindowPackage(UI::Escape::EscapeBinder::BindAll, UIPackageName::ESCAPE,
                    {Window<escape::EscapeWindow, UI::Escape::UIEscapeFrame>(ESCAPE)});
  // The id is FOLDING_BLOCKS_GAME while the package is FOLDING_BLOCKS, so the two names cannot be
  // exchanged.
  InitWindowPackage(
      UI::FoldingBlocks::FoldingBlocksBinder::BindAll, UIPackageName::FOLDING_BLOCKS,
      {Window<folding::FoldingBlocksGameWindow, UI::FoldingBlocks::UIFoldingBlocksGameFrame>(
          FOLDING_BLOCKS_GAME)});
}

}  // namespace

// A new group function must be called from here as well; otherwise its windows stay unregistered,
// even though the code compiles.
void RegisteWindows() {
  // Being local to this function, the type cannot be named elsewhere, so no other code can reach
  // this flag through Instance.
  struct Registration {
    bool isRegiste = false;
  };
  // The exchange sets the flag and returns its old value: false on the first call, which goes on,
  // and true on the second, which returns. As the flag is set before the work, a call made from
  // inside a registration returns too, and one that throws part way is not repeated by a later
  // call.
  if (std::exchange(Instance<Registration>().isRegiste, true)) return;
  // The splash's package is registered in this call, ahead of all the others.
  RegisterCommon();
  RegisterLobby();
  RegisterLines();
  RegisterSudoku();
  RegisterColourFill();
  RegisterPipes();
  RegisterMazes();
  RegisterShapes();
  RegisterMovingShapes();
}

}  // namespace cabinet::WinTool

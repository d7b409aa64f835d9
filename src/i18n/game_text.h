/*
 * Holds the texts as `Key` constants, whose source text is also what the language tables are
 * searched for. Calling a key hands its source to `_`, which returns the translation, or the
 * source itself when the table has no entry. Nothing is cached here, so a string that a caller
 * keeps stays in the old language after a change. Editing a source, even by a space, cuts it off
 * from its entries in the tables, and keys with equal sources share one translation.
 */
#pragma once

#include <string>
#include <string_view>

/// Every text that the code shows: `GameText::COMMON_8()`. Fill placeholders with `Format`.
/// A new text needs an entry in each `assets/Langue/*_code.xml`.
namespace cabinet::GameText {

/// The source text in the current language.
std::string _(std::string_view text);

/// Translated afresh on every call.
struct Key {
  std::string operator()() const { return _(source); }
  // Only a view: the literals below live as long as the program, but a `Key` made from a temporary
  // string would dangle.
  std::string_view source;
};

// Games.
inline constexpr Key GAME_SUDOKU{"数独"};
inline constexpr Key GAME_PLUMBER{"接水管"};
inline constexpr Key GAME_ONE_LINE{"一笔画"};
inline constexpr Key GAME_COLOR_FILL{"颜色填充"};
inline constexpr Key GAME_MAZE_DASH{"长蛇迷宫"};
inline constexpr Key GAME_TANGRAM{"七巧板"};
inline constexpr Key GAME_TANGRAM_SHAPES{"图形拼板"};
inline constexpr Key GAME_FLOW{"彩色连线"};
inline constexpr Key GAME_BLOCK{"方块拼图"};
inline constexpr Key GAME_ESCAPE{"滑块逃脱"};
inline constexpr Key GAME_FILL_ONE_LINE{"一笔填满"};
inline constexpr Key GAME_WEAVE_LINE{"编织线"};
inline constexpr Key GAME_ONE_LINE_CURVE{"曲连线"};
inline constexpr Key GAME_IGNIS{""};
inline constexpr Key GAME_MAZEMORE{""};
inline constexpr Key GAME_GEAR{""};
inline constexpr Key GAME_MOONIE{"滚球涂色"};
inline constexpr Key GAME_SHIKAKU{""};
inline constexpr Key GAME_FOLDING_BLOCKS{"折叠方块"};
inline constexpr Key GAME_TRIANGLE_BLOCK{""};

// Modes. A letter follows `GAME_MODE_MASTER` directly.
inline constexpr Key GAME_MODE_EASY{"EASY"};
inline constexpr Key GAME_MODE_NORMAL{"NORMAL"};
inline constexpr Key GAME_MODE_HARD{"HARD"};
inline constexpr Key GAME_MODE_ELITE{"ELITE"};
inline constexpr Key GAME_MODE_ELITE2{"ELITE2"};
inline constexpr Key GAME_MODE_EXPERT{"EXPERT"};
inline constexpr Key GAME_MODE_EXPERT2{"EXPERT2"};
inline constexpr Key GAME_MODE_MASTER{"MASTER"};
inline constexpr Key GAME_MODE_EXTEND1{"经典"};
inline constexpr Key GAME_MODE_EXTEND2{"块状"};
inline constexpr Key GAME_MODE_PROFESSION{"专业"};
inline constexpr Key GAME_MODE_FLOW_BRIDGES{"桥梁"};
inline constexpr Key GAME_MODE_FLOW_HEXES{"六边形"};

// Languages and units of time.
inline constexpr Key LANGUE_0{"English"};
inline constexpr Key LANGUE_1{"简体中文"};
inline constexpr Key LANGUE_2{"Português"};
inline constexpr Key LANGUE_3{"русский язык"};
inline constexpr Key TIME_DAY{"天"};
inline constexpr Key TIME_HOUR{"小时"};
inline constexpr Key TIME_MINUTE{"分钟"};
inline constexpr Key TIME_SECOND{"秒"};

// The shell.
inline constexpr Key COMMON_1{"是否花费{0}钻石购买{1}个提示？"};
inline constexpr Key COMMON_2{"今日的广告提示已用完。"};
// 3 and 10 give "(3/10)".
inline constexpr Key COMMON_3{"({0}/{1})"};
inline constexpr Key COMMON_4{"登录失败"};
// 2 and 15 give "2-15". ONE_LINE_3 and SUDOKU_1 have the same source, so the three can't be
// translated differently.
inline constexpr Key COMMON_5{"{0}-{1}"};
inline constexpr Key COMMON_6{"暂时无法获取广告，请稍后再试。"};
// {0} is a price in coins, for all levels of the mode at once.
inline constexpr Key COMMON_7{"是否花费{0}金币解锁该模式的所有关卡？"};
inline constexpr Key COMMON_8{"设置"};
inline constexpr Key COMMON_9{"商店"};
inline constexpr Key COMMON_10{"提示 +1"};
inline constexpr Key COMMON_11{"联网后可获得金币。"};
inline constexpr Key COMMON_12{"{0}已开启"};
inline constexpr Key COMMON_13{"扩展玩法"};
inline constexpr Key COMMON_14{"金币不足"};
inline constexpr Key COMMON_15{"---Please don't delete the important info below!---"};
inline constexpr Key COMMON_16{"任务"};
// {0} is a level to reach, not a price: 5 says that the game unlocks for free at level 5.
inline constexpr Key COMMON_17{"达到{0}级可免费解锁该游戏"};
// The price in coins comes first, then the name of what it unlocks.
inline constexpr Key COMMON_18{"是否花费{0}金币解锁{1}？"};
// Only {0} is a placeholder; `[br]` stays in the text for whatever displays it.
inline constexpr Key COMMON_19{"{0}[br]已经开启！"};
inline constexpr Key COMMON_20{"{0}：{1}"};
inline constexpr Key COMMON_21{"我"};
inline constexpr Key COMMON_22{"脑力"};
// A multiplier: 2 gives "2倍", twice as much.
inline constexpr Key COMMON_23{"{0}倍"};
inline constexpr Key ROULETTE_1{""};
inline constexpr Key NEXT_STAR_NEED_TIME{"Next Star"};
inline constexpr Key THREE_STAR_NEED_TIME{"3 Star"};
// No space before the number: 3 gives "Day3".
inline constexpr Key SEVEN_REWARD_1{"Day{0}"};
inline constexpr Key ONLINE_REWARD_1{"congratulate!"};
inline constexpr Key ONLINE_REWARD_2{"select your gift!"};
inline constexpr Key ONLINE_REWARD_3{"you won {0} gold coins."};
inline constexpr Key BUY_TIP_1{"FREE!"};
inline constexpr Key NOTIFICATION_1{"免费提示"};
inline constexpr Key NOTIFICATION_2{"这是你想要的答案吗？"};
inline constexpr Key NOTIFICATION_3{"新游戏"};
inline constexpr Key NOTIFICATION_4{"有一个新游戏在等着你！"};
inline constexpr Key NOTIFICATION_5{"获得1个提示"};
inline constexpr Key BRAIN_1{"脑力值"};
inline constexpr Key BRAIN_2{"逻辑力"};
inline constexpr Key BRAIN_3{"计算力"};
inline constexpr Key BRAIN_4{"创造力"};
inline constexpr Key BRAIN_5{"分析力"};
inline constexpr Key BRAIN_6{"想象力"};

// One line.
inline constexpr Key ONE_LINE_1{"LEVEL {0}"};
inline constexpr Key ONE_LINE_3{"{0}-{1}"};
inline constexpr Key OL_GUIDE_1_1{"教学关卡"};
// Says that an arrow can be passed only in its direction; the next text says that a double line
// must be passed twice.
inline constexpr Key OL_GUIDE_1_10{"箭头表示只能按指定方向通过"};
inline constexpr Key OL_GUIDE_2_10{"双线必须通过两次"};
// Explains the hollow points: touching one moves the player to another. The quotes belong to the
// lookup key, curly here and straight in the next text.
inline constexpr Key OL_EXTEND_GUIDE_2_26{
    "空心点是一个‘穿越点’，当您触摸‘穿越点’时，它将被转移到另一个‘穿越点’"};
inline constexpr Key OL_EXTEND_GUIDE_3_51{"黄色点是一个'方向触发'，黄色的箭头将被触发器改变方向"};

// Sudoku's techniques.
inline constexpr Key SUDOKU_S_FULL_HOUSE{"Full House"};
inline constexpr Key SUDOKU_S_NAKED_SINGLE{"Naked Single"};
inline constexpr Key SUDOKU_S_HIDDEN_SINGLE{"Hidden Single"};
inline constexpr Key SUDOKU_S_LOCKED_CANDIDATE_TYPE_1{"Locked Candidates Type1"};
inline constexpr Key SUDOKU_S_LOCKED_CANDIDATE_TYPE_2{"Locked Candidates Type2"};
inline constexpr Key SUDOKU_S_HIDDEN_PAIR{"Hidden Pair"};
inline constexpr Key SUDOKU_S_NAKED_PAIR{"Naked Pair"};
inline constexpr Key SUDOKU_S_HIDDEN_TRIPLE{"Hidden Triple"};
inline constexpr Key SUDOKU_S_NAKED_TRIPLE{"Naked Triple"};
inline constexpr Key SUDOKU_S_HIDDEN_QUADRUPLE{"Hidden Quadruple"};
inline constexpr Key SUDOKU_S_NAKED_QUADRUPLE{"Naked Quadruple"};
inline constexpr Key SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1{"Unique Rectangle type 1"};
inline constexpr Key SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2{"Unique Rectangle type 2"};
inline constexpr Key SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3{"Unique Rectangle type 3"};
inline constexpr Key SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4{"Unique Rectangle type 4"};
inline constexpr Key SUDOKU_S_X_WING{"X-Wing"};
inline constexpr Key SUDOKU_S_SKYSCRAPER{"Skyscraper"};
inline constexpr Key SUDOKU_S_STRING_KITE_2{"2-String Kite"};
inline constexpr Key SUDOKU_S_TURBOT_FISH{"Turbot Fish"};
inline constexpr Key SUDOKU_S_EMPTY_RECTANGLE{"Empty Rectangle"};
inline constexpr Key SUDOKU_S_W_WING{"W-Wing"};
inline constexpr Key SUDOKU_S_XY_WING{"XY-Wing"};
inline constexpr Key SUDOKU_S_XYZ_WING{"XYZ-Wing"};

// Sudoku's questions, and the sentences of its hints.
inline constexpr Key SUDOKU_1{"{0}-{1}"};
// Warns that a reset starts the stage over. `OnReplayClick` asks this before `Restart`.
inline constexpr Key SUDOKU_2{"重置后将重新开始，是否重置？"};
inline constexpr Key SUDOKU_3{"是否自动填充所有候选数？"};
inline constexpr Key SUDOKU_4{"删除沙盘中错误的数字和候选数"};
inline constexpr Key SUDOKU_5{"沙盘中存在缺失的标记，是否自动填充？"};
// Admits that no further step was found and offers a random answer: the digit of one randomly
// picked empty cell.
inline constexpr Key SUDOKU_6{"算法尚未完善，是否给予一个随机答案？"};
inline constexpr Key SUDOKU_7{"是否继续上次未完成的游戏进度？"};
// Row, followed by column and box: the three kinds of unit that a cell lies in.
inline constexpr Key SUDOKU_11{"行"};
inline constexpr Key SUDOKU_12{"列"};
inline constexpr Key SUDOKU_13{"宫"};
/// Between the items of a list in a sentence.
inline constexpr Key SUDOKU_SEPARATOR{"、"};
// {0} is the cell and {1} the digit that belongs in it.
inline constexpr Key SUDOKU_14{"因此 {0} 应该填入的数字是 {1}。"};
// From here to SUDOKU_19 the placeholders agree: {0} is the cell, {1} where it lies and {2} the
// digit. Only the reason differs: the digit is the last one missing, is excluded from the other
// cells, is a candidate in this cell alone, is the only one left to fill in, or is the cell's last
// candidate.
inline constexpr Key SUDOKU_15{"观察 {0} 所在的 {1},发现尚未填入的数字是 {2}。"};
inline constexpr Key SUDOKU_16{"观察 {0} 所在的 {1},发现其他格的数字 {2} 都被排除了。"};
inline constexpr Key SUDOKU_17{"观察 {0} 所在的 {1},发现只有此格拥有候选数 {2}。"};
inline constexpr Key SUDOKU_18{"观察 {0} 所在的 {1},发现还可填入的数字只剩 {2}。"};
inline constexpr Key SUDOKU_19{"观察 {0} 所在的 {1},发现此格只剩候选数 {2}。"};
inline constexpr Key SUDOKU_20{"因此应该排除关联 {0} 中 {1} 的候选数 {2}。"};
// SUDOKU_26 and SUDOKU_27 joined into one text. {0} to {4} are numbered as in the first; {5}, {6}
// and {7} are {0}, {1} and {2} of the second.
inline constexpr Key SUDOKU_21{
    "观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。而 {5} 刚好在这{6}格的关联 {7} 。"};
inline constexpr Key SUDOKU_23{"因此应该排除 {0} 内的其他候选数。"};
// Differs from SUDOKU_20 only by a space, which still makes it a separate entry in the tables.
inline constexpr Key SUDOKU_24{"因此应该排除 关联 {0} 中 {1} 的候选数 {2}。"};
// Joins SUDOKU_23 and SUDOKU_24: {0} comes from the first, and {1}, {2} and {3} are {0}, {1} and
// {2} of the second.
inline constexpr Key SUDOKU_25{"因此应该排除 {0} 内的其他候选数 和 关联 {1} 中 {2} 的候选数 {3}。"};
inline constexpr Key SUDOKU_26{"观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。"};
inline constexpr Key SUDOKU_27{"而 {0} 刚好在这{1}格的关联 {2} 。"};
// {0} is where to look, {1} the candidates and {2} the pattern they form.
inline constexpr Key SUDOKU_28{"观察 {0} 候选数 {1} 形成了 {2}。"};
// Names the colour red, so it fits only while the candidates to exclude are shown in red.
inline constexpr Key SUDOKU_29{"因此应该排除红色标注的候选数。"};

// The other games.
inline constexpr Key TANGRAM_1{"{0} Pieces"};
inline constexpr Key TANGRAM_2{"Beginner"};
inline constexpr Key ESCAPE_1{"此题无解!"};
inline constexpr Key IGNIS_1{""};
inline constexpr Key IGNIS_2{""};
inline constexpr Key IGNIS_3{""};
inline constexpr Key IGNIS_4{""};
inline constexpr Key IGNIS_5{""};
inline constexpr Key IGNIS_6{""};
inline constexpr Key GEAR_1{""};
inline constexpr Key SHIKAKU_1{""};
inline constexpr Key SHIKAKU_2{""};
inline constexpr Key SHIKAKU_3{""};
inline constexpr Key SHIKAKU_4{""};
inline constexpr Key SHIKAKU_5{""};
inline constexpr Key SHIKAKU_6{""};

// Saves. {0} is how many values were kept.
inline constexpr Key SAVE_SET_ASIDE{
    "Your save could not be read in full. Entries kept: {0}. The damaged file is beside it."};
// Promises further attempts, so it suits only a failure after which saving is tried again.
inline constexpr Key SAVE_FAILING{
    "Your progress can't be saved now. The game keeps trying; closing it may lose what you play."};

}  // namespace cabinet::GameText

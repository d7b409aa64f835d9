/*
 * Gives each UI package one spelling for the code that loads, registers or removes it.
 * UITool::LoadUIPackage puts "UI/" and an optional offset before such a name, so "Common" without
 * an offset is added as "UI/Common". The bare name is also the key under which a loaded package is
 * remembered, so loading and removing must use the same one.
 */
#pragma once

/// The folders under `assets/UI/`.
namespace cabinet::UIPackageName {

inline constexpr char PRELOAD[] = "Preload";
inline constexpr char COMMON[] = "Common";
inline constexpr char ONE_LINE[] = "OneLine";
inline constexpr char COLOR_FILL[] = "ColorFill";
inline constexpr char SUDOKU[] = "Sudoku";
inline constexpr char PLUMBER[] = "Plumber";
inline constexpr char MAZE_DASH[] = "MazeDash";
inline constexpr char TANGRAM[] = "Tangram";
inline constexpr char FLOW[] = "Flow";
inline constexpr char BLOCK[] = "Block";
inline constexpr char SUPERSHARE[] = "SuperShare";
inline constexpr char ESCAPE[] = "Escape";
inline constexpr char FILL_ONE_LINE[] = "FillOneLine";
inline constexpr char LOBBY[] = "Lobby";
inline constexpr char MISSION[] = "Mission";
inline constexpr char BRAIN[] = "Brain";
inline constexpr char WEAVE_LINE[] = "WeaveLine";
inline constexpr char ONE_LINE_CURVE[] = "OneLineCurve";
inline constexpr char IGNIS[] = "Ignis";
inline constexpr char MAZE_MORE[] = "MazeMore";
inline constexpr char GEAR[] = "Gear";
inline constexpr char MOONIE[] = "Moonie";
inline constexpr char SHIKAKU[] = "Shikaku";
inline constexpr char FOLDING_BLOCKS[] = "FoldingBlocks";
inline constexpr char TRIANGLE_BLOCK[] = "TriangleBlock";

}  // namespace cabinet::UIPackageName

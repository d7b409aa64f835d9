/*
 * Names the game's sounds by path and keeps loaded sounds and prefabs in one shared store, with a
 * map for each kind. `SudokuInit::Start` puts the first sounds in.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/sound_tool.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/object_template.h"

namespace cabinet::sudoku {

namespace SudokuSound {
inline constexpr char CLICK_NODE[] = "Sound/Sudoku/click_node";
inline constexpr char INPUT_CANDIDATE[] = "Sound/Sudoku/input_candidate";
inline constexpr char INPUT_NUM[] = "Sound/Sudoku/input_num";
inline constexpr char INPUT_ERROR[] = "Sound/Sudoku/input_error";
inline constexpr char CLEAR_TIP[] = "Sound/Sudoku/clear_tip";
inline constexpr char AREA_COMPLETE[] = "Sound/Sudoku/area_complete";
inline constexpr char FINISH[] = "Sound/finish";
}  // namespace SudokuSound

/// Resources that are kept at hand, by path. A look-up gives null for one that was never added.
class SudokuAssets : public Singleton<SudokuAssets> {
 public:
  using Prefab = engine::Asset<engine::ObjectTemplate>;

  // Adding under a path that is already present replaces the earlier resource.
  void AddSound(std::string path, SoundClip clip) { _dicSounds[path] = std::move(clip); }
  void AddPrefab(std::string path, Prefab obj) { _dicPrefabs[path] = std::move(obj); }
  SoundClip GetAudio(std::string_view path) const { return Get(_dicSounds, path); }
  Prefab GetPrefab(std::string_view path) const { return Get(_dicPrefabs, path); }

  // This class neither reads nor sets the flag. `SudokuInit::Start` turns it on, so that a later
  // start does not load the sounds again.
  bool hasLoaded = false;

 private:
  template <class Asset>
  static Asset Get(const OrderedMap<std::string, Asset>& assets, std::string_view path) {
    // A failed look-up adds no entry, as indexing the map would. `Asset` must be constructible
    // from null.
    const Asset* found = assets.Find(path);
    return found ? *found : nullptr;
  }

  OrderedMap<std::string, SoundClip> _dicSounds;
  OrderedMap<std::string, Prefab> _dicPrefabs;
};

}  // namespace cabinet::sudoku

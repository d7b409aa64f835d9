#pragma once

#include <string>
#include <string_view>

namespace cabinet {

/// Where things are kept. Folder names end in "/".
class GamePath {
 public:
  static constexpr char SOUND[] = "Sound/";
  static constexpr char LANGUE[] = "Langue/";
  static constexpr char SFX_LINK_POINT[] = "Sound/OneLine/link_point";
  static constexpr char SUDOKU_SOUND_DIR[] = "Sound/Sudoku/";
  static constexpr char SUDOKU_PREFABS_DIR[] = "Prefabs/Sudoku/";
  static constexpr char COMMON_EFFECT_DIR[] = "Prefabs/Common/";

  static constexpr char EditorGameResources[] = "Assets/Resources/";
  static constexpr char ReleaseGameResources[] = "assets/resources/";
  static constexpr char StremingAssets[] = "Assets/StreamingAssets/";
  static constexpr char UI[] = "Ui/";

  /// Chooses which of the two resource folders `Assets` is.
  static void Init(bool editor);

  /// The resource root of the running program.
  static std::string Release();
  static std::string Assets();
  static std::string Prefabs() { return Assets() + "Prefabs/"; }
  static std::string Fx() { return Prefabs() + "fx/"; }
  static std::string Bundle() { return Assets() + "bundle/"; }
  static std::string Xml() { return Bundle() + "xmls/"; }
  static std::string PathData() { return Bundle() + "pathdata/"; }

  /// The toolkit's address of a package's item.
  static std::string GetUiResUrl(std::string_view packageName, std::string_view resName);
  static std::string GetUiExternalUrl(std::string_view basePath, std::string_view resName);
};

}  // namespace cabinet

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/singleton.h"
#include "progress/prefs_model.h"

namespace cabinet {

/// Typed values kept in one JSON file of the data folder, scrambled if wanted. It stands beside the
/// preference store, which is where the app keeps its own saves.
///
/// A file that cannot be read is set aside and begun anew. A name that would leave the data folder
/// is logged, and no file is touched.
class PrefsManager : public Singleton<PrefsManager> {
 public:
  using Key = std::string_view;
  using Uint = std::uint32_t;

  /// Works in the app's data folder.
  PrefsManager();
  explicit PrefsManager(std::filesystem::path dataFolder);

  /// An empty code word scrambles nothing.
  void Initialize(bool autoSaveData, std::string saveFileName, std::string encryptionCodeword = {});
  /// The content, loaded on first use. A missing file is made.
  PrefsModel& GetSaveFile();

  void SetString(Key key, std::string value) { Set(key, std::move(value)); }
  void SetInt(Key key, int value) { Set(key, value); }
  void SetUint(Key key, Uint value) { Set(key, value); }
  void SetFloat(Key key, float value) { Set(key, value); }
  void SetBool(Key key, bool value) { Set(key, value); }

  std::string GetString(Key key, std::string defaultValue = {}) { return Get(key, defaultValue); }
  int GetInt(Key key, int defaultValue = 0) { return Get(key, defaultValue); }
  Uint GetUint(Key key, Uint defaultValue = 0) { return Get(key, defaultValue); }
  float GetFloat(Key key, float defaultValue = 0) { return Get(key, defaultValue); }
  bool GetBool(Key key, bool defaultValue = false) { return Get(key, defaultValue); }

  /// Arrays are stored as one text, joined with commas.
  void SetStringArray(Key key, const std::vector<std::string>& values);
  void SetIntArray(Key key, const std::vector<int>& values);
  void SetUintArray(Key key, const std::vector<Uint>& values);
  void SetFloatArray(Key key, const std::vector<float>& values);
  void SetBoolArray(Key key, const std::vector<bool>& values);

  /// Empty when the key is missing or, after logging, when a piece is not of the type.
  std::vector<std::string> GetStringArray(Key key);
  std::vector<int> GetIntArray(Key key);
  std::vector<Uint> GetUintArray(Key key);
  std::vector<float> GetFloatArray(Key key);
  std::vector<bool> GetBoolArray(Key key);

  bool HasKey(Key key) { return GetSaveFile().HasKey(key); }
  bool HasKeyForString(Key key) { return GetSaveFile().HasKeyFromObject<std::string>(key); }
  bool HasKeyForInt(Key key) { return GetSaveFile().HasKeyFromObject<int>(key); }
  bool HasKeyForUint(Key key) { return GetSaveFile().HasKeyFromObject<Uint>(key); }
  bool HasKeyForFloat(Key key) { return GetSaveFile().HasKeyFromObject<float>(key); }
  bool HasKeyForBool(Key key) { return GetSaveFile().HasKeyFromObject<bool>(key); }

  void DeleteKey(Key key);
  void DeleteString(Key key) { Delete<std::string>(key); }
  void DeleteInt(Key key) { Delete<int>(key); }
  void DeleteUint(Key key) { Delete<Uint>(key); }
  void DeleteFloat(Key key) { Delete<float>(key); }
  void DeleteBool(Key key) { Delete<bool>(key); }
  void DeleteAll();

  /// Writes the file when auto-save is on or `manualSave` is set.
  void SaveSaveFile(bool manualSave = false);
  void ManualySave() { SaveSaveFile(true); }

  /// The file as it is stored, scrambled or not.
  std::string GetSaveFileAsJson();
  /// Replaces the file with the plain text `data`; the next access loads it.
  void OverwriteLocalSaveFile(std::string_view data);
  bool DoesSaveFileExist() const;

  /// Loose files, named `fileName` + ".json". One that is missing reads as empty.
  void WriteStringAsJson(std::string_view fileName, std::string_view text) const;
  std::string ReadFileAsString(std::string_view fileName) const;

  bool hasInit = false;

 private:
  template <PrefsValue T>
  T Get(Key key, T defaultValue) {
    return GetSaveFile().GetValueFromKey(key, std::move(defaultValue));
  }
  template <PrefsValue T>
  void Set(Key key, T value) {
    GetSaveFile().UpdateOrAddData(key, std::move(value));
    SaveSaveFile();
  }
  template <PrefsValue T>
  void Delete(Key key) {
    GetSaveFile().Delete<T>(key);
    SaveSaveFile();
  }

  void Load();
  /// Scrambles, and unscrambles.
  std::string Scramble(std::string_view text) const;
  std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;
  std::optional<std::string> Read(std::string_view fileName) const;
  void Write(std::string_view fileName, std::string_view bytes) const;

  std::filesystem::path _dataFolder;
  bool _autoSaveData = true;
  std::string _saveFileName;
  std::string _encryptionCodeword;
  std::optional<PrefsModel> _latestData;
};

}  // namespace cabinet

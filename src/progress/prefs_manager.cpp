/*
 * Keeps one model in memory and mirrors it to a file: a getter loads it on first use, a setter
 * changes it and, with auto-save on, rewrites the whole file. Text passes through `Scramble` on
 * the way out and again on the way in. `Initialize` comes first, as it sets the file name and the
 * code word that loading and saving depend on. File names are resolved by `PathOf`, and a name it
 * refuses ends with nothing read or written.
 */
#include "progress/prefs_manager.h"

#include "platform/base/data_error.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/host/process.h"

namespace cabinet {
namespace {

// `FromPiece` accepts exactly these two spellings, so both functions must change together.
std::string ToPiece(bool value) { return value ? "True" : "False"; }
std::string ToPiece(const auto& value) { return Format("{}", value); }

template <class T>
std::optional<T> FromPiece(std::string_view piece) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(piece);
  } else if constexpr (std::same_as<T, bool>) {
    return piece == "True" || piece == "False" ? std::optional(piece == "True") : std::nullopt;
  } else {
    return ParseNumber<T>(piece);
  }
}

template <class T>
std::string JoinPieces(const std::vector<T>& values) {
  std::string text;
  // Each piece gets a comma and the last comma is dropped after the loop: 1 and 2 give "1,2," and
  // then "1,2". Pieces are not escaped, so a string must not hold a comma itself.
  for (const T& value : values) text += ToPiece(value) + ',';
  if (!values.empty()) text.pop_back();
  return text;
}

template <class T>
std::vector<T> SplitPieces(const std::string& text) {
  std::vector<T> values;
  // Empty text is what an empty array is stored as, and what a missing key gives, so it is
  // answered before any parsing.
  if (text.empty()) return values;
  for (const std::string_view piece : Split(text, ',')) {
    const auto value = FromPiece<T>(piece);
    if (!value) {
      Log::Error("@PrefsManager can't read the array \"{}\"", text);
      // One bad piece rejects the whole array, so that no caller gets a list with values missing
      // from its middle.
      return {};
    }
    values.push_back(*value);
  }
  return values;
}

bool SetAside(const std::filesystem::path& file) {
  std::error_code error;
  std::string aside;
  for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n) {
    // Counts up to the first free name, ending in "damaged-2" if "damaged-1" is taken, so that
    // earlier copies are kept.
    aside = Format("{}.damaged-{}", file.string(), n);
  }
  std::filesystem::rename(file, aside, error);
  return !error;
}

}  // namespace

PrefsManager::PrefsManager() : PrefsManager(host::Process::inst().dataFolder) {}
PrefsManager::PrefsManager(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

void PrefsManager::Initialize(bool autoSaveData, std::string saveFileName,
                              std::string encryptionCodeword) {
  hasInit = true;
  _autoSaveData = autoSaveData;
  _saveFileName = std::move(saveFileName);
  _encryptionCodeword = std::move(encryptionCodeword);
  Load();
}

PrefsModel& PrefsManager::GetSaveFile() {
  if (!_latestData) Load();
  return *_latestData;
}

void PrefsManager::Load() {
  // An empty model is put in place before anything can fail. `GetSaveFile` can then dereference it
  // after every return from here, and `ManualySave` below finds a model and does not call `Load`
  // again.
  _latestData.emplace();
  const auto path = PathOf(_saveFileName);
  if (!path) return;
  if (!DoesSaveFileExist()) return ManualySave();
  try {
    _latestData = PrefsModel::FromJson(Scramble(ReadFile(*path).value_or("")));
  } catch (const DataError& error) {
    Log::Error("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : {}", error.what());
    if (SetAside(*path)) {
      // The rename has freed the name, so this writes an empty file under it.
      DeleteAll();
    } else {
      // What cannot be moved out of the way must not be written over.
      _saveFileName.clear();
    }
  }
}

void PrefsManager::SetStringArray(Key key, const std::vector<std::string>& values) {
  SetString(key, JoinPieces(values));
}
void PrefsManager::SetIntArray(Key key, const std::vector<int>& values) {
  SetString(key, JoinPieces(values));
}
void PrefsManager::SetUintArray(Key key, const std::vector<Uint>& values) {
  SetString(key, JoinPieces(values));
}
void PrefsManager::SetFloatArray(Key key, const std::vector<float>& values) {
  SetString(key, JoinPieces(values));
}
void PrefsManager::SetBoolArray(Key key, const std::vector<bool>& values) {
  SetString(key, JoinPieces(values));
}

std::vector<std::string> PrefsManager::GetStringArray(Key key) {
  return SplitPieces<std::string>(GetString(key));
}
std::vector<int> PrefsManager::GetIntArray(Key key) { return SplitPieces<int>(GetString(key)); }
std::vector<PrefsManager::Uint> PrefsManager::GetUintArray(Key key) {
  return SplitPieces<Uint>(GetString(key));
}
std::vector<float> PrefsManager::GetFloatArray(Key key) {
  return SplitPieces<float>(GetString(key));
}
std::vector<bool> PrefsManager::GetBoolArray(Key key) { return SplitPieces<bool>(GetString(key)); }

void PrefsManager::DeleteKey(Key key) {
  GetSaveFile().DeleteKey(key);
  SaveSaveFile();
}

void PrefsManager::DeleteAll() {
  // Replacing the model outright needs no load first, and the save goes out even with auto-save
  // off.
  _latestData.emplace();
  ManualySave();
}

void PrefsManager::SaveSaveFile(bool manualSave) {
  // `GetSaveFile` loads on demand, so a save before any access writes back the stored content and
  // not an empty model.
  if (_autoSaveData || manualSave) Write(_saveFileName, Scramble(GetSaveFile().ToJson()));
}

std::string PrefsManager::GetSaveFileAsJson() {
  if (!DoesSaveFileExist()) Write(_saveFileName, Scramble(PrefsModel().ToJson()));
  // The text comes from the file and not from memory: with auto-save off, unsaved changes are not
  // in it.
  return Read(_saveFileName).value_or("");
}

void PrefsManager::OverwriteLocalSaveFile(std::string_view data) {
  Write(_saveFileName, Scramble(data));
  // A model left in memory would hide the new file and write over it at the next save. Unsaved
  // changes are dropped with it.
  _latestData.reset();
}

bool PrefsManager::DoesSaveFileExist() const {
  const auto path = PathOf(_saveFileName);
  std::error_code error;
  return path && std::filesystem::exists(*path, error);
}

void PrefsManager::WriteStringAsJson(std::string_view fileName, std::string_view text) const {
  Write(Format("{}.json", fileName), text);
}

std::string PrefsManager::ReadFileAsString(std::string_view fileName) const {
  return Read(Format("{}.json", fileName)).value_or("");
}

// Byte by byte, and stored as bytes: scrambled characters need not be valid text, and would not
// survive being encoded.
std::string PrefsManager::Scramble(std::string_view text) const {
  std::string bytes(text);
  if (_encryptionCodeword.empty()) return bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // XOR undoes itself, so a second call with the same code word restores the text. The word
    // repeats along it: with "ab", bytes 0 and 2 meet 'a', bytes 1 and 3 meet 'b'.
    bytes[i] ^= _encryptionCodeword[i % _encryptionCodeword.size()];
  }
  return bytes;
}

std::optional<std::filesystem::path> PrefsManager::PathOf(std::string_view fileName) const {
  auto path = PathInside(_dataFolder, fileName);
  if (!path) Log::Error("@PrefsManager \"{}\" is no file of the data folder", fileName);
  return path;
}

std::optional<std::string> PrefsManager::Read(std::string_view fileName) const {
  const auto path = PathOf(fileName);
  return path ? ReadFile(*path) : std::nullopt;
}

void PrefsManager::Write(std::string_view fileName, std::string_view bytes) const {
  if (const auto path = PathOf(fileName)) static_cast<void>(WriteFile(*path, bytes));
}

}  // namespace cabinet

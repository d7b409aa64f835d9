/*
 * Command line tool that turns each recipe into WAV files in the output folder, by reading it,
 * rendering its sounds and encoding them.
 */
#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "platform/base/files.h"
#include "recipe.h"

namespace {

constexpr char USAGE[] = "usage: cabinet-sounds OUTPUT_DIR RECIPE...";

// The whole recipe is read before the first write, so a faulty one writes nothing. When a write
// fails, the files already written stay.
bool Make(const std::filesystem::path& recipe, const std::filesystem::path& folder) {
  using namespace cabinet::sounds;
  const auto sounds = ReadRecipe(recipe);
  if (!sounds) return false;
  for (const Sound& sound : *sounds) {
    if (!cabinet::WriteFile(folder / (sound.path + ".wav"), EncodeWav(Render(sound)))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--help") {
    fmt::print("Synthesises the sounds of the recipes as WAV files.\n{}\n", USAGE);
    return 0;
  }
  if (args.size() < 2 || args[0].starts_with('-')) {
    fmt::print(stderr, "{}\n", USAGE);
    return 2;
  }
  bool madeAll = true;
  // `&=` doesn't short-circuit, so the recipes after a failed one are still made.
  for (std::string_view recipe : std::span(args).subspan(1)) madeAll &= Make(recipe, args[0]);
  return madeAll ? 0 : 1;
}

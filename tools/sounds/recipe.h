#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "synth.h"

namespace cabinet::sounds {

/// Reads a recipe file (see README.md). Gives nothing, after logging the file, the line and why,
/// when anything in it is wrong.
std::optional<std::vector<Sound>> ReadRecipe(const std::filesystem::path& file);

}  // namespace cabinet::sounds

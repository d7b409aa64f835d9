#pragma once

#include <cstdint>
#include <string_view>

#include "levels/shelf.h"

/// What the endurance tests share; see docs/endurance.md.
namespace cabinet::endurance {

/// The first figure, or the second when the environment has CABINET_ENDURANCE=long.
int ShortOrLong(int inShortForm, int inLongForm);

/// The seed of a test's numbered case. CABINET_SEED in the environment gives other ones.
std::uint64_t SeedOf(int number);

/// Prints what is about to be tried, since a crash leaves no time to say so, and ends the process
/// if that then takes a minute of processor time.
void BeginCase(std::string_view what);

/// The levels and the catalogue that come with the app.
const levels::Shelf& Shipped();

}  // namespace cabinet::endurance

#pragma once

namespace cabinet::lines {

/// Plays the note for that link of a run, from 1. The notes rise, and stay at the fifteenth.
void PlayRunSound(int link);

}  // namespace cabinet::lines

#pragma once

namespace cabinet {

/// Tells the engine what each of the app's scenes holds.
void RegisterScenes();

}  // namespace cabinet

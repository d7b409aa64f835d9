#include "games/tangram/figures.h"
namespace cabinet::tangram { std::span<const Figure> Figures() { return {}; } }

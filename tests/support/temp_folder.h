#pragma once

#include "driver/temp_folder.h"

namespace cabinet::test {

using cabinet::TempFolder;

}  // namespace cabinet::test

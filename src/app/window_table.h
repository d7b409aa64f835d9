#pragma once

namespace cabinet::WinTool {

/// Binds every UI package's classes and registers every window. Only the first call does anything.
void RegisteWindows();

}  // namespace cabinet::WinTool

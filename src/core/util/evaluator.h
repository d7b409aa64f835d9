#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Arithmetic on text: numbers, `+ - * / % ^`, a leading minus and parentheses. Other characters
/// are ignored, every operator groups from the left, and dividing by zero gives the dividend.
namespace cabinet::Evaluator {

/// Nothing for a blank statement or one that cannot be worked out. An operator that lacks an
/// operand ends the work, with what it has or 0.
std::optional<double> Eval(std::string_view statement);
std::optional<double> GetFormulaResult(std::string_view s);

/// The postfix form, in which "!" is the unary minus. Nothing when a ")" has no "(".
std::optional<std::string> BuildingRPN(std::string_view s);

/// How tightly an operator binds, from 1 to 3; 0 for any other character.
int Power(char opr);

}  // namespace cabinet::Evaluator

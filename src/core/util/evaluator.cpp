/*
 * Works out a formula in two passes. The text is first stripped to its meaningful characters and
 * reordered into postfix with an operator stack; the postfix is then read from left to right with
 * a stack of values. The passes depend on the spaces between them: a space is what ends a number.
 */
#include "core/util/evaluator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/strings.h"

namespace cabinet::Evaluator {
namespace {

constexpr char NEGATE = '!';

bool IsNumberPart(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

template <class Stack>
auto Pop(Stack& stack) {
  const auto top = stack.back();
  stack.pop_back();
  return top;
}

/// Only the characters that mean something, with the unary minuses told apart.
std::string Normalise(std::string_view s) {
  std::string text(s);
  std::erase_if(text, [](char c) { return !IsNumberPart(c) && !Power(c) && c != '(' && c != ')'; });
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // In "2*(-3)" the minus becomes "!"; in "2*-3" it stays a subtraction.
    if (text[i] == '-' && (i == 0 || text[i - 1] == '(')) text[i] = NEGATE;
  }
  return text;
}

/// Commas may group the digits before the point.
std::optional<double> ReadNumber(std::string token) {
  const std::size_t lastComma = token.rfind(',');
  // "1,234.5" passes and reads as 1234.5; "1.2,3" is refused.
  if (token.starts_with(',') || (lastComma != token.npos && token.find('.') < lastComma)) return {};
  std::erase(token, ',');
  return ParseNumber<double>(token);
}

std::optional<double> Apply(char opr, double a, double b) {
  switch (opr) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return b == 0 ? a : a / b;
    case '%': return std::fmod(a, b);
    default: break;
  }
  const double power = std::pow(a, b);
  // Refuses overflow, and the NaN of a negative base with a fractional exponent.
  return std::isfinite(power) ? std::optional(power) : std::nullopt;
}

}  // namespace

std::optional<double> Eval(std::string_view statement) {
  return Trim(statement).empty() ? std::nullopt : GetFormulaResult(statement);
}

std::optional<double> GetFormulaResult(std::string_view s) {
  const auto postfix = BuildingRPN(s);
  if (!postfix) return std::nullopt;

  std::vector<double> values;
  std::string token;
  for (char c : *postfix) {
    if (IsNumberPart(c)) {
      token += c;
    } else if (c == ' ' && !token.empty()) {
      const auto number = ReadNumber(std::exchange(token, {}));
      if (!number) return std::nullopt;
      values.push_back(*number);
    } else if (c == NEGATE) {
      if (values.empty()) return std::nullopt;
      values.back() = -values.back();
    } else if (Power(c) > 0) {
      if (values.size() < 2) return values.empty() ? 0 : values.back();
      // The right operand was pushed last, so it comes off first.
      const double b = Pop(values);
      const auto result = Apply(c, values.back(), b);
      if (!result) return std::nullopt;
      values.back() = *result;
    }
  }
  // Operands that no operator joined leave several values: "2(3)" gives nothing.
  return values.size() == 1 ? std::optional(values.back()) : std::nullopt;
}

std::optional<std::string> BuildingRPN(std::string_view s) {
  std::string output, stack;
  for (char c : Normalise(s)) {
    if (IsNumberPart(c)) {
      output += c;
    } else if (c == ')') {
      // Checked first, since the loop below would otherwise empty the stack and pop again.
      if (stack.find('(') == stack.npos) return std::nullopt;
      for (char top = Pop(stack); top != '('; top = Pop(stack)) output += {' ', top, ' '};
    } else {
      // Popping equals too makes operators group from the left: "8-3-2" becomes 8 3 - 2 -, which
      // is 3, and "-2^2" is 4. A "(" has power 0, so it stops the popping.
      while (c != '(' && !stack.empty() && Power(stack.back()) >= Power(c)) {
        output += {' ', Pop(stack)};
      }
      stack += c;
      output += ' ';
    }
  }
  // A "(" left open is written out as well, and the evaluation passes over it: "(1+2" gives 3.
  output += ' ';
  while (!stack.empty()) output += {Pop(stack), ' '};
  return output;
}

int Power(char opr) {
  if (opr == '+' || opr == '-') return 1;
  if (opr == '*' || opr == '/') return 2;
  return opr == '%' || opr == '^' || opr == NEGATE ? 3 : 0;
}

}  // namespace cabinet::Evaluator

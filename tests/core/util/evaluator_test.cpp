/*
 * Evaluates short arithmetic texts and compares the numbers, or the lack of one when the text is
 * no expression.
 */
#include "core/util/evaluator.h"

#include <gtest/gtest.h>

namespace cabinet {
namespace {

struct Case {
  const char* text;
  std::optional<double> value;
};

void ExpectValues(std::initializer_list<Case> cases) {
  for (const auto& [text, value] : cases) EXPECT_EQ(Evaluator::Eval(text), value) << text;
}

TEST(Evaluator, FollowsPriorityAndGroupsFromTheLeft) {
  // The remainder binds tighter than the product, so 2*10%4 is 2*2. Powers group from the left as
  // (2^3)^2, a remainder takes the sign of its dividend, and words and thousands commas are
  // skipped.
  ExpectValues({{"1+2*3", 7},
                {"2*(3+4)", 14},
                {"-5+3", -2},
                {"8-2-1", 5},
                {"2^3^2", 64},
                {"2*10%4", 4},
                {"(-7)%4", -3},
                {"1,000.5 coins * 2", 2001}});
}

TEST(Evaluator, ForgivesAZeroDivisorAndAMissingOperand) {
  ExpectValues({{"7/0", 7}, {"+", 0}, {"4+", 4}, {"(1+2", 3}});
}

TEST(Evaluator, RaisesAnyBaseThatHasARealPower) {
  // A negative base works with a whole exponent. The root of -4 and a division by zero through
  // 0^(-1) give no value.
  ExpectValues({{"1+(-2)^3", -7}, {"1+0^2", 1}, {"1+(-4)^0.5", {}}, {"0^(-1)", {}}});
}

TEST(Evaluator, GivesNothingForWhatIsNoExpression) {
  for (auto text : {"", "  ", "1+2)", "!", "1.2.3", "1.0,5", "(1)(2)", "abc"}) {
    EXPECT_EQ(Evaluator::Eval(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace cabinet

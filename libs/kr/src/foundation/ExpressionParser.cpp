#include "foundation/ExpressionParser.h"

#include "foundation/Str.h"
#include "foundation/TextScanner.h"

namespace {

ExpressionNode leaf(ExpressionToken token, double value = 0.0)
{
    return {std::move(token), value, {}};
}

ExpressionNode syntaxError(const char* text, std::string& message)
{
    message = text;
    return leaf({TokenType::invalid, text});
}

} // namespace

ExpressionParser::ExpressionParser(std::vector<ExpressionToken> input) : tokens(std::move(input)) {}

ExpressionNode ExpressionParser::parse(std::string& message)
{
    message.clear();
    ExpressionNode root = expression(message);
    if (!tooComplex && position == tokens.size())
        return root;
    message = tooComplex ? "Expression is too complex" : "Invalid expression";
    return {};
}

ExpressionNode ExpressionParser::expression(std::string& message)
{
    return chain(&ExpressionParser::term, TokenType::plus, TokenType::minus, message);
}

ExpressionNode ExpressionParser::term(std::string& message)
{
    return chain(&ExpressionParser::unary, TokenType::multiply, TokenType::divide, message);
}

ExpressionNode ExpressionParser::unary(std::string& message)
{
    if (match(TokenType::minus)) {
        ExpressionNode negation = leaf(previous());
        negation.children.push_back(nested(&ExpressionParser::unary, message));
        return negation;
    }
    if (match(TokenType::plus))
        return nested(&ExpressionParser::unary, message);
    return primary(message);
}

ExpressionNode ExpressionParser::primary(std::string& message)
{
    if (match(TokenType::number) || match(TokenType::number_mm) || match(TokenType::number_inch))
        return leaf(previous(), kr::DecimalValue(commasToPoints(previous().str_)));
    if (match(TokenType::variable))
        return leaf(previous());
    if (!match(TokenType::open_paren))
        return syntaxError("Expected number, variable, or '('", message);

    message.clear();
    ExpressionNode inner = nested(&ExpressionParser::expression, message);
    if (!match(TokenType::close_paren))
        return syntaxError("Expected ')'", message);
    return inner;
}

bool ExpressionParser::match(TokenType type)
{
    if (position == tokens.size() || tokens[position].type_ != type)
        return false;
    ++position;
    return true;
}

ExpressionToken ExpressionParser::previous() const
{
    return position > 0 ? tokens[position - 1] : ExpressionToken{};
}

/// Operands joined by either operator, grouped from the left.
ExpressionNode ExpressionParser::chain(Level operand, TokenType oneOperator, TokenType otherOperator,
                                       std::string& message)
{
    ExpressionNode left = (this->*operand)(message);
    if (left.isInvalid())
        return {};
    while (match(oneOperator) || match(otherOperator)) {
        if (++operators > MaxOperators)
            return giveUp();
        ExpressionNode operation = leaf(previous());
        ExpressionNode right = (this->*operand)(message);
        if (right.isInvalid())
            return {};
        operation.children.push_back(std::move(left));
        operation.children.push_back(std::move(right));
        left = std::move(operation);
    }
    return left;
}

/// Every recursion of the grammar passes through here.
ExpressionNode ExpressionParser::nested(Level level, std::string& message)
{
    if (nesting == MaxNesting)
        return giveUp();
    ++nesting;
    ExpressionNode node = (this->*level)(message);
    --nesting;
    return node;
}

ExpressionNode ExpressionParser::giveUp()
{
    tooComplex = true;
    position = tokens.size();
    return {};
}

#pragma once

#include "foundation/ExpressionNode.h"

#include <string>
#include <vector>

/// Builds the tree of an expression by recursive descent. A syntax error leaves an invalid node in the tree.
class ExpressionParser {
public:
    /// Expressions come from files too. These bound the recursion of the parser and the height of the tree.
    static constexpr int MaxNesting = 100;
    static constexpr int MaxOperators = 1000;

    explicit ExpressionParser(std::vector<ExpressionToken> input);

    /// Parses all of the tokens.
    ExpressionNode parse(std::string& message);

    // The levels of the grammar, from the loosest binding to the tightest.
    ExpressionNode expression(std::string& message);
    ExpressionNode term(std::string& message);
    ExpressionNode unary(std::string& message);
    ExpressionNode primary(std::string& message);

    /// Consumes the next token if it has that type.
    bool match(TokenType type);
    ExpressionToken previous() const;

private:
    using Level = ExpressionNode (ExpressionParser::*)(std::string&);

    ExpressionNode chain(Level operand, TokenType oneOperator, TokenType otherOperator, std::string& message);
    ExpressionNode nested(Level level, std::string& message);
    ExpressionNode giveUp();

    std::vector<ExpressionToken> tokens;
    std::size_t position = 0;
    int nesting = 0;
    int operators = 0;
    bool tooComplex = false;
};

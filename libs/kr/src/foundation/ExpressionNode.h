#pragma once

#include "foundation/ExpressionLexer.h"

#include <string>
#include <vector>

class ExpressionContext;

/// A node of a parsed expression, owning its operands.
struct ExpressionNode {
    /// The value in the context's units. A failure anywhere in the tree clears `ok` and is described in `message`.
    double evaluate(const ExpressionContext& context, bool& ok, std::string& message) const;

    bool isInvalid() const { return type_.type_ == TokenType::invalid; }

    ExpressionToken type_;
    double value = 0.0; ///< Of a number, in its own unit.
    std::vector<ExpressionNode> children;
};

#include "foundation/ExpressionNode.h"

#include "foundation/Dimension.h"
#include "foundation/ExpressionContext.h"

namespace {

/// One walk over a tree. A node that fails counts as 0, and the arithmetic above it goes on.
struct Evaluation {
    const ExpressionContext& context;
    const char* error = nullptr;

    double valueOf(const ExpressionNode& node)
    {
        switch (node.type_.type_) {
        case TokenType::number:
            return node.value;
        case TokenType::number_mm:
            return context.metric ? node.value : node.value / kr::MillimetresPerInch;
        case TokenType::number_inch:
            return context.metric ? node.value * kr::MillimetresPerInch : node.value;
        case TokenType::variable:
            return variable(node.type_.str_);
        case TokenType::open_paren:
        case TokenType::close_paren:
            return fail("Invalid Token (PARENS)");
        case TokenType::plus:
            return operand(node, 0) + operand(node, 1);
        case TokenType::minus:
            return node.children.size() == 1 ? -operand(node, 0) : operand(node, 0) - operand(node, 1);
        case TokenType::multiply:
            return operand(node, 0) * operand(node, 1);
        case TokenType::divide:
            return operand(node, 0) / operand(node, 1);
        case TokenType::invalid:
            break;
        }
        return fail("Invalid Token");
    }

    double operand(const ExpressionNode& node, std::size_t index) { return valueOf(node.children.at(index)); }

    double variable(const std::string& name)
    {
        double value = 0.0;
        return context.variables.getVariable(name, value) ? value : fail("Variable not found");
    }

    double fail(const char* message)
    {
        error = message;
        return 0.0;
    }
};

} // namespace

double ExpressionNode::evaluate(const ExpressionContext& context, bool& ok, std::string& message) const
{
    Evaluation evaluation{context};
    const double result = evaluation.valueOf(*this);
    ok = evaluation.error == nullptr;
    message = ok ? "" : evaluation.error;
    return result;
}

#include "foundation/ExpressionLexer.h"

#include "foundation/Str.h"

namespace {

char toLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool continuesNumber(char c)
{
    return kr::IsDigit(c) || c == '.' || c == ',';
}

bool startsName(char c)
{
    return (toLower(c) >= 'a' && toLower(c) <= 'z') || c == '_';
}

void skipBlanks(ExpressionLexer& lexer)
{
    while (lexer.peek() == ' ' || lexer.peek() == '\t')
        lexer.advance();
}

ExpressionToken readNumber(ExpressionLexer& lexer)
{
    ExpressionToken token{TokenType::number, {}};
    while (continuesNumber(lexer.peek()))
        token.str_ += lexer.advance();
    skipBlanks(lexer);
    if (lexer.match("in"))
        token.type_ = TokenType::number_inch;
    else if (lexer.match("mm"))
        token.type_ = TokenType::number_mm;
    return token;
}

ExpressionToken readName(ExpressionLexer& lexer)
{
    ExpressionToken token{TokenType::variable, {}};
    while (startsName(lexer.peek()) || continuesNumber(lexer.peek()))
        token.str_ += toLower(lexer.advance());
    return token;
}

TokenType symbolType(char symbol)
{
    switch (symbol) {
    case '(':
        return TokenType::open_paren;
    case ')':
        return TokenType::close_paren;
    case '+':
        return TokenType::plus;
    case '-':
        return TokenType::minus;
    case '*':
        return TokenType::multiply;
    case '/':
        return TokenType::divide;
    default:
        return TokenType::invalid;
    }
}

ExpressionToken readToken(ExpressionLexer& lexer)
{
    if (continuesNumber(lexer.peek()))
        return readNumber(lexer);
    if (startsName(lexer.peek()))
        return readName(lexer);
    const char symbol = lexer.advance();
    return {symbolType(symbol), std::string(1, symbol)};
}

} // namespace

ExpressionLexer::ExpressionLexer(std::string source) : text(std::move(source)) {}

char ExpressionLexer::advance()
{
    return isAtEnd() ? '\0' : text[position++];
}

char ExpressionLexer::peek(std::size_t ahead) const
{
    return position + ahead < text.size() ? text[position + ahead] : '\0';
}

bool ExpressionLexer::match(char character)
{
    if (isAtEnd() || peek() != character)
        return false;
    ++position;
    return true;
}

bool ExpressionLexer::match(std::string_view word)
{
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (toLower(peek(i)) != word[i])
            return false;
    }
    position += word.size();
    return true;
}

std::vector<ExpressionToken> tokenize(const std::string& text)
{
    std::vector<ExpressionToken> tokens;
    ExpressionLexer lexer(text);
    for (skipBlanks(lexer); !lexer.isAtEnd(); skipBlanks(lexer))
        tokens.push_back(readToken(lexer));
    return tokens;
}

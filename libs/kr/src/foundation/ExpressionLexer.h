#pragma once

// The first stage of reading an expression: text to tokens.

#include <string>
#include <string_view>
#include <vector>

enum class TokenType {
    invalid = 0,
    number = 1,
    number_mm = 2,
    number_inch = 3,
    variable = 4,
    open_paren = 5,
    close_paren = 6,
    plus = 7,
    minus = 8,
    multiply = 9,
    divide = 10,
};

struct ExpressionToken {
    TokenType type_ = TokenType::invalid;
    std::string str_; ///< A number without its suffix, a name in lower case, or the token's one character.

    bool hasUnit() const { return type_ == TokenType::number_mm || type_ == TokenType::number_inch; }
    bool operator==(const ExpressionToken&) const = default;
};

/// A reading position in a text. Past the end it reads NUL.
class ExpressionLexer {
public:
    explicit ExpressionLexer(std::string source);

    char advance();
    char peek(std::size_t ahead = 0) const;
    bool match(char character);
    /// Takes the lower-case `word` if it comes next, written in any case.
    bool match(std::string_view word);
    bool isAtEnd() const { return position >= text.size(); }

private:
    std::string text;
    std::size_t position = 0;
};

/// Never fails: each byte outside the language becomes an invalid token.
std::vector<ExpressionToken> tokenize(const std::string& text);

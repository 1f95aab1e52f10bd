// Cutting a formula into names, numbers and delimiters.
#pragma once

#include <cstdint>
#include <string_view>

enum class TokenKind : uint8_t { end, name, delimiter, number };

struct Lexer {
    std::string_view rest;  // lower case; after a token it never starts with a blank
    std::string_view token;
    TokenKind kind = TokenKind::end;

    bool at(char delimiter) const { return kind == TokenKind::delimiter && token[0] == delimiter; }
};

// Characters that belong to no token are passed over.
void formula_next_token(Lexer& lexer);

// As much of a number token as makes a number: 1.5 for "1.5.2", 0 for ".".
float formula_number(std::string_view token);

/*
 * Cuts tokens off the front of the lexer's remaining text. formula_next_token tells the kind by
 * the first character and takes as many as belong to it, copying nothing: tokens are views into
 * the caller's text.
 */
#include "pagegen/formula/lexer.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view DELIMITERS = "+-*/%^(),=!<>&|";

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_in_number(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

bool is_in_name(char c) {
    // Capitals are missing here, so they would be passed over; the text has to be lowered first.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_in_no_token(char c) {
    return !is_in_name(c) && !is_in_number(c) && DELIMITERS.find(c) == std::string_view::npos;
}

std::string_view take(Lexer& lexer, size_t count) {
    const std::string_view taken = lexer.rest.substr(0, count);
    lexer.rest.remove_prefix(taken.size());
    return taken;
}

std::string_view take_while(Lexer& lexer, bool (*belongs)(char)) {
    return take(lexer, std::ranges::find_if_not(lexer.rest, belongs) - lexer.rest.begin());
}

}  // namespace

void formula_next_token(Lexer& lexer) {
    take_while(lexer, is_in_no_token);
    if (lexer.rest.empty()) {
        lexer.kind = TokenKind::end;
        lexer.token = {};
    } else if (is_in_number(lexer.rest[0])) {
        // Tested before names because digits fit both: "2x" is the number 2 and the name "x", but
        // "x2" is one name.
        lexer.kind = TokenKind::number;
        lexer.token = take_while(lexer, is_in_number);
    } else if (is_in_name(lexer.rest[0])) {
        lexer.kind = TokenKind::name;
        lexer.token = take_while(lexer, is_in_name);
    } else {
        lexer.kind = TokenKind::delimiter;
        lexer.token = take(lexer, 1);
    }
    // Lets the parser look for a "=" or "(" directly at the start of the rest.
    take_while(lexer, is_blank);
}

float formula_number(std::string_view token) {
    double number = 0;
    std::from_chars(token.data(), token.data() + token.size(), number);
    return static_cast<float>(number);
}

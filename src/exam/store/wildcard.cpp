/*
 * Splits the pattern at its stars and consumes the text piece by piece from the left.
 */
#include "exam/store/wildcard.h"

#include <algorithm>

namespace {

char folded(char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

bool begins_with(std::string_view text, std::string_view segment) {
    return text.size() >= segment.size() &&
           std::equal(segment.begin(), segment.end(), text.begin(), [](char wanted, char c) {
               // Only the pattern's "?" is special; one in the text is an ordinary character.
               return wanted == '?' || folded(wanted) == folded(c);
           });
}

}  // namespace

bool archive_wildcard_match(std::string_view text, std::string_view pattern) {
    size_t star = pattern.find('*');
    if (!begins_with(text, pattern.substr(0, star))) return false;
    if (star == std::string_view::npos) return true;

    while (true) {
        text.remove_prefix(star);
        pattern.remove_prefix(star + 1);
        star = pattern.find('*');
        if (star == std::string_view::npos) break;
        // The leftmost fit is enough, as it leaves the most text for the pieces that follow.
        for (; !begins_with(text, pattern.substr(0, star)); text.remove_prefix(1)) {
            if (text.empty()) return false;
        }
    }
    // The size check keeps the last piece off text already used: "ab*b" doesn't match "ab".
    return text.size() >= pattern.size() &&
           begins_with(text.substr(text.size() - pattern.size()), pattern);
}

/*
 * Upper-cases, matches and orders DOS names purely as text, without looking at a disk.
 * dos_name_matches splits pattern and name at their last dots and compares the halves separately,
 * while natural_less walks two names together and takes runs of digits whole. No state is kept
 * between calls.
 */
#include "platform/host/dos_names.h"

#include <algorithm>
#include <utility>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::pair<std::string_view, std::string_view> split_extension(std::string_view name) {
    // "A.B.C" splits into "A.B" and "C". A name without a dot gets an empty extension, the same as
    // one that ends in a dot.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// A star takes the rest of the part; a question mark takes one character or the end.
bool part_matches(std::string_view pattern, std::string_view part) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') return true;
        if (pattern[i] != '?' && (i >= part.size() || part[i] != pattern[i])) return false;
    }
    return part.size() <= pattern.size();
}

// Cuts the leading digits off `text` and returns them without their leading zeros.
std::string_view take_number(std::string_view& text) {
    // A run of zeros gives an empty number, which sorts before all others.
    size_t first = 0;
    while (first < text.size() && text[first] == '0') ++first;
    size_t end = first;
    while (end < text.size() && is_digit(text[end])) ++end;
    const std::string_view number = text.substr(first, end - first);
    text.remove_prefix(end);
    return number;
}

}  // namespace

std::string dos_upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    }
    return upper;
}

bool dos_name_matches(std::string_view pattern, std::string_view name) {
    const auto [pattern_base, pattern_extension] = split_extension(pattern);
    const auto [base, extension] = split_extension(name);
    return part_matches(pattern_base, base) && part_matches(pattern_extension, extension);
}

bool natural_less(std::string_view a, std::string_view b) {
    std::string_view x = a;
    std::string_view y = b;
    while (!x.empty() && !y.empty()) {
        if (is_digit(x[0]) && is_digit(y[0])) {
            const std::string_view m = take_number(x);
            const std::string_view n = take_number(y);
            // Without leading zeros the longer number is the larger, so numbers of any length
            // compare without conversion or overflow.
            if (m != n) return m.size() != n.size() ? m.size() < n.size() : m < n;
        } else if (x[0] != y[0]) {
            return x < y;
        } else {
            x.remove_prefix(1);
            y.remove_prefix(1);
        }
    }
    // "07" and "7" run out together, and plain order then puts "07" first, so different names
    // never tie. Otherwise the name that ends first is the lesser.
    return x.empty() && y.empty() ? a < b : x.empty();
}

size_t dos_name_start(std::string_view path) {
    // Without a separator npos + 1 wraps to 0, and the whole path is the name.
    return path.find_last_of("\\/:") + 1;
}

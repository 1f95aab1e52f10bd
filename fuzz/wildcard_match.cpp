// Any text against any pattern, parted by a NUL. The match agrees with one that tries every way.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "exam/store/wildcard.h"

namespace {

bool matches_in_some_way(std::string_view text, std::string pattern) {
    if (pattern.find('*') == std::string::npos) pattern += '*';

    // Whether the pattern so far can take the first n characters of the text.
    std::vector<bool> takes(text.size() + 1);
    takes[0] = true;
    for (const uint8_t wanted : pattern) {
        std::vector<bool> next(takes.size());
        next[0] = wanted == '*' && takes[0];
        for (size_t n = 1; n < takes.size(); ++n) {
            const uint8_t c = text[n - 1];
            const bool same = wanted == '?' || std::toupper(wanted) == std::toupper(c);
            next[n] = wanted == '*' ? takes[n] || next[n - 1] : takes[n - 1] && same;
        }
        takes = next;
    }
    return takes.back();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t LONGEST_INPUT = 80;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    if (nul == std::string_view::npos || size > LONGEST_INPUT) return 0;
    const std::string_view text = input.substr(0, nul);
    const std::string_view pattern = input.substr(nul + 1);
    if (archive_wildcard_match(text, pattern) != matches_in_some_way(text, std::string(pattern)))
        std::abort();
    return 0;
}

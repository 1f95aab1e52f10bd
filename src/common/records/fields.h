// The field types of everything that reaches a file. They need no alignment, so a struct made of
// them and of bytes is its own byte image.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little);

// A little-endian integer that reads and is assigned like a plain one.
template <class T>
class Integer {
public:
    constexpr Integer() = default;
    constexpr Integer(T value) : bytes_(std::bit_cast<Bytes>(value)) {}
    constexpr operator T() const { return std::bit_cast<T>(bytes_); }

    constexpr Integer& operator+=(int amount) { return *this = static_cast<T>(*this + amount); }
    constexpr Integer& operator-=(int amount) { return *this = static_cast<T>(*this - amount); }

private:
    using Bytes = std::array<uint8_t, sizeof(T)>;
    Bytes bytes_{};
};

using I16 = Integer<int16_t>;
using U16 = Integer<uint16_t>;
using U32 = Integer<uint32_t>;

// A text of fixed width, padded with zeros. Files don't always hold the closing NUL, so a text is
// only ever read within its width.
template <size_t Width>
struct Text {
    std::array<char, Width> chars{};

    constexpr Text() = default;

    // Keeps room for the NUL.
    constexpr Text(std::string_view text) { text.copy(chars.data(), Width - 1); }
    constexpr Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}

    // For the few fields that may use their whole width.
    static constexpr Text unterminated(std::string_view text) {
        Text field;
        text.copy(field.chars.data(), Width);
        return field;
    }

    // Up to the NUL or the end of the field.
    constexpr std::string_view view() const {
        return {chars.begin(), std::find(chars.begin(), chars.end(), '\0')};
    }

    // As if the field's last byte were a NUL.
    std::string str() const { return std::string(view().substr(0, Width - 1)); }

    constexpr bool empty() const { return chars[0] == '\0'; }
};

template <size_t Count>
using Unused = std::array<uint8_t, Count>;

template <class T>
concept ByteImage = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <ByteImage T>
std::span<const uint8_t, sizeof(T)> bytes_of(const T& record) {
    return std::span<const uint8_t, sizeof(T)>(reinterpret_cast<const uint8_t*>(&record),
                                               sizeof(T));
}

template <ByteImage T>
requires(!std::is_const_v<T>) std::span<uint8_t, sizeof(T)> bytes_of(T& record) {
    return std::span<uint8_t, sizeof(T)>(reinterpret_cast<uint8_t*>(&record), sizeof(T));
}

// The record at an offset of a file's content; none when the content ends before it does.
template <ByteImage Record>
std::optional<Record> record_at(std::span<const uint8_t> content, uint64_t offset) {
    if (offset > content.size() || content.size() - offset < sizeof(Record)) return std::nullopt;
    Record record;
    std::ranges::copy(content.subspan(offset, sizeof(Record)), bytes_of(record).begin());
    return record;
}

inline std::span<const uint8_t> bytes_of_text(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The sum check of a record that ends in its 16-bit checksum.
template <ByteImage T>
uint16_t sum_before_checksum(const T& record) {
    uint16_t sum = 0;
    for (const uint8_t byte : bytes_of(record).first(sizeof(T) - sizeof(uint16_t))) sum += byte;
    return sum;
}

// Pins a field of a file format to its place.
#define PIN_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))

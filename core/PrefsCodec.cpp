/*
 * Converts booleans and integer lists to the integers and strings kept in the settings store. A
 * list becomes a tag byte and four bytes per element, then Base64 text; reading undoes these steps
 * in reverse and checks the text, the length and the tag on the way. A failed check gives an empty
 * list and a log entry, not an exception. SetIntArray and GetIntArray share the byte layout and
 * must change together.
 */
#include "core/PrefsCodec.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace {

// A character's index is its six-bit value, and Base64Value must remain the exact inverse.
constexpr char Base64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four characters, six bits each. The list {5} is
// the bytes 1, 5, 0, 0, 0 and becomes "AQUAAAA=".
std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 5 bytes need (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (left > 1) group |= uint32_t{bytes[i + 1]} << 8;
        if (left > 2) group |= bytes[i + 2];
        out += Base64Alphabet[group >> 18 & 63];
        out += Base64Alphabet[group >> 12 & 63];
        out += left > 1 ? Base64Alphabet[group >> 6 & 63] : '=';
        out += left > 2 ? Base64Alphabet[group & 63] : '=';
    }
    return out;
}

// Gives -1 for a character outside the alphabet. That includes '=', which the decoder handles by
// position.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard Base64 with padding; white space is skipped. Anything malformed is nullopt.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') chars += c;
    if (chars.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(chars.size() / 4 * 3);
    for (size_t i = 0; i < chars.size(); i += 4) {
        bool isLast = i + 4 == chars.size();
        int padding = 0;
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = chars[i + j];
            int value = Base64Value(c);
            // Padding is accepted only as the third or fourth character of the last group, and no
            // data may follow it: "AQ==" decodes, "A===" and "AQ=A" do not.
            if (c == '=' && isLast && j >= 2) {
                ++padding;
                value = 0;
            } else if (value < 0 || padding > 0) {
                return std::nullopt;
            }
            group = group << 6 | static_cast<uint32_t>(value);
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        // Each padding character stands for one byte fewer: "AQ==" yields one byte, not three.
        if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    }
    return bytes;
}

}  // namespace

void PrefsCodec::SetBool(std::string_view key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
}

bool PrefsCodec::GetBool(std::string_view key, bool defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsCodec::SetIntArray(std::string_view key, const std::vector<int>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * values.size());
    bytes.push_back(Int32ArrayTag);
    for (int value : values) {
        // Unsigned bits make the shifts independent of the sign: -2 is stored as the bytes FE FF
        // FF FF.
        auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(bits >> shift));
    }
    engine::Prefs::SetString(key, EncodeBase64(bytes));
}

std::vector<int> PrefsCodec::GetIntArray(std::string_view key) {
    // An absent key is a normal state, so it returns before the checks that log errors.
    if (!engine::Prefs::HasKey(key)) return {};
    std::optional<std::vector<uint8_t>> bytes = DecodeBase64(engine::Prefs::GetString(key));
    // Text that is not Base64 at all is as damaged as one of the wrong length.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        engine::LogError("Corrupt preference file for " + std::string(key));
        return {};
    }
    // The check above ensures at least one byte, so the tag can be read.
    if ((*bytes)[0] != Int32ArrayTag) {
        engine::LogError(std::string(key) + " is not a Int32 array");
        return {};
    }
    std::vector<int> values;
    values.reserve((bytes->size() - 1) / 4);
    for (size_t at = 1; at + 4 <= bytes->size(); at += 4) {
        uint32_t bits = 0;
        for (size_t i = 0; i < 4; ++i)
            bits |= uint32_t{(*bytes)[at + i]} << (8 * i);
        values.push_back(static_cast<int>(bits));
    }
    return values;
}

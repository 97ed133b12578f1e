#pragma once
// How booleans and integer arrays are kept in the settings store. The stored form binds saved
// data: a boolean is the integer 1 or 0 and reads as true exactly when the stored integer is 1;
// an integer array is the standard Base64 text of a tag byte (1 = Int32 array) followed by each
// element as a little-endian two's-complement int32.

#include <string_view>
#include <vector>

class PrefsCodec {
public:
    static constexpr unsigned char Int32ArrayTag = 1;

    static void SetBool(std::string_view key, bool value);
    // A missing key reads `defaultValue`.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static void SetIntArray(std::string_view key, const std::vector<int>& values);
    // A missing key reads as empty; a text of the wrong length or tag reads as empty and logs an
    // error.
    static std::vector<int> GetIntArray(std::string_view key);
};

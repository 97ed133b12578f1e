/*
 * Pins down how booleans and integer arrays are encoded in the preferences, so that saved values
 * stay readable. Tests write through the codec and inspect the raw entry, or plant a raw entry and
 * read it through the codec. The fixture's log capture tells a missing array, which is silent,
 * from a damaged one, which logs an error.
 */
#include "core/PrefsCodec.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

class PrefsCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Bind(nullptr);
        Prefs::DeleteAll();
    }
    void TearDown() override { Prefs::DeleteAll(); }
    LogCapture log;
};

}  // namespace

TEST_F(PrefsCodecTest, BooleansAreOneOrZeroAndOnlyOneReadsTrue) {
    PrefsCodec::SetBool("t", true);
    PrefsCodec::SetBool("f", false);
    EXPECT_EQ(Prefs::GetInt("t", -1), 1);
    // A fallback of -1 proves that false is stored as 0 and not just left out.
    EXPECT_EQ(Prefs::GetInt("f", -1), 0);

    struct Case {
        int stored;
        bool expected;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Prefs::SetInt("b", c.stored);
        // The default is true here, so a false result must come from the stored number.
        EXPECT_EQ(PrefsCodec::GetBool("b", true), c.expected) << c.stored;
    }
    EXPECT_FALSE(PrefsCodec::GetBool("missing"));
    EXPECT_TRUE(PrefsCodec::GetBool("missing", true));
}

TEST_F(PrefsCodecTest, IntArraysAreBase64OfTagAndLittleEndianElements) {
    struct Case {
        std::vector<int> values;
        const char* text;
    };
    // An empty array is still the tag byte, 01. The last row covers both ends of the range and the
    // byte order: 0x01020304 is stored as 04 03 02 01.
    const Case cases[] = {
        {{2, 5}, "AQIAAAAFAAAA"},  // 01 02000000 05000000
        {{}, "AQ=="},
        {{-1}, "Af////8="},
        {{INT_MIN, INT_MAX, 0x01020304}, "AQAAAID///9/BAMCAQ=="},
    };
    for (const Case& c : cases) {
        PrefsCodec::SetIntArray("a", c.values);
        EXPECT_EQ(Prefs::GetString("a"), c.text);
        EXPECT_EQ(PrefsCodec::GetIntArray("a"), c.values) << c.text;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PrefsCodecTest, MissingArrayIsEmptyWithoutComplaint) {
    EXPECT_TRUE(PrefsCodec::GetIntArray("nothing").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PrefsCodecTest, DamagedArraysReadEmptyAndLogTheirError) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A valid text holds one tag byte plus four per element. Six bytes leave five after the tag,
    // which is no whole number of elements. The last row has a valid length and fails on its tag
    // alone, hence the other message.
    const Case cases[] = {
        {"AQIAAAAF", "Corrupt preference file for a"},  // 6 bytes
        {"", "Corrupt preference file for a"},          // 0 bytes
        {"not base64!", "Corrupt preference file for a"},
        {"AgEAAAA=", "a is not a Int32 array"},  // tag 2
    };
    for (const Case& c : cases) {
        // Records from the row before would break the count of exactly one below.
        log.Clear();
        Prefs::SetString("a", c.text);
        EXPECT_TRUE(PrefsCodec::GetIntArray("a").empty()) << c.text;
        ASSERT_EQ(log.Records().size(), 1u) << c.text;
        EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Records()[0].message, c.message);
    }
}

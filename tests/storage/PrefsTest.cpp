/*
 * Shows that the static Prefs calls go to whichever store is bound: one in memory when none is
 * given, or a SettingsStore on a file. The two keep separate values, and the file's values can be
 * read again after it is reopened.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "engine/storage/SettingsStore.h"
#include "tests/support/TestSupport.h"

using engine::Prefs;
using engine::SettingsStore;

TEST(Prefs, UsesAMemoryStoreUntilOneIsBound) {
    Prefs::Bind(nullptr);
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::Store().IsInMemory());
    Prefs::SetInt("coins", 5);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "x");
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("name"), "x");
    EXPECT_EQ(Prefs::GetInt("missing", 3), 3);

    testsupport::TempDir dir;
    {
        SettingsStore file(dir / "settings.db");
        Prefs::Bind(&file);
        EXPECT_FALSE(Prefs::HasKey("coins"));
        Prefs::SetInt("coins", 8);
        EXPECT_EQ(file.GetInt("coins"), 8);
        Prefs::DeleteKey("coins");
        EXPECT_FALSE(file.HasKey("coins"));
        Prefs::SetInt("coins", 9);
        Prefs::Batch([] {
            Prefs::SetInt("level", 2);
            // Deleting a key that does not exist must not upset the rest of the batch.
            Prefs::DeleteKey("missing");
        });
        EXPECT_EQ(file.GetInt("level"), 2);
        EXPECT_TRUE(Prefs::IsSaving());
        // Unbound before file leaves its scope, so Prefs is not left pointing at a destroyed
        // store.
        Prefs::Bind(nullptr);
    }
    // Back on the memory store, which kept its own values.
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    SettingsStore reopened(dir / "settings.db");
    // The 9 was written after the 8 had been deleted.
    EXPECT_EQ(reopened.GetInt("coins"), 9);
    Prefs::DeleteAll();
}

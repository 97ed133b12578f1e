/*
 * Gives store tests the running game scene with short accessors for the controller, the popup, the
 * items and their saved flags. SetUp builds the scene before it adds the skin listener, and
 * TearDown undoes the two in reverse order.
 */
#pragma once
// The real game scene with the store's pieces at hand: its controller and popup, its cells by
// key, and a count of "On_Skin_Changed".

#include <string>

#include "core/Callback.h"
#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "engine/storage/Prefs.h"
#include "meta/ItemSkin.h"
#include "meta/StoreController.h"
#include "meta/StorePopup.h"
#include "tests/levelflow/LevelFlowScene.h"

class StoreTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        // Added before a test calls StartOnMainMenu, so the changes made by the first-start
        // defaults are counted too.
        EventDispacher::AddListener(EventName::On_Skin_Changed, countSkinChanged);
    }
    void TearDown() override {
        EventDispacher::RemoveListener(EventName::On_Skin_Changed, countSkinChanged);
        LevelFlowTest::TearDown();
    }

    StoreController& Store() const { return *StoreController::instance; }
    StorePopup& Popup() const { return *StorePopup::instance; }
    ItemSkin& Item(const std::string& key) const {
        for (ItemSkin* item : Store().allItemSkin)
            if (item->key == key) return *item;
        // Records a failure without stopping the test; the first item is returned only to give the
        // caller a valid reference.
        ADD_FAILURE() << "no item " << key;
        return *Store().allItemSkin.front();
    }
    static bool IsWorn(const std::string& key) {
        return engine::Prefs::GetInt(key + "_isInUse") == 1;
    }
    static bool IsOwned(const std::string& key) {
        return engine::Prefs::GetInt(key + "_isUnlock") == 1;
    }

    int skinChanges = 0;
    // A member because AddListener and RemoveListener must be given the same callback.
    Callback<> countSkinChanged = [this] { ++skinChanges; };
};

/*
 * Asks the live store afresh on each call and caches nothing.
 */
#include "meta/SkinPool.h"

#include "meta/StoreController.h"

ItemSkin* PickRandomPoolSkin() {
    StoreController* store = StoreController::instance;
    return store ? store->RandomItemAvailableForRandom() : nullptr;
}

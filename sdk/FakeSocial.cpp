/*
 * Stores the game's two callbacks: the start one is answered once, the visibility one as often as
 * the test likes.
 */
#include "sdk/FakeSocial.h"

#include <utility>

#include "sdk/detail/Emit.h"

namespace sdk {

void FakeSocial::Initialize(std::function<void(bool)> onDone,
                            std::function<void(bool)> onVisibilityChanged) {
    ++initializeCalls;
    initDone = std::move(onDone);
    onVisibility = std::move(onVisibilityChanged);
}

void FakeSocial::FinishInitialize(bool isReady) {
    // Set first, so the callback already sees it in IsInitialized.
    isInitialized = isReady;
    if (auto done = std::exchange(initDone, {})) done(isReady);
}

void FakeSocial::SendVisibility(bool isGameShown) {
    detail::Emit(onVisibility, isGameShown);
}

}  // namespace sdk

/*
 * Gives each ad outcome a short readable name as a string literal.
 */
#include "sdk/AdShowResult.h"

namespace sdk {

const char* AdShowResultName(AdShowResult result) {
    switch (result) {
        case AdShowResult::Rewarded:
            return "rewarded";
        case AdShowResult::ClosedEarly:
            return "closed early";
        case AdShowResult::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

}  // namespace sdk

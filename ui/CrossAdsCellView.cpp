/*
 * Turns the authored cross-promotion slot on when the footer starts.
 */
#include "ui/CrossAdsCellView.h"

#include "ui/UIWiring.h"

void CrossAdsCellView::Start() {
    SetShown(crossAds, true);
}

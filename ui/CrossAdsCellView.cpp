#include "ui/CrossAdsCellView.h"

#include "services/CrossAds.h"

void CrossAdsCellView::Start() {
    CrossAds::ShowIn(crossAds);
}

/*
 * Adds each share to a bounded list, where a full list loses its oldest.
 */
#include "device/ShareSheet.h"

#include "device/RecentHistory.h"

namespace device {

void ShareSheet::share(ShareIntent intent) { appendRecent(shares_, std::move(intent)); }

const std::vector<ShareIntent>& ShareSheet::shares() const { return shares_; }

}  // namespace device

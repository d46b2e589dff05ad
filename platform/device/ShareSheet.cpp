#include "device/ShareSheet.h"

namespace device {

void ShareSheet::share(ShareIntent intent) { shares_.push_back(std::move(intent)); }

const std::vector<ShareIntent>& ShareSheet::shares() const { return shares_; }

}  // namespace device

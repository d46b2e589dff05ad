/*
 * Shows one pending request and reports the player's answer through two signals supplied from
 * outside. InitializePendingRequest has to run before a tap is useful, since the tap sends the
 * user name of the record kept there.
 */
#include "friendchallenge/v2/PendingRequestItemView.h"

#include "common/AudioManager.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::friendchallenge::v2 {

// Only the widget references are copied. The listener ids belong to the source's buttons, and the
// record and signals must be supplied to the copy again.
PendingRequestItemView::PendingRequestItemView(const PendingRequestItemView& other)
    : BaseLayoutCell(other),
      displayName(other.displayName),
      numberText(other.numberText),
      acceptButton(other.acceptButton),
      rejectButton(other.rejectButton) {}

// Redirects the copied references through the map; a newly added widget reference needs a line
// here and in the copy constructor.
void PendingRequestItemView::remapReferences(const engine::ReferenceMap& m) {
    BaseLayoutCell::remapReferences(m);
    displayName = m(displayName);
    numberText = m(numberText);
    acceptButton = m(acceptButton);
    rejectButton = m(rejectButton);
}

void PendingRequestItemView::onEnable() {
    if (auto* b = acceptButton.get()) acceptHook_ = b->onClick.addListener([this] { OnAcceptClicked(); });
    if (auto* b = rejectButton.get()) rejectHook_ = b->onClick.addListener([this] { OnRejectClicked(); });
}

void PendingRequestItemView::onDisable() {
    if (auto* b = acceptButton.get()) b->onClick.removeListener(acceptHook_);
    if (auto* b = rejectButton.get()) b->onClick.removeListener(rejectHook_);
}

void PendingRequestItemView::InitializePendingRequest(const PendingRequestData& record) {
    // Kept because the tap comes later and needs userName, while the row shows displayName.
    pendingRequestDataInfo = record;
    if (auto* t = displayName.get()) t->setText(record.displayName);
}

void PendingRequestItemView::Initialize(const PendingRequestData& record, int count) {
    if (auto* t = displayName.get()) t->setText(record.displayName);
    if (auto* t = numberText.get()) t->setText(std::to_string(count));
}

void PendingRequestItemView::OnAcceptClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    // Without a signal the tap still plays its sound but sends nothing.
    if (sendAcceptRequestSignal) sendAcceptRequestSignal->dispatch(pendingRequestDataInfo.userName);
}

void PendingRequestItemView::OnRejectClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    if (sendRejectRequestSignal) sendRejectRequestSignal->dispatch(pendingRequestDataInfo.userName);
}

}  // namespace com::tarnwickgames::friendchallenge::v2

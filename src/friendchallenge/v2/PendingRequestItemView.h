#pragma once
// An earlier pending-request row (the live panel lists requests with FriendListItemView). A list
// cell receives no injection, so its two signals are supplied only by whoever makes it.

#include <memory>

#include "CustomLayout/BaseLayoutCell.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "friendchallenge/FriendChallengeSignals.h"
#include "friendchallenge/v2/FriendsList.h"

namespace com::tarnwickgames::friendchallenge::v2 {

class PendingRequestItemView : public CustomLayout::BaseLayoutCell {
public:
    PendingRequestItemView() = default;
    PendingRequestItemView(const PendingRequestItemView& other);

    engine::Ref<engine::Text> displayName, numberText;
    engine::Ref<engine::Button> acceptButton, rejectButton;
    PendingRequestData pendingRequestDataInfo;
    std::shared_ptr<friendchallenge::SendAcceptRequestSignal> sendAcceptRequestSignal;
    std::shared_ptr<friendchallenge::SendRejectRequestSignal> sendRejectRequestSignal;

    // Keeps the record and shows its display name.
    void InitializePendingRequest(const PendingRequestData& record);
    // Shows the record's display name and `count`; the record is not kept.
    void Initialize(const PendingRequestData& record, int count);
    // Raise the accept or reject signal with the kept record's user name, when one is supplied.
    void OnAcceptClicked();
    void OnRejectClicked();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::ListenerId acceptHook_, rejectHook_;
};

}  // namespace com::tarnwickgames::friendchallenge::v2

/*
 * Copies the purchase answer into plain fields, so a missing field never stops the reading.
 */
#include "mainmenu/HintConirmationData.h"

namespace com::tarnwickgames::mainmenu {

HintConirmationData HintConirmationData::fromDocument(const backend::Document& document) {
    HintConirmationData data;
    data.response = document.getString("Response").value_or("");
    data.message = document.getString("Message").value_or("");
    data.hintTokens = document.getInt("hintTokens").value_or(0);
    data.purchasedCost = document.getInt("purchasedCost").value_or(0);
    // The wire name is spelled this way too; correcting the key would make the coins read as 0.
    data.playertCoins = document.getInt("playertCoins").value_or(0);
    return data;
}

}  // namespace com::tarnwickgames::mainmenu

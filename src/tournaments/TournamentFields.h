/*
 * Copies one JSON object into a record the caller owns, member by member, through the shared
 * json_values readers. Flat fields are read straight from the object; rewards, fee, claim and meta
 * come from child objects that are looked up first. Input that is not an object leaves the record
 * as it was.
 */
#pragma once
// The reader of a tournament record's fields by wire name, shared by the records that carry exactly
// the tournament's fields (the tournament itself and its twins in other modules). `Record` has the
// tournament's members, with nested records of the same fields.

#include <nlohmann/json.hpp>

#include "common/JsonValues.h"

namespace com::tarnwickgames::tournaments::v2 {

// Record is deduced from the first argument, and a type lacking one of the members used below
// fails to compile.
template <class Record>
void readTournamentFields(Record& t, const nlohmann::json& n) {
    namespace jv = common::json_values;
    // Returning here keeps whatever the record already held, so a caller reusing a record sees its
    // old values.
    if (!n.is_object()) return;
    t.name = jv::text(n, "name");
    t.description = jv::text(n, "description");
    t.type = jv::text(n, "type");
    t.tournamentCode = jv::whole(n, "tournamentCode");
    t.level = jv::text(n, "level");
    t.occurance = jv::text(n, "occurance");
    t.eliminationType = jv::text(n, "eliminationType");
    t.minPlayers = jv::whole(n, "minPlayers");
    t.maxPlayers = jv::whole(n, "maxPlayers");
    t.value = jv::whole(n, "value");
    // The wire key is shorter than the member name; rules, rewards, claim and meta below also have
    // keys that differ from their members.
    t.tournamentId = jv::text(n, "tid");
    t.timeLeftForRegistration = jv::whole(n, "timeLeftForRegistration");
    t.timeLeftForTournamentStart = jv::whole(n, "timeLeftForTournamentStart");
    t.timeLeftForTournamentEnd = jv::whole(n, "timeLeftForTournamentEnd");
    t.timeLeftForRegistrationStart = jv::whole(n, "timeLeftForRegistrationStart");
    t.isPart = jv::flag(n, "isPart");
    t.passwordProtected = jv::flag(n, "passwordProtected");
    t.cardsRestriction = jv::flag(n, "cardsRestriction");
    t.joiningMessage = jv::text(n, "joiningMessage");
    t.cardLevel = jv::text(n, "cardLevel");
    // This key and the next differ by one letter but are separate fields: maximumCardLevel is a
    // whole number, maximumCardsLevel a text.
    t.maximumCardLevel = jv::whole(n, "maximumCardLevel");
    t.maximumCardsLevel = jv::text(n, "maximumCardsLevel");
    t.rules = jv::texts(n, "rulesList");
    const nlohmann::json& rewards = jv::child(n, "rewardValuesList");
    t.rewards.type = jv::text(rewards, "type");
    t.rewards.values = jv::texts(rewards, "values");
    const nlohmann::json& fee = jv::child(n, "fee");
    t.fee.type = jv::text(fee, "type");
    t.fee.value = jv::whole(fee, "value");
    const nlohmann::json& claim = jv::child(n, "canClaim");
    t.claim.claimValue = jv::whole(claim, "claimValue");
    t.claim.claimType = jv::text(claim, "claimType");
    t.isClaimed = jv::flag(n, "isClaimed");
    // Three similar keys stay apart: type and typeOfTournament are texts, tournamentType is a
    // whole number.
    t.tournamentType = jv::whole(n, "tournamentType");
    t.isComputing = jv::flag(n, "isComputing");
    t.typeOfTournament = jv::text(n, "typeOfTournament");
    t.password = jv::text(n, "password");
    t.meta.createdBy = jv::text(jv::child(n, "metaData"), "createdBy");
}

}  // namespace com::tarnwickgames::tournaments::v2

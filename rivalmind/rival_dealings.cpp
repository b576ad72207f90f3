// What a rival's thinking turn does after its work is chosen: donations, raids, listings at
// the market, shopping in the player's store and sales to travellers.
//
// Least form: none of these deals is made yet. Each is called at its place in the turn, and
// the turn still makes its own draws for the listing and the shopping, so the draws a rival
// makes stay where they will be once the deals are made.
#include "game/game.h"

void AIMixin::_ai_donate(Rival& /*r*/) {}

void AIMixin::_ai_maybe_raid(Rival& /*r*/, const RivalPreset& /*p*/, RivalRandom& /*rng*/) {}

void AIMixin::_ai_list_surplus(Rival& /*r*/, RivalRandom& /*rng*/) {}

void AIMixin::_ai_shop_player_store(Rival& /*r*/, RivalRandom& /*rng*/) {}

void AIMixin::_ai_traveler_sales(Rival& /*r*/, RivalRandom& /*rng*/) {}

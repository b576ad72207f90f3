// The rivals' block of a saved game. Until rivals are made, a game has none to keep: the block
// holds the count 0 and the rival mode, and a block that names rivals cannot be read yet.
#include "rivalmind/ai_mixin.h"

void AIMixin::rivals_serialize(LineWriter& f, const SavedRivals& block) {
  f.print(0);
  f.print(block.rivalmode);
}

void AIMixin::rivals_deserialize(SaveReader& f, int, SavedRivals& block) {
  if (f.count(0) != 0) throw SaveFileError("rival records cannot be read yet");
  block.rivalmode = f.num();
  block.rivals.clear();
}

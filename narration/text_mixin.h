#pragma once
// TextMixin: the part of the game object that the narration deliverable supplies. Its code reaches
// the rest of the game only through self(), the one game object.

class Game;

class TextMixin {
 protected:
  Game& self();
  const Game& self() const;
};

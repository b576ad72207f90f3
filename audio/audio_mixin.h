#pragma once
// AudioMixin: the part of the game object that the audio deliverable supplies. Its code reaches the
// rest of the game only through self(), the one game object.

class Game;

class AudioMixin {
 protected:
  Game& self();
  const Game& self() const;
};

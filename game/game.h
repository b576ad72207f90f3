#pragma once
// Game: the one game object, assembled from the parts of every subsystem in base order.
// A part reaches the others only through this object (self() inside a part).
#include <string>

#include "audio/audio_mixin.h"
#include "boardpaint/draw_mixin.h"
#include "choicepanel/menu_mixin.h"
#include "fieldwork/sim_mixin.h"
#include "game/host.h"
#include "landholds/plots_mixin.h"
#include "narration/text_mixin.h"
#include "retrokit/random.h"
#include "rivalmind/ai_mixin.h"
#include "savekeep/io_mixin.h"
#include "worldrecord/state_mixin.h"

class SpeechEngine;

inline const char* const VERSION = "2.8e";

class Game : public StateMixin,
             public IOMixin,
             public TextMixin,
             public SimMixin,
             public MenuMixin,
             public DrawMixin,
             public PlotsMixin,
             public AIMixin,
             public AudioMixin {
 public:
  explicit Game(GameHost& application);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameHost* application;
  std::string app;
  SpeechEngine* speech;
  retrokit::KoRandom rng;

  // Draws from the game's one sequence; every rule of the game calls it without argument.
  double rnd() { return rng.rnd(); }
  void randomize() { rng.randomize(); }
  void randomize(double v) { rng.randomize(v); }
};

#define TW_GAME_PART(Part)                  \
  inline Game& Part::self() {               \
    return static_cast<Game&>(*this);       \
  }                                         \
  inline const Game& Part::self() const {   \
    return static_cast<const Game&>(*this); \
  }
TW_GAME_PART(StateMixin)
TW_GAME_PART(IOMixin)
TW_GAME_PART(TextMixin)
TW_GAME_PART(SimMixin)
TW_GAME_PART(MenuMixin)
TW_GAME_PART(DrawMixin)
TW_GAME_PART(PlotsMixin)
TW_GAME_PART(AIMixin)
TW_GAME_PART(AudioMixin)
#undef TW_GAME_PART

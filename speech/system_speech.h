#pragma once
// The speech engine the game runs with: espeak-ng playing through SDL audio as the voice, and
// speech-dispatcher as the screen reader.
#include <memory>

#include "speech/speech_engine.h"

// Never fails: without espeak-ng or an audio device the engine simply has no voice.
std::unique_ptr<SpeechEngine> make_system_speech_engine();

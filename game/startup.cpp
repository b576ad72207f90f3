// Start-up and shut-down: the form events the host calls around its main loop.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "audio/sound_path.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"
#include "game/program_exit.h"
#include "game/resource_path.h"
#include "game/sprite_sheet.h"
#include "retrokit/text.h"
#include "savekeep/atomic_file.h"
#include "speech/speech_engine.h"

namespace {

const char* const ALREADY_RUNNING = "This game is already running.";

// Whether the recorded menu lines are in the folder, judged by those of the main menu, the
// first a player meets; the menu cues beside them are no recordings.
bool menu_recordings_there(const std::string& app) {
  for (const menutexts::FixedEntry& e : menutexts::MAIN_NO_GAME) {
    // Clips are written from the program folder on ("/sounds/menu/...").
    if (!find_sound_file(std::string(e.clip).substr(1), app).empty()) return true;
  }
  return false;
}

}  // namespace

void Game::form_load() {
  randomize();
  version = VERSION;
  form.back_color = KoColor(6, 6, 6);
  form.cls();

  // The lock comes before the debug log is emptied, so that a second start leaves the log of
  // the running game as it was.
  if (!_take_instance_lock()) {
    if (speech->tts()) {
      speech->mode = SpeechEngine::VOICE;
      speech->say(ALREADY_RUNNING);
    }
    msgbox(ALREADY_RUNNING);
    throw ProgramExit(0);
  }
  // A write killed mid-way leaves its temporary file. Only with the lock held is no other copy
  // writing one; a folder where no lock could be made is left as it is.
  if (_instance_lock >= 0) remove_left_temp_files(app);

  const std::string log = (std::filesystem::path(app) / "debuglog.txt").string();
  if (std::FILE* f = std::fopen(log.c_str(), "wb")) std::fclose(f);
  debugprint(retrokit::cat("Starting Tidewrack 2 v", version));

  onlinesettings = 0;
  mutemusic = 0;
  musicvolume = 85;
  difficulty = 0;
  // The recorded menu lines do not ship with the game. Without them menus start out spoken,
  // as the voice would read every line anyway; with them the recordings alone voice the menus.
  const bool menu_clips = menu_recordings_there(app);
  menusettings = menu_clips ? 0 : 2;
  channel = 1;
  radiomode = 0;
  reviewingpast = 0;
  for (int i = 1; i <= 999; ++i) review[i] = "";
  lands = 0;
  enablesapi = 0;

  setupsapi();
  sapirate = 2;
  speech->set_rate(sapirate);
  loadjaws();
  loadlanguagefile();

  try {
    audio_init(app);
  } catch (const std::exception& e) {
    debugprint(retrokit::cat("audio_init error: ", e.what()));
  }

  graphics = 2;
  try {
    loadprogress();
  } catch (const std::exception& e) {
    debugprint(retrokit::cat("loadprogress error: ", e.what()));
  }
  if (sapi == 2) sapi = 0;
  // A settings file from a folder that had the recordings, or a choice made without them,
  // starts out as the folder has it.
  if (menusettings == 0 && !menu_clips) menusettings = 2;
  if (music) {
    music->musicvolume = musicvolume;
    music->mutemusic = mutemusic;
  }

  data.reset(load_sprite_sheet(resource_path({"data", "sprites.png"}), application->screen()));
  jobslist();
  set_caption(retrokit::cat("Brenwick's Tidewrack 2 (v", version, ")"));
  if (sapi != 0 && sapi != 1 && sapi != 3) sapi = 0;
  if (sapi == 3 && jaws != 1) {
    // As the output key answers when the reader does not: the voice takes over, and says so.
    // The settings file takes the change when it is next written.
    debugprint(SpeechEngine::READER_MISSING);
    sapi = 0;
    sayit("Jaws does not seem to be responding, Sapi on.");
  }
  debugprint("Startup finished.");
}

void Game::form_activate() {
  form.cls();
  newsong("/../menu/title.mp3", 100);
  introsound = 30;
  _wait_intro();
  newsong("menu.mp3");
  cycletype = 1;
  cyclechoice = 0;
  cyclelast = 0;
  sayit(retrokit::cat("Welcome to Tidewrack 2, version ", version, ", by Brenwick.  Main menu."));
  storylabel.left = 0;
  storylabel.top = 0;
  storylabel.width = form.scalewidth();
  storylabel.height = form.scaleheight();
}

// The clock of the game stands still here: no tick is pumped and no key reaches the game.
void Game::_wait_intro() {
  std::uint64_t counted = application->ticks_ms();
  while (introsound > 0) {
    for (const SDL_Event& event : _take_events()) {
      if (event.type == SDL_QUIT) {
        // Put back for the main loop, which shuts down once the rest of start-up is done; the
        // events behind it are dropped.
        application->push_event(event);
        introsound = 0;
        break;
      }
      if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE)
          introsound = 0;
      }
    }
    const std::uint64_t now = application->ticks_ms();
    if (now - counted >= 1000) {
      counted = now;
      introsound -= 1;
    }
    // A key that ends the wait is answered at once: no further picture or pause before the
    // welcome.
    if (introsound <= 0) break;
    application->present();
    application->wait_for_input(20);
  }
  try {
    m_dsbuffer.at(0).Stop();
  } catch (const std::exception&) {
  }
}

void Game::form_paint() {
  form.cls();
  drawscreen();
}

void Game::form_resize() {
  drawscreen();
}

void Game::form_queryunload() {
  try {
    autosave();
  } catch (const std::exception&) {
  }
  try {
    saveprogress();
  } catch (const std::exception&) {
  }
  // The window closes only once both files are on disk.
  _disk_writer.finish();
}

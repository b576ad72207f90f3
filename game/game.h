#pragma once
// Game: the one game object, assembled from the parts of every subsystem in base order.
// A part reaches the others only through this object (self() inside a part).
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_mixin.h"
#include "boardpaint/draw_mixin.h"
#include "canvas/ko_canvas.h"
#include "choicepanel/menu_mixin.h"
#include "fieldwork/sim_mixin.h"
#include "game/host.h"
#include "game/ko_list_box.h"
#include "game/story_label.h"
#include "landholds/plots_mixin.h"
#include "narration/text_mixin.h"
#include "retrokit/num.h"
#include "retrokit/random.h"
#include "retrokit/value.h"
#include "rivalmind/ai_mixin.h"
#include "savekeep/disk_writer.h"
#include "savekeep/io_mixin.h"
#include "worldrecord/state_mixin.h"

class ReaderPane;
class SpeechEngine;
struct SDL_Surface;
union SDL_Event;

inline const char* const VERSION = "2.8e";

// Owns a surface of the window library and frees it with the library.
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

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
  // Links the game to its host and creates its whole state; opens no window, reads no file,
  // plays no sound and speaks nothing (that is start-up).
  explicit Game(GameHost& application);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // File extensions, lower case with their point, never offered as saved games.
  static const std::set<std::string> _NOT_SAVES;
  // The first line of a saved game, trimmed, must match this version text.
  static const std::regex _SAVE_VERSION;

  GameHost* application;
  std::string app;
  SpeechEngine* speech;
  retrokit::KoRandom rng;
  // The drawing object; it draws on whatever canvas the host holds at that moment.
  KoCanvas form;
  // The tick changed the board: it is redrawn before the next frame is shown.
  bool _redraw_due = false;
  // What the board looked like when last painted whole, and what was drawn over it since.
  BoardMemory _board;

  // Hidden scratch lists: list2 and list7 carry the rows of list menus.
  KoListBox list1;
  KoListBox list2;
  KoListBox list3;
  KoListBox list4;
  KoListBox list5;
  KoListBox list6;
  KoListBox list7;
  StoryLabel storylabel;
  // The reading window for long texts, opened through the story label (held by pointer so
  // that the parts need not see the window library's headers).
  std::unique_ptr<ReaderPane> readerpane;

  retrokit::Num zoomlevel;
  std::vector<Rival> rivals;
  retrokit::Num rivalmode;
  // The role the next rival task is started for; none until a rival first chooses one.
  std::optional<std::string> _ai_current_role;
  retrokit::Num totalfinished;
  retrokit::Num enablesapi;
  retrokit::Num jaws;
  // Settings that start-up gives their defaults before the settings file is read.
  retrokit::Num mutemusic;
  retrokit::Num musicvolume;
  retrokit::Num difficulty;
  // The settings file's fourth line, kept as read and written back as held.
  std::string reservedsetting;
  // The first line (the version) of the last saved game loaded, and its save revision when it
  // was 4 or later.
  std::string loadedversion;
  retrokit::Num _t2sp_rev;
  // How many codes the last item list dump wrote.
  retrokit::Num itemdumpcount;
  // The sprite sheet, loaded by start-up.
  SurfacePtr data;
  bool timer1_enabled = true;
  retrokit::Num timer1_interval = 1000;
  // Writes the settings and the automatic save off the game thread (and a named save in turn
  // after them), so that no key, tick or frame waits on the disk.
  DiskWriter _disk_writer;

  // The window title; a failure of the window library reads as empty text.
  std::string caption();
  // Sets the window title to the plain text form of the value.
  void set_caption(const retrokit::Value& value);

  // Draws from the game's one sequence; every rule of the game calls it without argument.
  double rnd(std::optional<double> n = std::nullopt) { return rng.rnd(n); }
  // Mixes a value (default: the time of day by the host's clock) into the sequence.
  void randomize(std::optional<double> v = std::nullopt) {
    rng.randomize(v ? *v : retrokit::ko_timer(application->local_seconds()));
  }

  // Appends the plain text form of the value as one line to the debug log; never fails.
  void debugprint(const retrokit::Value& text);

  // Start-up and shut-down, called by the host in this order: form_load, form_activate, then
  // form_resize and form_paint after every resize, form_queryunload on a close request.
  // A second copy of the game makes form_load throw ProgramExit (game/program_exit.h).
  void form_load();
  void form_activate();
  // Waits while introsound counts the seconds of a track down; Escape, Enter or Space ends it.
  void _wait_intro();
  void form_paint();
  void form_resize();
  void form_queryunload();

  // Every message of the game: translated, kept as lastchat, printed in the banner strip and
  // sent to the output sapi chooses. dontrecord 2 marks a menu line.
  void sayit(const retrokit::Value& tempm, int dontrecord = 0);
  // The text with the language table applied, longest phrases first.
  std::string translate(const retrokit::Value& tempm);
  void setupsapi();
  void loadjaws();
  // Reads "language.txt" of the program folder into the language table; never fails.
  void loadlanguagefile();

  // One pass of the host: input gathered (nothing taken out), canvas shown, tick when due.
  void doevents();
  // Looks after the voice's and the sounds' devices: one that was lost is opened again, at
  // once and then about once a second while that fails. The host calls it wherever it
  // gathers window events, and for every removal of an audio device that it takes; never
  // waits and never fails.
  void keep_sound_devices();
  // Whether the voice's or the sounds' device is lost (or not yet trusted again): the host
  // then looks round more often, so that each try to get it back comes about a second after
  // the one before.
  bool sound_device_lost() const;
  // A pause that keeps the picture fresh and the clock of the game stopped.
  void hold(const retrokit::Num& seconds);
  // The handle of the game window (see GameHost::window_handle), when there is a window.
  std::optional<std::int64_t> _game_hwnd();
  // The reading window's voice: the whole text and every caret move, through the chosen output.
  void _story_say(const retrokit::Value& text);
  // Opens the reading window on a text, or speaks it when no window opens.
  void _show_storylabel(const retrokit::Value& text);
  void _storylabel_closed();
  // Messages meant for a server; there is none, so they are dropped.
  void winsock1senddata(const retrokit::Value&) {}
  void saysomething(const retrokit::Value&) {}

  // The saved-game chooser.
  struct SaveFileEntry {
    std::string name;
    double mtime;  // seconds since the epoch
  };
  // Files of the program folder that look like saved games, newest first.
  std::vector<SaveFileEntry> list_savefiles();
  void _say_savefile(const std::string& name, double mtime);
  // The chosen or typed file name; "" when the player cancels.
  std::string pick_savefile();
  // The native message box; returns once the player has closed it.
  void msgbox(const retrokit::Value& text, const retrokit::Value& title = "Tidewrack 2");
  // The modal text input box: the typed text, or empty text when the player cancelled.
  std::string inputbox(const retrokit::Value& prompt, const retrokit::Value& title = "",
                       const retrokit::Value& default_text = "");

 private:
  // Every event waiting in the host's queue, oldest first, taken out. The removal of an
  // audio device is answered here and not handed on.
  std::vector<SDL_Event> _take_events();
  // Takes the lock file of the program folder for as long as this object lives; false when
  // another running copy of the game holds it.
  bool _take_instance_lock();
  void _release_instance_lock();
  // The open lock file; -1 when none.
  int _instance_lock = -1;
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

#pragma once
// The one lock under which SDL's audio subsystem is started and stopped and its devices are
// opened and closed. The voice's device and the sounds' device are each opened again on a
// thread of their own, and SDL keeps the subsystem's count and its table of devices without a
// guard of its own. Reading a device's status needs no lock: only the thread that owns a
// device opens or closes it, and the game's thread never takes this lock while a reopen may
// hold it (it may hang on a sound server that does not answer).
#include <mutex>

namespace retrokit {

// Recursive: the sounds' output holds it across its device's whole open, so that the devices
// playing before and after tell which one it opened, and the device takes it again inside.
inline std::recursive_mutex& audio_device_mutex() {
  // Never destroyed: a reopen left hanging when the game closes may still take it while the
  // program ends.
  static std::recursive_mutex* const mutex = new std::recursive_mutex;
  return *mutex;
}

}  // namespace retrokit

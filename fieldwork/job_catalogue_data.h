#pragma once
// The job catalogue's fixed rows, in catalogue order: row i of JOB_CATALOGUE is the job at
// position i + 1. The order and the names are keys: task slots, list rows and saved games hold
// positions, and several parts find rows by their exact names.
#include <array>
#include <cstddef>

struct JobRecord {
  const char* job;          // the name other parts find the row by
  const char* jobdesc;      // spoken with the job in the lists
  const char* requires;     // requirement groups, a bracket string
  const char* gives;        // result groups, a bracket string; may be empty
  const char* completed;    // spoken when the job ends; may be empty
  const char* takesound;    // "\sounds\take\" + name + ".wav"
  const char* finishsound;  // "\sounds\finish\" + name + ".wav"
};

inline constexpr std::size_t JOB_CATALOGUE_ROWS = 279;
// Positions from here to the end are the quests, built only in the single-player game.
inline constexpr std::size_t JOB_CATALOGUE_FIRST_QUEST = 258;

extern const std::array<JobRecord, JOB_CATALOGUE_ROWS> JOB_CATALOGUE;

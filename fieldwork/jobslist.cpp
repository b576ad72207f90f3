// jobslist: writes the fixed catalogue into the seven job tables of the game object.
#include "fieldwork/job_catalogue_data.h"
#include "game/game.h"

void SimMixin::jobslist() {
  Game& g = self();
  g.jobs = 0;
  // The quest rows exist only in the single-player game; online the build stops before them
  // and whatever the tables held above that point stays.
  const std::size_t last =
      g.onlinesettings == 0 ? JOB_CATALOGUE_ROWS : JOB_CATALOGUE_FIRST_QUEST - 1;
  for (std::size_t i = 0; i < last; ++i) {
    const JobRecord& row = JOB_CATALOGUE[i];
    g.jobs = g.jobs + 1;
    const retrokit::Num& j = g.jobs;
    g.job[j] = row.job;
    g.jobdesc[j] = row.jobdesc;
    g.requires[j] = row.requires;
    g.gives[j] = row.gives;
    g.completed[j] = row.completed;
    g.takesound[j] = row.takesound;
    g.finishsound[j] = row.finishsound;
  }
}

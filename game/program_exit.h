#pragma once
// ProgramExit: a request to end the program with an exit status. It is no error: the crash
// firewall lets it through and the program entry ends the process with the status.
class ProgramExit {
 public:
  explicit ProgramExit(int status) : status(status) {}
  int status;
};

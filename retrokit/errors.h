#pragma once
// Every failure of the game's own rules is one of these, so the crash firewall can catch it
// and play goes on; nothing in the game is left to undefined behaviour.
#include <stdexcept>
#include <string>

namespace retrokit {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& what) : std::runtime_error(what) {}
};

// A value of the wrong kind, or a text that holds no number where one is needed.
class ValueError : public Error {
 public:
  using Error::Error;
};

// An index outside a table or a list.
class IndexError : public Error {
 public:
  using Error::Error;
};

// A number that does not fit the form asked for.
class OverflowError : public Error {
 public:
  using Error::Error;
};

class ZeroDivisionError : public Error {
 public:
  using Error::Error;
};

// A file that cannot be opened, read, written or closed.
class IOError : public Error {
 public:
  using Error::Error;
};

}  // namespace retrokit

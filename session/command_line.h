// A program's command line read word by word: the one reader behind the game's options
// (session/options.h) and the tools' (the bot's, the soak's), so that every program reads a
// flag's value the same way and refuses a bad one with the same sentence.
//
// Each throw is a std::invalid_argument whose message is meant for the user, to be followed by
// the program's usage:
//   "FLAG needs a value", "FLAG wants a positive number", "FLAG wants a whole number",
//   "unknown option FLAG".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CommandLine {
 public:
  // The words after the program's name.
  CommandLine(int argc, char** argv) : words_(argv + 1, argv + argc) {}
  explicit CommandLine(std::vector<std::string> words) : words_(std::move(words)) {}

  bool done() const { return next_ == words_.size(); }
  // The next word; call only when !done().
  const std::string& next() { return words_[next_++]; }

  // The word after `flag`, which next() has just returned.
  const std::string& value(const std::string& flag);
  double positive(const std::string& flag) { return positiveNumber(flag, value(flag)); }
  uint64_t whole(const std::string& flag) { return wholeNumber(flag, value(flag)); }

  // `text` read as the number `what` wants.
  static double positiveNumber(const std::string& what, const std::string& text);
  static uint64_t wholeNumber(const std::string& what, const std::string& text);

  [[noreturn]] static void unknown(const std::string& flag);

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

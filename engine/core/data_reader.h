// The one way the engine and the game read the files they ship with (scenes, templates, the
// input map, fonts): whole files through SDL's file calls, relative to a data root.
//
//   DataReader   a data root and whole-file reads under it
//   DataError    a file that cannot be opened or read, by name
//
// Contracts:
//  - A relative name uses '/' and is joined to the root. An empty root leaves it relative: on
//    Android that reaches the APK's assets, on the desktop the working folder.
//  - read() gives every byte of the file or throws DataError naming the file as located (the
//    path a maintainer can look at) and why (a folder in the file's place is told as such);
//    it never gives part of a file.
//  - Needs no SDL_Init: SDL's file calls work without video or audio, so the headless runner
//    and the tests read through the same calls as the phone.
//  - A reader is a plain value that holds no open file; copy it freely, use it from any thread.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_, reason_;
};

class DataReader {
 public:
  explicit DataReader(std::string root) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }
  // The name a file goes by in messages and in SDL's file calls.
  std::string locate(const std::string& relative) const;
  // The file's bytes, exactly; throws DataError.
  std::string read(const std::string& relative) const;

 private:
  std::string root_;
};

}  // namespace eng

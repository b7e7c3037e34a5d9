// What the engine's reader needs of the platform's file calls: whole files by the name the
// platform knows them by. The core stays free of any platform library; a backend in
// engine/platform implements this and the program hands it to the readers it makes.
//
// Contract: readAll() gives every byte of the file or throws DataError naming the file and why
// (a folder in the file's place is told as such); it never gives part of a file. An
// implementation holds no open file between calls and may be used from any thread.
#pragma once

#include <string>

namespace eng {

class FileSource {
 public:
  virtual ~FileSource() = default;
  virtual std::string readAll(const std::string& file) const = 0;
};

}  // namespace eng

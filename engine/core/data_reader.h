// The one way the engine and the game read the files they ship with (scenes, templates, the
// input map, fonts): whole files through the platform's file calls (a FileSource), relative to
// a data root.
//
//   DataReader   a data root and whole-file reads under it
//   DataError    a file that cannot be opened or read, by name
//
// Contracts:
//  - A relative name uses '/' and is joined to the root. An empty root leaves it relative: on
//    Android that reaches the APK's assets, on the desktop the working folder.
//  - read() gives every byte of the file or throws DataError naming the file as located (the
//    path a maintainer can look at) and why; it never gives part of a file.
//  - A reader is a plain value that holds no open file; copy it freely, use it from any thread.
//    The file source it reads through must outlive every copy.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class FileSource;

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
  DataReader(std::string root, const FileSource& files) : root_(std::move(root)), files_(&files) {}

  const std::string& root() const { return root_; }
  // The name a file goes by in messages and in SDL's file calls.
  std::string locate(const std::string& relative) const;
  // The file's bytes, exactly; throws DataError.
  std::string read(const std::string& relative) const;

 private:
  std::string root_;
  const FileSource* files_;
};

}  // namespace eng

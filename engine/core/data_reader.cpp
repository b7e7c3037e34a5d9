/*
 * Joins relative names to the data root and reads them through the file source, whose errors pass
 * through.
 */
#include "engine/core/data_reader.h"

#include "engine/core/file_source.h"

namespace eng {

// The base is built first, so the message copies both strings before they are moved.
DataError::DataError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

std::string DataReader::locate(const std::string& relative) const {
  return root_.empty() ? relative : root_ + "/" + relative;
}

std::string DataReader::read(const std::string& relative) const {
  return files_->readAll(locate(relative));
}

}  // namespace eng

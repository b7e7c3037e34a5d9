#include "engine/platform/files/sdl_file_source.h"

#include <SDL_error.h>
#include <SDL_rwops.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/core/data_reader.h"

namespace eng {

namespace {

// Why a file that opened gives no bytes. A folder in its place opens and fails only on reading,
// with a text of SDL's that says nothing of folders. (An APK's assets are no folders on disk,
// so there SDL's text is all there is.)
std::string readFailure(const std::string& file, const std::string& sdlError) {
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return "cannot read the file: it is a folder";
  return "cannot read the file: " + sdlError;
}

}  // namespace

// Reads in chunks up to the end rather than trusting the stream's size: a folder opened by
// mistake reports a meaningless size, and a read error must not pass for the end of the file.
// SDL tells a failed read from the end only through its error text, so that is cleared first.
std::string SdlFileSource::readAll(const std::string& file) const {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) throw DataError(file, "cannot open the file");
  SDL_ClearError();
  std::string bytes;
  std::array<char, 16384> chunk;
  while (size_t got = SDL_RWread(stream, chunk.data(), 1, chunk.size()))
    bytes.append(chunk.data(), got);
  std::string failure = SDL_GetError();
  SDL_RWclose(stream);
  if (!failure.empty()) throw DataError(file, readFailure(file, failure));
  return bytes;
}

}  // namespace eng

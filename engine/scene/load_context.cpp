/*
 * Remembers which object, component and field a reader has reached, so that a failure can name the
 * place, and postpones work that needs objects not made yet. at() and atEntry() overwrite the
 * location, fail() turns it into a SceneError, and later() stores a copy beside the fix.
 * runDeferred() puts that copy back, together with the template root that was current, before it
 * runs each fix; resolve() starts "./" paths from that root.
 */
#include "engine/scene/load_context.h"

#include "engine/scene/object.h"
#include "engine/scene/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_catalog.h"

namespace eng {
namespace {

// Enough for any real name, path or parser message; what is longer is a damaged or hostile file.
constexpr size_t kMessagePartBytes = 500;

// `text` up to the limit, cut on a character boundary, with a marker saying how much was left
// out.
std::string clipped(const std::string& text) {
  if (text.size() <= kMessagePartBytes) return text;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to a first byte.
  // If a three-byte character fills bytes 499 to 501, keep drops from 500 to 499 and the whole
  // character is left out.
  size_t keep = kMessagePartBytes;
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return text.substr(0, keep) + "... [" + std::to_string(text.size() - keep) + " more bytes]";
}

}  // namespace

void LoadContext::at(std::string object, std::string component, std::string field) {
  object_ = std::move(object);
  entry_.clear();
  component_ = std::move(component);
  field_ = std::move(field);
}

void LoadContext::atEntry(std::string parent, std::string entry) {
  // at() clears entry_, so it has to come before the assignment below.
  at(std::move(parent));
  entry_ = std::move(entry);
}

void LoadContext::fail(const std::string& reason) const {
  std::string where = clipped(file_);
  if (!object_.empty()) where += ": object '" + clipped(object_) + "'";
  if (!entry_.empty()) where += ": " + entry_;
  if (!component_.empty()) where += ": component '" + clipped(component_) + "'";
  if (!field_.empty()) where += ": field '" + clipped(field_) + "'";
  throw SceneError(where + ": " + clipped(reason));
}

void LoadContext::later(std::function<void(LoadContext&)> fix) {
  deferred_.push_back(
      {object_, component_, field_, bases_.empty() ? nullptr : bases_.back(), std::move(fix)});
}

void LoadContext::runDeferred() {
  for (size_t i = 0; i < deferred_.size(); ++i) {
    at(deferred_[i].object, deferred_[i].component, deferred_[i].field);
    base_ = deferred_[i].base;
    deferred_[i].fix(*this);
  }
  deferred_.clear();
  at({});
}

void LoadContext::requireTemplate(const std::string& name) {
  if (!templates_) return;
  try {
    templates_->checkTemplate(name);
  } catch (const SceneError& e) {
    // Thrown again through fail() so that the message also names the place that asked for the
    // template.
    fail("no usable template '" + name + "': " + e.what());
  }
}

SceneObject* LoadContext::resolve(const std::string& path) {
  SceneObject* found = nullptr;
  if ((path == "." || path.starts_with("./")) && base_) {
    found = base_;
    // Skips the "./": for "./A/B" the loop asks base_ for child A, then A for child B. A missing
    // child makes found null, which ends the walk and fails below; "." alone is base_ itself.
    size_t start = 2;
    while (found && start <= path.size() && path != ".") {
      size_t slash = path.find('/', start);
      found = found->child(path.substr(start, slash == std::string::npos ? slash : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  } else if (scene_) {
    found = scene_->find(path);
  }
  if (!found) fail("no object at path '" + path + "'");
  return found;
}

}  // namespace eng

/*
 * Holds the parts of the type descriptions that need no template: argument and limit checks,
 * lookups by name, and the registry's guard against double registration. TypeRegistry::add<T>()
 * calls refuseTaken() first and stores the description last; find() then hands out pointers to
 * descriptions the registry owns.
 */
#include "engine/scene/reflect.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/format.h"
#include "engine/scene/load_context.h"
#include "engine/scene/made_values.h"

namespace eng {
namespace {

std::string readable(std::type_index type) {
  int status = 0;
  // The demangler returns a buffer from malloc, hence std::free as the deleter. When it fails, the
  // mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string describeArg(const Arg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return formatNumber(*i);
  if (auto* f = std::get_if<float>(&arg)) return formatNumber(*f);
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return "";
}

bool isArgNumber(double value) {
  return value >= kLeastArgNumber && value <= kMostArgNumber;  // false for NaN
}

void failOutside(const Limits& limits, double value, LoadContext& ctx) {
  ctx.fail("expected a number from " + formatNumber(limits.least) + " to " +
           formatNumber(limits.most) + ", not " + formatNumber(value));
}

int truncatedToInt(float value) {
  if (std::isnan(value)) return 0;
  // -2^31 and 2^31 are floats, and every float between them truncates into an int.
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  // The ends are tested before the cast because casting a float outside int's range is undefined.
  // So 3000000000.0f gives 2147483647, and -2.9f gives -2.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// The first match wins, so where a base's description ran first, its field hides a later one of
// the same name. The pointer holds while no field is added.
const FieldInfo* TypeInfo::field(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(const std::string& n) const {
  for (auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

// Constructor and destructor are defined here because the unique_ptr needs the complete
// MadeValues, which the header just declares.
TypeRegistry::TypeRegistry() : made_(std::make_unique<MadeValues>()) {}

TypeRegistry::~TypeRegistry() = default;

// Both tables are checked before add() changes either, so a throw leaves them as they were. The
// name is checked first: the same type under the same name reports "both times for".
void TypeRegistry::refuseTaken(const std::string& name, std::type_index type) const {
  auto named = byName_.find(name);
  if (named != byName_.end()) {
    std::type_index had = named->second->cppType;
    throw std::logic_error("component type name '" + name + "' registered twice: " +
                           (had == type ? "both times for " + readable(type)
                                        : "for " + readable(had) + " and for " + readable(type)));
  }
  auto typed = byType_.find(type);
  if (typed != byType_.end())
    throw std::logic_error("component type " + readable(type) + " registered twice: as '" +
                           typed->second->name + "' and as '" + name + "'");
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace eng

#include "engine/scene/reflect.h"

#include "engine/core/format.h"

namespace eng {

std::string describeArg(const Arg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return formatNumber(*i);
  if (auto* f = std::get_if<float>(&arg)) return formatNumber(*f);
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return "";
}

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

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace eng

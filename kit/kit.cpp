#include "kit/kit.h"

namespace kit {

void registerKitTypes() {}

}  // namespace kit

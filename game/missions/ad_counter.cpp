/*
 * Alternates two log markers with a stored count: 0 becomes 1 for the first, 1 becomes 2 and then
 * 0 for the second.
 */
#include "game/missions/ad_counter.h"

#include "engine/core/log.h"
#include "engine/services.h"
#include "engine/store/progress_store.h"

void countAdRequest(eng::Services& rt, const std::string& key) {
  eng::ProgressStore& store = rt.store();
  store.setInt(key, store.getInt(key) + 1);
  if (store.getInt(key) == 1) {
    rt.log().write("ADMOB");
    return;
  }
  rt.log().write("HEYZAP");
  store.setInt(key, 0);
}

/*
 * Registers two makers of scene JSON. The first copies the page template once per sold slot, then
 * fills in the copy by child name and component type; the second maps the storescreen's field
 * names to object paths. Both walk storeSlots() and build their paths with pagePath, so a
 * reference and the page it points to agree on the row's name.
 */
#include "game/store/store_pages.h"

#include "engine/core/format.h"
#include "engine/scene/made_values.h"
#include "game/weapons/weapon_table.h"

namespace game {
namespace {

using eng::Json;

std::string pagePath(const WeaponRow& row) {
  return std::string(kStorePanel) + "/" + row.name;
}

// Names compare as strings: the library's comparison with a C string trips a false warning of
// the optimiser.
bool named(const Json& json, const char* key, const std::string& name) {
  return json.at(key).get_ref<const std::string&>() == name;
}

// Returns a reference into the entry, so callers write through it; an entry without the component
// throws instead of giving a half-filled page.
Json& componentOf(Json& entry, const char* type) {
  for (Json& component : entry.at("components"))
    if (named(component, "type", type)) return component;
  throw eng::SceneError(std::string("the store page template has no ") + type);
}

// Completes the call of each button's first action with the page's own part of its name.
void completeCalls(Json& page, const std::string& button, const std::string& suffix) {
  // A button that is not there is passed over: page 1 has lost its Back by the time the calls are
  // completed.
  for (Json& child : page.at("children"))
    if (named(child, "name", button)) {
      Json& action = componentOf(child, "UiButton")["onTap"].at(0);
      action["call"] = action["call"].get<std::string>() + suffix;
    }
}

void setOn(Json& page, const std::string& child, const char* type, const char* field,
           const Json& value) {
  for (Json& c : page.at("children"))
    if (named(c, "name", child)) componentOf(c, type)[field] = value;
}

Json pageFor(const Json& layout, size_t slot, int number, int pages) {
  const WeaponRow& row = weaponTable()[slot];
  // The offer can be dereferenced because the slots come from storeSlots(), which keeps only rows
  // that have one.
  const StoreOffer& offer = *row.store;
  Json page = layout;
  page["name"] = row.name;
  Json& children = page.at("children");
  // Counts down because erase moves the later children forward; going up, the child after an
  // erased one would be skipped.
  for (size_t i = children.size(); i-- > 0;)
    if ((number == 1 && named(children[i], "name", "Back")) ||
        (number == pages && named(children[i], "name", "Next")))
      children.erase(i);
  Json& storePage = componentOf(page, "StorePage");
  storePage["ownershipKey"] = offer.ownershipKey;
  // Takes the table slot, not the page number: the shotgun is page 1 but slot 2, so its key is
  // "Gun2".
  storePage["slotKey"] = slotKey(slot);
  storePage["select"] = pagePath(row) + "/Select";
  storePage["price"] = pagePath(row) + "/Price";
  setOn(page, "Picture", "UiImage", "texture", offer.picture);
  setOn(page, "Name", "UiText", "text", row.title);
  setOn(page, "Price", "UiText", "text", eng::formatNumber(offer.price) + " POINTS");
  std::string pageNumber = std::to_string(number);
  // Browsing and closing go by page number, buying and selecting by key: "next" on page 2 becomes
  // "next2", "buy" on the sniper's page "buysniper".
  for (const char* button : {"Back", "Next", "Close"}) completeCalls(page, button, pageNumber);
  for (const char* button : {"Buy", "Select"}) completeCalls(page, button, offer.ownershipKey);
  return page;
}

}  // namespace

void addStoreValues(eng::MadeValues& made) {
  made.add("store_pages", [](const eng::MadeValues::TemplateOf& templateOf) {
    const Json& layout = templateOf("store_page");
    const std::vector<size_t>& slots = storeSlots();
    Json pages = Json::array();
    for (size_t i = 0; i < slots.size(); ++i)
      pages.push_back(
          pageFor(layout, slots[i], static_cast<int>(i) + 1, static_cast<int>(slots.size())));
    return pages;
  });
  made.add("store_references", [](const eng::MadeValues::TemplateOf&) {
    Json fields = Json::object();
    for (size_t slot : storeSlots()) {
      const WeaponRow& row = weaponTable()[slot];
      fields[row.store->ownershipKey] = pagePath(row);
      fields[row.store->buyButton] = pagePath(row) + "/Buy";
    }
    return fields;
  });
}

}  // namespace game

/*
 * Turns the list of stores into lookup tables and answers every query from them. Init has to run
 * after `stores` is filled and again after it changes, because one table keeps pointers into that
 * vector.
 */
#include "shelter/config/store_setting.h"

#include <fmt/format.h>

#include <algorithm>

namespace lw::shelter {

std::string Single::ToString() const { return fmt::format("{},{}", key, value); }

void StoreSetting::Init() {
  dic_storeCate.clear();
  dic_pileCate.clear();
  dic_storesWithStoreCate.clear();
  ranges_.clear();
  for (const Store& store : stores) {
    // As with the two maps below, emplace keeps the first entry, so a category listed twice stays
    // with the store that named it first.
    dic_storesWithStoreCate.emplace(store.storeCate, &store);
    for (const ObjAssemble& objects : store.l_objList) {
      dic_storeCate.emplace(objects.objCate, store.storeCate);
      dic_pileCate.emplace(objects.objCate, objects.pileCate);
      for (const auto& [quality, ids] : objects.l_assemble) {
        // A range is filed only when no filed one holds its first id. After 100–199, 150–250 is
        // skipped, while 50–120 is filed.
        const auto holdsStart = [first = ids.x](const IdRange& range) { return range.ids.Holds(first); };
        if (std::ranges::none_of(ranges_, holdsStart))
          ranges_.push_back({{ids.x, ids.y}, objects.objCate, quality});
      }
    }
  }
}

int StoreSetting::GetStoreCapacity(StoreCate cate) const {
  const Store* store = Find(dic_storesWithStoreCate, cate);
  return store ? store->capacity : kUnlimited;
}

// Where ranges overlap, the one filed last answers.
StoreSetting::IdRange StoreSetting::RangeOf(int objID) const {
  const auto found = std::find_if(ranges_.rbegin(), ranges_.rend(),
                                  [objID](const IdRange& range) { return range.ids.Holds(objID); });
  // An id outside the ranges gets the default record: category None, quality All.
  return found == ranges_.rend() ? IdRange{} : *found;
}

}  // namespace lw::shelter

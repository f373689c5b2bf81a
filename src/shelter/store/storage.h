// The resources that floors produce, and what limits the stock of each.
#pragma once

#include <array>

#include "shelter/store/store_house.h"

namespace lw::shelter {

struct Storage {
  ObjCate cate;
  ObjectID total;        // The pile that holds its capacity.
  BuffAmountCate buffs;  // The group that scales that capacity.
};

inline constexpr std::array kStorages{
    Storage{ObjCate::Foods, StoreHouse::ID_TotalFoodCapacity, BuffAmountCate::FoodProductCapacity},
    Storage{ObjCate::Water, StoreHouse::ID_TotalWaterCapacity, BuffAmountCate::WaterProductCapacity},
    Storage{ObjCate::Elec, StoreHouse::ID_TotalElecCapacity, BuffAmountCate::ElecProductCapacity}};

// None for anything that floors do not produce.
constexpr const Storage* StorageOf(ObjCate cate) {
  for (const Storage& storage : kStorages) {
    if (storage.cate == cate) return &storage;
  }
  return nullptr;
}

}  // namespace lw::shelter

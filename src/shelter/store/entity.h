// A thing that the shelter holds: an id, and components found by their type.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "shelter/store/object_id.h"
#include "shelter/whole_define.h"

namespace lw::shelter {
inline namespace EntitySpace {

class BaseComponent {
 public:
  virtual ~BaseComponent() = default;
  virtual std::string ToString() const { return "EntitySpace.BaseComponent"; }
  virtual void Init() {}
  virtual void Ondestroy() {}
};

class BaseEntity {
 public:
  ObjectID id;
  int eid = 0;                  // The registry's running number.
  ObjCate tag = ObjCate::None;  // The category under which the registry filed it.
  int group = 0;

  void Init() {}
  void Init(ObjectID objectId) { id = objectId; }

  // The component of that type, made when there is none yet.
  template <std::derived_from<BaseComponent> T>
  T& AddComponent() {
    auto& component = dic_com[typeid(T)];
    if (!component) {
      component = std::make_unique<T>();
      component->Init();
    }
    return static_cast<T&>(*component);
  }

  template <std::derived_from<BaseComponent> T>
  T* GetComponent() const {
    const auto found = dic_com.find(typeid(T));
    return found == dic_com.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  bool RemoveComponent(std::type_index type) {
    const auto removed = dic_com.extract(type);
    if (removed) removed.mapped()->Ondestroy();
    return !removed.empty();
  }

 private:
  std::map<std::type_index, std::unique_ptr<BaseComponent>> dic_com;
};

class Entity : public BaseEntity {};

using EntityPtr = std::shared_ptr<Entity>;

}  // namespace EntitySpace
}  // namespace lw::shelter

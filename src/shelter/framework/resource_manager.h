// Finds the shelter's icons by name, through the list in the resource "Packer/flist.xml".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/render/sprite.h"

namespace lw::shelter {

// `path` is the picture itself, or a folder that holds a picture called `name`.
struct FileInfo {
  std::string name;
  std::string path;
  std::string md5;
};

struct Flist {
  std::vector<FileInfo> list;
};

class ResourceManager : public Singleton<ResourceManager> {
 public:
  Sprite img_upgradeArrow;

  // Throws a `ConfigError` when the list is missing, is malformed or repeats a name.
  void Init();
  // Both answer "icon_none" for an unknown name, and an empty sprite when that is missing too.
  Sprite GetObj(int id) const { return GetSprite(std::to_string(id)); }
  Sprite GetSprite(std::string_view name) const;

  // An atlas is a folder of pictures. It stays cached until it is deleted.
  Sprite LoadAtlasSprite(const std::string& spriteAtlasPath, std::string_view spriteName);
  Sprite FindSpriteFormBuffer(const std::string& path, std::string_view name) const;
  static Sprite SpriteFormAtlas(const std::vector<Sprite>& atlas, std::string_view name);
  void DeleteAtlas(const std::string& path) { m_pAtlasDic.erase(path); }

 private:
  std::map<std::string, std::vector<Sprite>> m_pAtlasDic;
  std::map<std::string, FileInfo> dic_imgPath;
  std::map<std::string, Sprite, std::less<>> dic_sprite;
};

}  // namespace lw::shelter

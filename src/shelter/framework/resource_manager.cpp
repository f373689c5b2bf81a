/*
 * Builds an index of sprites by name from the XML list and answers lookups from it. `Init` reads
 * the list, takes each picture directly or from its folder, and drops the cached folders at the
 * end. Afterwards `GetSprite` reads the index alone, so `Init` has to come first.
 */
#include "shelter/framework/resource_manager.h"

#include <algorithm>

#include "core/errors.h"
#include "engine/platform/log.h"
#include "engine/platform/resources.h"
#include "shelter/save/xml_util.h"

namespace lw::shelter {
namespace {

constexpr std::string_view kListResource = "Packer/flist.xml";
constexpr std::string_view kFallbackSprite = "icon_none";

Flist ReadList() {
  const auto text = Assets().ReadText(kListResource);
  if (!text) throw ConfigError(fmt::format("{}: the file is missing", kListResource));
  try {
    return XmlUtil::Parse<Flist>(*text);
  } catch (const FormatError& error) {
    throw ConfigError(fmt::format("{}: {}", kListResource, error.what()));
  }
}

}  // namespace

void ResourceManager::Init() {
  dic_imgPath.clear();
  dic_sprite.clear();
  // The index is already cleared here, so a list that cannot be read leaves it empty, and a
  // repeated name leaves just the entries before it.
  for (const FileInfo& entry : ReadList().list) {
    if (!dic_imgPath.emplace(entry.name, entry).second) {
      throw ConfigError(fmt::format("{}: the name \"{}\" is repeated", kListResource, entry.name));
    }
    // A path that is a picture wins; otherwise it is a folder: "icons" with the name "axe" looks
    // for "axe" among the sprites under "icons/".
    const Sprite sprite =
        HasSprite(entry.path) ? LoadSprite(entry.path) : LoadAtlasSprite(entry.path, entry.name);
    if (sprite) dic_sprite.emplace(entry.name, sprite);
  }
  m_pAtlasDic.clear();
}

Sprite ResourceManager::GetSprite(std::string_view name) const {
  auto found = dic_sprite.find(name);
  if (found != dic_sprite.end()) return found->second;
  LogWarning("the sprite index has no \"{}\"", name);
  found = dic_sprite.find(kFallbackSprite);
  return found == dic_sprite.end() ? Sprite() : found->second;
}

Sprite ResourceManager::LoadAtlasSprite(const std::string& spriteAtlasPath, std::string_view spriteName) {
  // A folder that yields nothing is cached as well, so it is loaded once until deleted.
  if (!m_pAtlasDic.contains(spriteAtlasPath))
    m_pAtlasDic[spriteAtlasPath] = LoadSprites(spriteAtlasPath + "/");
  return FindSpriteFormBuffer(spriteAtlasPath, spriteName);
}

Sprite ResourceManager::FindSpriteFormBuffer(const std::string& path, std::string_view name) const {
  const auto atlas = m_pAtlasDic.find(path);
  return atlas == m_pAtlasDic.end() ? Sprite() : SpriteFormAtlas(atlas->second, name);
}

Sprite ResourceManager::SpriteFormAtlas(const std::vector<Sprite>& atlas, std::string_view name) {
  const auto found = std::ranges::find(atlas, name, &Sprite::Name);
  return found == atlas.end() ? Sprite() : *found;
}

}  // namespace lw::shelter

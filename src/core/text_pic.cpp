/*
 * Keeps a pool of child images in step with the picture tags in the text. A text change assigns a
 * picture and a size to one image per tag, in order, and hides the rest; each draw then moves the
 * images onto the gaps that the text reports. Tag, image and gap are matched by index alone.
 */
#include "core/text_pic.h"

#include <cstdio>

namespace lw {
namespace {

struct PictureTag {
  std::string name;
  float size = 0;
};

std::vector<PictureTag> FindTags(const std::string& text) {
  std::vector<PictureTag> tags;
  for (std::size_t at = text.find("name="); at != std::string_view::npos; at = text.find("name=", at + 1)) {
    char name[128];
    int size = 0;
    // The width 127 leaves room for the terminating zero in the buffer. Both fields must be read
    // for the tag to count: "name=coin size=24" gives "coin" and 24, while "name=coin" alone is
    // skipped.
    if (std::sscanf(text.c_str() + at, "name=%127[A-Za-z0-9_] size=%6d", name, &size) == 2 && size >= 0) {
      tags.push_back({name, static_cast<float>(size)});
    }
  }
  return tags;
}

}  // namespace

void TextPic::OnCreate() {
  attached_ = true;
  OnTextChanged();
}

void TextPic::OnTextChanged() {
  // Does nothing until OnCreate has set the flag; OnCreate then calls this itself to catch up with
  // the text already there.
  if (!attached_) return;
  // Empty handles go first, because the loops below dereference the images they reach without a
  // check.
  std::erase_if(m_ImagesPool, [](const Handle<Image>& image) { return !image; });
  if (m_ImagesPool.empty()) {
    for (Image* image : object().GetAllInChildren<Image>()) m_ImagesPool.emplace_back(image);
  }
  std::size_t used = 0;
  for (const PictureTag& tag : FindTags(text())) {
    Image& image = PooledImage(used++);
    image.SetSprite("Icon/" + tag.name);
    image.object().Sized(tag.size, tag.size);
    image.SetEnabled(true);
  }
  for (; used < m_ImagesPool.size(); ++used) m_ImagesPool[used]->SetEnabled(false);
}

Image& TextPic::PooledImage(std::size_t index) {
  // The caller raises the index by one each time from 0, so it is at most the pool's size and one
  // new image is enough.
  if (index == m_ImagesPool.size()) {
    Object& picture = object().AddChild("Image");
    picture.layer = object().layer;
    m_ImagesPool.emplace_back(picture.Add<Image>());
  }
  return *m_ImagesPool[index];
}

void TextPic::Draw(DrawList& list, const Surface& surface) {
  Text::Draw(list, surface);
  const std::span<const Rect> gaps = QuadRects();
  // The two counts can differ: the pool also holds spare images, and there may be more gaps than
  // images.
  for (std::size_t i = 0; i < std::min(gaps.size(), m_ImagesPool.size()); ++i) {
    if (m_ImagesPool[i]) m_ImagesPool[i]->object().SetPosition(gaps[i].Center());
  }
}

}  // namespace lw

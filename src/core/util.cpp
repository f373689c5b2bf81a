/*
 * Switches an image between one shared grey material, built on first request and kept in the run
 * state, and none.
 */
#include "core/util.h"

#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/run_state.h"
#include "engine/ui/image.h"

namespace lw {
namespace {

struct GreyMaterial {
  std::shared_ptr<Material> grayMat;
};

}  // namespace

void Util::SetUIGray(Image& img) { img.material = GetGrayMat(); }

void Util::Recovery(Image& img) { img.material = nullptr; }

std::shared_ptr<Material> Util::GetGrayMat() {
  // Without the shader SetUIGray assigns null, which leaves the image as Recovery does.
  if (!Material::HasShader(Material::kGreyShader)) {
    LogDebug("null");
    return nullptr;
  }
  std::shared_ptr<Material>& grayMat = RunState<GreyMaterial>().grayMat;
  if (!grayMat) grayMat = std::make_shared<Material>(Material::kGreyShader);
  return grayMat;
}

}  // namespace lw

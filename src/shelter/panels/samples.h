// Patterns to copy for a new panel or cell, and a developer's check of particle pictures. No scene places
// them.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_bar.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"

namespace lw::shelter {

class UI_BaseView : public BaseUIManager {
 public:
  Handle<Image> img_titleBg;
  Handle<Text> t_title;
  Handle<Button> btn_close;

  void FadeInBegin() {}
  void FadeInCom() {}
  void FadeOutBegin() {}
};

class BaseView : public Singleton<BaseView>, public ModalPanel {
 public:
  Handle<UI_BaseView> _UI_BaseView;

 private:
  BaseUIManager& Hud() const override { return *_UI_BaseView; }
};

class UI_BaseFrameView : public BaseUIManager {
 public:
  Handle<Text> t_title, t_close;
  Handle<Button> btn_close;
  Handle<ScrollBar> slider;
  Handle<Image> img_background, img_fill, img_handle;

  void ConnectSlider() {
    slider->changed.Connect(*this, [] {});
  }
};

class BaseFrameView : public Singleton<BaseFrameView>, public ModalPanel {
 public:
  Handle<UI_BaseFrameView> _UI_BaseFrameView;

 private:
  BaseUIManager& Hud() const override { return *_UI_BaseFrameView; }
};

class UI_ScrollView : public BaseUIManager {
 public:
  Handle<Text> t_title;
  Handle<Button> btn_close;
};

class ScrollView : public Singleton<ScrollView>, public ModalPanel {
 public:
  Handle<UI_ScrollView> _UI_ScrollView;

 private:
  BaseUIManager& Hud() const override { return *_UI_ScrollView; }
};

class UI_UpdateView : public BaseUIManager {
 public:
  Handle<Image> img_background;
  Handle<Text> t_text, t_button;
  Handle<Button> button;
};

class UpdateView : public Singleton<UpdateView>, public ModalPanel {
 public:
  Handle<UI_UpdateView> _UI_UpdateView;

 private:
  BaseUIManager& Hud() const override { return *_UI_UpdateView; }
};

// Shows its row's number.
class ScrollIndexCallback3 : public BaseScrollCell {
 public:
  Handle<Text> text;

  void PrivateDataCallBack(const std::any& row) override;
};

// Also takes the number as its name, and runs once round the hue wheel in the first ten rows.
class ScrollIndexCallback1 : public ScrollIndexCallback3 {
 public:
  Handle<Image> image;
  Handle<LayoutItem> element;
  Handle<Button> button;

  void PrivateDataCallBack(const std::any& row) override;

 protected:
  void OnCreate() override;
};

// Adds a button that shows the merge effect, with each of two pictures in turn.
class TestEffectsChangeImg : public Component {
 public:
  Handle<Object> effects;
  Sprite test1, test2;
  int testCount = 0;
  Handle<Object> canvasTrans;  // Fills the screen; the button and the effect go here.

  void ChangeImage();

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw::shelter

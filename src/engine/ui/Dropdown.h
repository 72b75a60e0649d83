// A drop-down list: options with captions, the selected index, a change notification, and a
// caption text (the child "Label", or one given) that shows the selected option. A click
// opens a list of the options below it ("Dropdown List"); a click on one selects it and
// closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Text;

class Dropdown : public Component, public PointerHandler {
 public:
  static constexpr const char* kListName = "Dropdown List";

  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> options);
  void addOption(std::string caption) {
    options_.push_back(std::move(caption));
    refreshCaption();
  }
  int value() const { return value_; }
  // Selects option `index` (clamped into range) and notifies the listeners.
  void setValue(int index);
  // Selects without notifying.
  void setValueWithoutNotify(int index);
  Signal<int>& onValueChanged() { return onValueChanged_; }
  void setCaptionText(Text* text);

  bool isOpen() const;
  void show();
  void hide();

  bool handlesPointer(PointerEventType type) const override {
    return type == PointerEventType::Click;
  }
  void onPointer(PointerEventType type, PointerEventData& data) override;

 protected:
  void awake() override;
  void onDisable() override { hide(); }

 private:
  void refreshCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Signal<int> onValueChanged_;
  Handle<Text> caption_;
  Handle<GameObject> list_;
  float itemHeight_ = 40.0f;
};

}  // namespace engine::ui

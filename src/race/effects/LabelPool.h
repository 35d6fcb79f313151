#pragma once

#include "engine/ui/Fwd.h"
#include "race/effects/PoolBase.h"

namespace rivet {

class ClipPlayer;

/// The labels of a race's bonus messages. Unlike the other pools it never grows.
class LabelPool : public PoolBase {
public:
  struct LabelObject {
    explicit LabelObject(Object& copy);

    Handle<Object> transform;
    Handle<ClipPlayer> animation;
    Handle<ui::Label> label;
  };

  static LabelPool& instance();
  /// Gives the pool's object, to be put under the head-up display.
  static Object& Init(int count);
  /// The first that is switched off, or null.
  static const LabelObject* GetLabelObject();

private:
  std::vector<LabelObject> labelList;
};

} // namespace rivet

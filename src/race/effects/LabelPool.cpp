/*
 * Stocks a fixed set of label copies and lends out whichever is switched off. Init has to run
 * first, as GetLabelObject only searches the list that Init fills.
 */
#include "race/effects/LabelPool.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace rivet {
namespace {

constexpr std::string_view kTemplate = "BonusMessage";

} // namespace

// Switching the copy on also marks it as taken, so the next GetObject call in Init returns a
// different one.
LabelPool::LabelObject::LabelObject(Object& copy) : transform(copy) {
  copy.setActive(true);
  animation = copy.findInChildren<ClipPlayer>();
  label = copy.findInChildren<ui::Label>();
}

LabelPool& LabelPool::instance() {
  Handle<LabelPool>& p_instance = current<LabelPool>();
  if (!p_instance) {
    p_instance = scenes().main().addChild("LabelPool").add<LabelPool>();
    p_instance->CreatePool(p_instance->object());
  }
  return *p_instance;
}

Object& LabelPool::Init(int count) {
  LabelPool& pool = instance();
  pool.Add(kTemplate, count);
  for (int i = 0; i < count; ++i)
    if (Object* copy = pool.GetObject(kTemplate))
      pool.labelList.emplace_back(*copy);
  // They go off only after the whole list is built; switched off inside the loop above, the same
  // copy would be picked each time.
  for (const LabelObject& entry : pool.labelList)
    entry.transform->setActive(false);
  return pool.object();
}

// The entry is not reserved: until the caller switches its object on, the next call returns the
// same one. The pointer goes stale if Init adds to the list.
const LabelPool::LabelObject* LabelPool::GetLabelObject() {
  for (const LabelObject& entry : instance().labelList)
    if (entry.transform && !entry.transform->active())
      return &entry;
  logInfo("No free labels!!!");
  return nullptr;
}

} // namespace rivet

#pragma once

#include "app/progress/StoredField.h"
#include "engine/core/World.h"

namespace rivet {

/// A store of which a run has one, loaded on first use. `Store` lists its StoredFields in `storedFields()`.
template <class Store> class ProgressBase : public Tracked {
public:
  static Store& instance() { return service<Store>(); }

protected:
  void LoadAllFields() { forEachField(&StoredField::LoadField); }
  void SaveAllFields() { forEachField(&StoredField::SaveField); }
  void ClearAllFields() { forEachField(&StoredField::CreateDefaultField); }

private:
  void forEachField(void (StoredField::*operation)()) {
    for (StoredField* field : static_cast<Store*>(this)->storedFields())
      (field->*operation)();
  }
};

} // namespace rivet

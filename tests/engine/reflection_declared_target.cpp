// The component types that reflection_declared_reference_test.cpp refers to while it only
// declares them: defined and registered here, in a translation unit of their own.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

class DeclaredTarget : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<DeclaredTarget>&) {}
};
KORVANE_REGISTER(DeclaredTarget)

// Derives from the target through a second base, so that its engine object does not start
// at the component's own address.
class DeclaredTargetExtra {
 public:
  virtual ~DeclaredTargetExtra() = default;
  int extra = 7;
};
class DerivedDeclaredTarget : public DeclaredTargetExtra, public DeclaredTarget {
 public:
  static void describe(engine::TypeInfo<DerivedDeclaredTarget>& t) { t.base<DeclaredTarget>(); }
};
KORVANE_REGISTER(DerivedDeclaredTarget)

bool refersToTargetOn(const engine::Ref<DeclaredTarget>& ref, const engine::SceneObject& object) {
  return ref.get() != nullptr && ref.get() == object.getComponent<DeclaredTarget>();
}

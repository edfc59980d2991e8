/*
 * Registers Visual with the engine and lists five of its fields by name; `pose` is not among them.
 */
#include "engine/render/Visual.h"

#include "engine/core/TypeInfo.h"

namespace engine {

void Visual::describe(TypeInfo<Visual>& t) {
  t.field("shape", &Visual::shape)
      .field("size", &Visual::size)
      .field("color", &Visual::color)
      .field("material", &Visual::material)
      .field("spin", &Visual::spin);
}

KORVANE_REGISTER(Visual)

}  // namespace engine

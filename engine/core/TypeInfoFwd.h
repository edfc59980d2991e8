#pragma once
// The forward declaration of a component type's description, for headers that only declare
// `static void describe(engine::TypeInfo<X>& t);` (the definition lives in the .cpp, which
// includes engine/core/TypeInfo.h).

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

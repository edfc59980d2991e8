#pragma once
// A character's mesh as a list of primitive parts, each drawn in the colour of the material at
// its position. Swapping the material list dresses the character differently (skins); the
// parts are ordinary Visuals, so a front end draws them like any other 3D object.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Visual.h"

namespace engine {
template <class T>
class TypeInfo;

// A named surface colour.
struct Material {
  static void describe(TypeInfo<Material>& t);
  std::string name;
  Color color = Color::white();
};

class CharacterModel : public Behaviour {
 public:
  static void describe(TypeInfo<CharacterModel>& t);

  std::vector<Material> materials;  // material i colours part i
  std::vector<Ref<Visual>> parts;   // the mesh's parts, in material order

  // Replaces the materials and recolours the parts (a part without a material keeps its
  // colour; extra materials colour nothing).
  void setMaterials(const std::vector<Material>& replacement);

 protected:
  void created() override { applyMaterials(); }

 private:
  void applyMaterials();
};

}  // namespace engine

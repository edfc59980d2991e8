#pragma once
// One row of a conversation (on the row templates): the speaker's name, the message text
// being typed and the speaker's portrait.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class messageRowSetterScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<messageRowSetterScript>& t);

  engine::Ref<engine::ui::Text> Name;
  engine::Ref<engine::ui::Text> Message;
  engine::Ref<engine::ui::Image> Character;

  engine::ui::Text* GetNameText() const { return Name.get(); }
  engine::ui::Text* GetMessageText() const { return Message.get(); }
  // The portrait shows `character`'s picture (sprite and colour); nothing without either.
  void setImage(const engine::ui::Image* character);
};

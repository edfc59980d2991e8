/*
 * Shows a falling count on a text label and in the log, as a sequence that begins when the
 * behaviour starts and waits between numbers.
 */
#include "app/demo/CountdownDemo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace app::demo {

void CountdownDemo::describe(engine::TypeInfo<CountdownDemo>& t) {
  t.field("label", &CountdownDemo::label)
      .field("from", &CountdownDemo::from)
      .field("stepSeconds", &CountdownDemo::stepSeconds)
      .field("quitWhenDone", &CountdownDemo::quitWhenDone);
}

KORVANE_REGISTER(CountdownDemo)

void CountdownDemo::started() {
  startSequence(countdown());
}

void CountdownDemo::show(const std::string& text) {
  // Without a label the count still reaches the log.
  if (engine::ui::Text* t = label.get()) t->text = text;
  engine::log::info("countdown: " + text);
}

// From 3 with a step of 1, "Go!" appears after 3 s and the quit follows at 4 s. A start of 0 or
// less goes straight to "Go!".
engine::Sequence CountdownDemo::countdown() {
  for (int n = from; n > 0; --n) {
    show(std::to_string(n));
    co_await engine::seconds(stepSeconds);
  }
  show("Go!");
  co_await engine::seconds(stepSeconds);
  if (quitWhenDone) world().quit();
}

}  // namespace app::demo

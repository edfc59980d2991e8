/*
 * Runs the countdown as a coroutine begun in start(), which gives control back to the engine at
 * each wait.
 */
#include "app/demo/CountdownDemo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

void CountdownDemo::start() {
  startCoroutine(countdown());
}

void CountdownDemo::show(const std::string& text) {
  // The label may be unset; the countdown then goes to the log alone.
  if (engine::ui::Text* t = label.get()) t->text = text;
  engine::log::info("countdown: " + text);
}

engine::Coroutine CountdownDemo::countdown() {
  // With `from` at 3 there are four waits, three numbers and "Go!"; at 0 or below, "Go!" comes at
  // once.
  for (int n = from; n > 0; --n) {
    show(std::to_string(n));
    co_await engine::WaitForSeconds{stepSeconds};
  }
  show("Go!");
  co_await engine::WaitForSeconds{stepSeconds};
  if (quitWhenDone) world().quit();
}

}  // namespace app::demo

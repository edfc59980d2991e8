/*
 * Carries out parsed commands in order against the session's world and stops at the first that
 * fails. Targets are resolved when their line runs, so each command sees what earlier ones left
 * behind. The scene, wait and frames commands advance the world, while touches and keys are queued
 * on its input between them. A flag shared with the world's scene callback records that a scene
 * was loaded meanwhile, so that it can be started before the next line. A command refuses its line
 * by throwing CommandFailure; other exceptions mean that the run itself went wrong, such as a file
 * that could not be written.
 */
#include "app/automation/ScriptRunner.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "app/AutomationHooks.h"
#include "app/FrontEndModule.h"
#include "app/OutputFile.h"
#include "app/Session.h"
#include "app/automation/FieldsView.h"
#include "app/automation/ObjectPath.h"
#include "app/automation/StateSnapshot.h"
#include "app/automation/TargetResolver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/io/NumberText.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace app::automation {
namespace {

using engine::OperationInfo;

// A component as a target names it: PATH:Type.
std::string componentName(const engine::Component& c) {
  return (c.sceneObject() ? objectPath(*c.sceneObject()) : std::string("?")) + ":" + c.typeName();
}

// Compares addresses: a component is the transform if it is the very one its object holds.
// Transforms are set apart because hasField knows their fields by fixed names, not through a type
// description.
bool isTransform(const engine::Component& c) {
  return c.sceneObject() && &c.sceneObject()->transform() == &c;
}

// A widget a player could use: shown, enabled and interactable.
void requireUsable(const engine::Behaviour& widget, bool interactable, const std::string& noun) {
  // The widget must be attached to an object, as this pointer is used without a test. The checks
  // go from hidden to disabled to not interactable, and the first that applies gives the message.
  const engine::SceneObject* g = widget.sceneObject();
  if (!g->activeInHierarchy()) {
    std::string message = objectPath(*g) + " is hidden";
    // The object's own switch is on, so an ancestor's must be off. With /Menu switched off, a
    // click on /Menu/Play reports "/Menu/Play is hidden (/Menu is hidden)".
    if (g->activeSelf()) {
      // Name the nearest ancestor that hides it.
      for (engine::Transform* t = g->transform().parent(); t; t = t->parent())
        if (!t->sceneObject()->activeSelf()) {
          message += " (" + objectPath(*t->sceneObject()) + " is hidden)";
          break;
        }
    }
    throw CommandFailure(message);
  }
  if (!widget.isEnabled()) throw CommandFailure(objectPath(*g) + ": the " + noun + " is disabled");
  if (!interactable) throw CommandFailure(objectPath(*g) + " is not interactable");
}

template <class Widget>
Widget& widgetOf(const Target& t, const std::string& noun) {
  // A target that names a component must be that kind of widget itself; its neighbours on the
  // object are not tried. Only a target without a component searches the object.
  Widget* w = t.component ? dynamic_cast<Widget*>(t.component) : t.object->getComponent<Widget>();
  if (!w) {
    throw CommandFailure(t.component ? t.written + " is not a " + noun
                                     : objectPath(*t.object) + " has no " + noun);
  }
  return *w;
}

std::string argumentNoun(OperationInfo::Arg kind) {
  switch (kind) {
    case OperationInfo::Arg::Int:
      return "a whole number";
    case OperationInfo::Arg::Float:
      return "a number";
    case OperationInfo::Arg::Bool:
      return "true or false";
    case OperationInfo::Arg::String:
      return "a text";
    default:
      return "an argument";
  }
}

// std::any_cast matches exact types only, so each case returns its kind's own C++ type, for
// example int and not the long long the text was read into. A case that cannot read the text
// breaks out to the shared throw at the end.
std::any callArgument(const OperationInfo& op, const Command& c) {
  if (op.arg == OperationInfo::Arg::None) {
    if (c.hasArgument) throw CommandFailure(c.name + " takes no argument");
    return {};
  }
  if (op.arg == OperationInfo::Arg::Other)
    throw CommandFailure(c.name + " takes an argument that a script cannot give");
  if (!c.hasArgument) throw CommandFailure(c.name + " needs " + argumentNoun(op.arg));
  const std::string& a = c.argument;
  switch (op.arg) {
    case OperationInfo::Arg::Int: {
      long long v = 0;
      if (!readWhole(a, v) || v < std::numeric_limits<int>::min() ||
          v > std::numeric_limits<int>::max())
        break;
      return static_cast<int>(v);
    }
    case OperationInfo::Arg::Float: {
      double v = 0;
      // Compared as a double before the cast, because converting a value outside float's range is
      // undefined.
      if (!readNumber(a, v) || std::fabs(v) > std::numeric_limits<float>::max()) break;
      return static_cast<float>(v);
    }
    case OperationInfo::Arg::Bool:
      if (a == "true" || a == "on" || a == "1") return true;
      if (a == "false" || a == "off" || a == "0") return false;
      break;
    case OperationInfo::Arg::String:
      return a;
    default:
      break;
  }
  throw CommandFailure(c.name + " needs " + argumentNoun(op.arg) + ", not " + inQuotes(a));
}

// A result an operation returned, as a JSON value; empty when there is none to show.
std::string resultText(const std::any& r) {
  using Json = nlohmann::json;
  Json j;
  // any_cast on a pointer gives null when the type differs, so the types are tried in turn.
  // Anything else, such as an empty result or a long long, ends in the empty text, which `call`
  // prints as null.
  if (auto* i = std::any_cast<int>(&r)) {
    j = *i;
  } else if (auto* l = std::any_cast<long>(&r)) {
    j = *l;
  } else if (auto* b = std::any_cast<bool>(&r)) {
    j = *b;
  } else if (auto* f = std::any_cast<float>(&r)) {
    // Written from the float itself: as a Json number it would be widened to double, and 0.1f
    // would show as 0.10000000149011612. Infinity and NaN have no JSON form and become null.
    char buffer[32];
    auto [end, ec] = engine::toChars(buffer, buffer + sizeof buffer, *f);
    return ec == std::errc() && std::isfinite(*f) ? std::string(buffer, end) : "null";
  } else if (auto* d = std::any_cast<double>(&r)) {
    j = std::isfinite(*d) ? Json(*d) : Json(nullptr);
  } else if (auto* s = std::any_cast<std::string>(&r)) {
    j = *s;
  } else {
    return {};
  }
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool hasField(const engine::Component& c, const std::string& field) {
  if (isTransform(c)) return field == "position" || field == "rotation" || field == "scale";
  const engine::TypeDescription* d = c.description();
  return d && d->field(field);
}

}  // namespace

ScriptRunner::ScriptRunner(Session& session)
    : session_(session), sceneLoaded_(std::make_shared<bool>(false)) {
  // The flag outlives the runner if the world does.
  session_.world().onSceneLoaded([flag = sceneLoaded_](const std::string&, int) { *flag = true; });
}

ScriptRunner::Outcome ScriptRunner::run(const std::vector<Command>& commands, ScriptError& error) {
  for (const Command& c : commands) {
    // The exception's type picks the outcome, and both kinds carry the number of the line.
    // Commands that ran before the failure are not undone.
    try {
      execute(c);
    } catch (const CommandFailure& e) {
      error = ScriptError{c.line, e.what()};
      return Outcome::BadLine;
    } catch (const std::exception& e) {
      error = ScriptError{c.line, e.what()};
      return Outcome::Failed;
    }
  }
  return Outcome::Done;
}

void ScriptRunner::execute(const Command& c) {
  engine::World& world = session_.world();
  switch (c.kind) {
    case CommandKind::Scene:
      loadScene(c);
      break;
    case CommandKind::Wait:
      world.runFor(c.number);
      startLoadedScene();
      break;
    case CommandKind::Frames:
      // runFrames is given an int, so a larger count would be split into pieces. A parsed command
      // is at most kMaxFrames, 1000000, and takes one pass. A count of 0 runs no frame, and a
      // requested quit ends the loop early.
      for (long long left = c.count; left > 0 && !world.quitRequested();) {
        int n = static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
        world.runFrames(n);
        left -= n;
      }
      startLoadedScene();
      break;
    case CommandKind::Click:
      click(c);
      break;
    case CommandKind::Toggle:
      toggle(c);
      break;
    case CommandKind::Slider:
      slider(c);
      break;
    case CommandKind::Call:
      call(c);
      break;
    case CommandKind::Set:
      set(c);
      break;
    case CommandKind::Inspect:
      inspect(c);
      break;
    case CommandKind::Prefs:
      prefs(c);
      break;
    case CommandKind::Touch:
      touch(c);
      break;
    case CommandKind::Axis:
      world.input().setAxis(c.name, static_cast<float>(c.number));
      break;
    case CommandKind::Hold:
    case CommandKind::Release:
      world.input().setButton(c.name, c.kind == CommandKind::Hold);
      break;
    case CommandKind::Key:
      world.input().queueKey(c.name);
      break;
    case CommandKind::Ad:
      // Having no advertisement to answer prints a line and the script goes on; it does not count
      // as a failure. The pilot command below treats a scene without one the same way.
      if (!AutomationHooks::instance().ad(world,
                                          c.on ? AdOutcome::Completed : AdOutcome::ClosedEarly))
        session_.out() << "no advertisement is showing\n";
      break;
    case CommandKind::Pilot:
      if (!AutomationHooks::instance().pilot(world, c.on))
        session_.out() << "no pilot in this scene\n";
      break;
    case CommandKind::Dump:
      dump(c);
      break;
    case CommandKind::Screenshot: {
      // The picture has the run's screen size (--screen).
      const glm::vec2 screen = world.screenSize();
      std::string error;
      // A picture that cannot be written fails the run (exit status 1), as a lost save does.
      if (!frontend_module::writeScreenshot(world, {int(screen.x), int(screen.y)}, c.name, error))
        throw std::runtime_error(error);
      break;
    }
    case CommandKind::Timescale:
      world.setTimeScale(static_cast<float>(c.number));
      break;
    case CommandKind::Show:
    case CommandKind::Hide:
      // Only the object matters here, so a target that names a component switches the whole
      // object, not that component.
      resolveTarget(world, c.target).object->setActive(c.kind == CommandKind::Show);
      break;
    case CommandKind::Echo:
      session_.out() << c.argument << '\n';
      break;
    case CommandKind::Rect:
      rect(c);
      break;
    case CommandKind::Quit:
      quit();
      break;
  }
}

void ScriptRunner::loadScene(const Command& c) {
  engine::World& world = session_.world();
  int index = session_.findScene(c.name);
  if (index < 0) throw CommandFailure("no scene " + inQuotes(c.name) + " in the build order");
  // run does not stop at a quit, so lines after one still arrive here. Loading is then refused
  // with the real reason, before the world is asked.
  if (world.quitRequested()) throw CommandFailure("the application has quit");
  if (!world.loadSceneNow(index))
    throw CommandFailure("cannot load the scene " + inQuotes(world.build()[index].name) + " from " +
                         session_.sceneFilePath(index));
  world.step();
  *sceneLoaded_ = false;
}

void ScriptRunner::click(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  auto& button = widgetOf<engine::ui::Button>(t, "button");
  requireUsable(button, button.interactable, "button");
  // The button is clicked directly and not through a touch at its place, so an element lying over
  // it does not stop the click. All refusals come earlier and leave the button as it was.
  button.click();
}

void ScriptRunner::toggle(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  auto& toggle = widgetOf<engine::ui::Toggle>(t, "toggle");
  requireUsable(toggle, toggle.interactable, "toggle");
  toggle.setIsOn(c.on);
}

void ScriptRunner::slider(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  auto& slider = widgetOf<engine::ui::Slider>(t, "slider");
  requireUsable(slider, slider.interactable, "slider");
  slider.setValue(static_cast<float>(c.number));
}

void ScriptRunner::call(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  engine::Component* receiver = nullptr;
  const engine::TypeDescription* d = nullptr;
  const OperationInfo* op = nullptr;
  // Sets the description, the operation and the receiver together, so that after a match all three
  // belong to the same component. The invocation below needs that, as it asks the description for
  // the receiver's self pointer.
  auto answers = [&](engine::Component* comp) {
    d = comp->description();
    op = d ? d->operation(c.name) : nullptr;
    if (op) receiver = comp;
    return op != nullptr;
  };
  if (t.component) {
    if (!answers(t.component))
      throw CommandFailure(t.written + " has no operation " + inQuotes(c.name));
  } else {
    bool found = false;
    // The first live component with an operation of that name gets the call. When two components
    // share the name, only a target with a component type reaches the later one.
    for (const auto& comp : t.object->components())
      if (!comp->destroyPending() && answers(comp.get())) {
        found = true;
        break;
      }
    if (!found)
      throw CommandFailure("no component of " + objectPath(*t.object) + " has the operation " +
                           inQuotes(c.name));
  }
  // Converted before the operation is entered, so a missing or malformed argument is refused
  // without any of its code having run.
  std::any argument = callArgument(*op, c);
  std::any result;
  // A failure inside the operation comes back as false, and is then raised as a CommandFailure
  // that names the component. `result` is filled by the lambda, so it means something only when
  // `ok` is true.
  bool ok = session_.world().guarded(*receiver, c.name.c_str(),
                                     [&] { result = op->invoke(d->self(receiver), argument); });
  if (!ok) throw CommandFailure(componentName(*receiver) + ": " + c.name + " failed (see the log)");
  // One line for every call, so that what a script prints keeps its place.
  std::string text = resultText(result);
  session_.out() << (text.empty() ? "null" : text) << '\n';
}

void ScriptRunner::set(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  engine::Component* component = t.component;
  if (component) {
    // "enabled" is accepted next to the registered fields only when the target names a component.
    // With an object alone the search below goes by fields, so switching a component on or off
    // takes the /path:Type form.
    if (c.name != "enabled" && !hasField(*component, c.name))
      throw CommandFailure(t.written + " has no field " + inQuotes(c.name));
  } else {
    for (const auto& comp : t.object->components())
      if (!comp->destroyPending() && hasField(*comp, c.name)) {
        component = comp.get();
        break;
      }
    if (!component)
      throw CommandFailure("no component of " + objectPath(*t.object) + " has the field " +
                           inQuotes(c.name));
  }
  std::string error;
  engine::World& world = session_.world();
  // Lets a reference in the JSON be written as an object path, in the form objectPath prints.
  auto find = [&world](const std::string& path) { return findObject(world, path); };
  if (!engine::setFieldFromJson(*component, c.name, c.json, error, find))
    throw CommandFailure(componentName(*component) + ": " + error);
}

void ScriptRunner::inspect(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  const engine::Component* component = t.component;
  if (!component) {
    // The first component with registered fields; else the first one; else the transform.
    const engine::Component* first = nullptr;
    for (const auto& comp : t.object->components()) {
      // The transform is passed over, so that it is shown only when the object has no other live
      // component. With a transform, a component without fields and a button that has some, the
      // button is chosen.
      if (comp->destroyPending() || isTransform(*comp)) continue;
      if (!first) first = comp.get();
      const engine::TypeDescription* d = comp->description();
      if (d && !d->fields.empty()) {
        component = comp.get();
        break;
      }
    }
    if (!component) component = first ? first : &t.object->transform();
  }
  session_.out() << inspectJson(*component) << '\n';
}

// The element's rectangle as drawn: UI pixels (origin bottom left) scaled to the pixels of
// what is drawn (origin top left), rounded to whole pixels.
void ScriptRunner::rect(const Command& c) {
  Target t = resolveTarget(session_.world(), c.target);
  const auto* ui = t.object->getComponent<engine::ui::UiRect>();
  if (!ui) throw CommandFailure(c.target + " has no UI rectangle");
  const glm::vec2 screen = session_.world().screenSize();
  // Until both drawn dimensions are positive the screen size stands in for them, which makes the
  // scale 1.
  const glm::vec2 drawn = drawnPixels_.x > 0 && drawnPixels_.y > 0 ? drawnPixels_ : screen;
  // The height alone sets the scale, and it is used for widths too, so the result fits a drawing
  // with the screen's proportions. A screen without height would divide by zero and gets 1.
  const float scale = screen.y > 0 ? drawn.y / screen.y : 1;
  const engine::ui::UiRect::Rect r = ui->screenRect();
  const long x = std::lround(r.min.x * scale);
  // The top edge is measured down from the drawing's top. With a screen 720 high drawn at 1440,
  // the scale is 2, and an element from y 100 with height 50 gives 1440 - 150 * 2 = 1140.
  const long y = std::lround(drawn.y - (r.min.y + r.size.y) * scale);
  session_.out() << "rect " << c.target << ' ' << x << ' ' << y << ' '
                 << std::lround(r.size.x * scale) << ' ' << std::lround(r.size.y * scale) << '\n';
}

void ScriptRunner::touch(const Command& c) {
  engine::World& world = session_.world();
  glm::vec2 screen = world.screenSize();
  // Both ends are included, so a touch exactly at the screen's width and height is accepted.
  if (c.point.x < 0 || c.point.y < 0 || c.point.x > screen.x || c.point.y > screen.y) {
    auto number = [](float v) { return resultText(std::any(v)); };
    throw CommandFailure("touch " + number(c.point.x) + " " + number(c.point.y) +
                         " is outside the screen (0 0 to " + number(screen.x) + " " +
                         number(screen.y) + ")");
  }
  // parseLine has limited the id to the range of int, so the cast keeps its value. The touch is
  // only queued here.
  world.input().queueTouch(static_cast<int>(c.count), c.phase, c.point);
}

void ScriptRunner::startLoadedScene() {
  // A scene the game loaded at the end of the last frame has not started yet; start it so
  // that the next line sees the scene as its first frame will.
  if (*sceneLoaded_) session_.world().startPending();
  *sceneLoaded_ = false;
}

void ScriptRunner::prefs(const Command& c) {
  // The casts rest on parseLine, which let through only counts that fit an int and numbers that
  // round to a finite float. A Command built in another way must keep to the same ranges.
  switch (c.prefType) {
    case PrefType::Int:
      engine::Prefs::setInt(c.name, static_cast<int>(c.count));
      break;
    case PrefType::Float:
      engine::Prefs::setFloat(c.name, static_cast<float>(c.number));
      break;
    case PrefType::String:
      engine::Prefs::setString(c.name, c.argument);
      break;
  }
}

void ScriptRunner::dump(const Command& c) {
  SnapshotLayout layout = c.on ? SnapshotLayout::Compact : SnapshotLayout::Lines;
  if (c.name.empty()) {
    session_.out() << stateSnapshotJson(session_.world(), layout) << '\n';
    return;
  }
  std::string error;
  // A file that cannot be written raises a plain runtime_error, so run reports Failed and not
  // BadLine: the line itself was well formed.
  if (!writeOutputFile(c.name, stateSnapshotJson(session_.world(), layout) + '\n', error))
    throw std::runtime_error(error);
}

void ScriptRunner::quit() {
  // The quit is requested before the store is flushed, so values written to it during that call
  // are part of the save.
  session_.world().quit();
  // Not a fault of the line: the run fails (exit status 1) rather than being refused.
  if (!session_.flushPrefs())
    throw std::runtime_error("cannot save the preferences to " + session_.options().prefsPath);
}

}  // namespace app::automation

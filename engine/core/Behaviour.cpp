/*
 * Passes a behaviour's sequences and delayed calls to its world's scheduler, and runs registered
 * operations by name. Delayed calls by name are wrapped in a function that ends in callOperation,
 * so both kinds share one scheduling path. The world is reached through the scene object, so the
 * invoke family and callOperation need an attached behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

SequenceHandle Behaviour::startSequence(Sequence sequence) {
  if (!sceneObject() || !sceneObject()->activeInHierarchy() || destroyPending()) {
    log::info("sequence not started: " + displayName() + " is inactive");
    return {};
  }
  return SequenceHandle{world().scheduler().start(*this, std::move(sequence))};
}

void Behaviour::stopSequence(SequenceHandle handle) {
  // An empty handle or a detached behaviour makes this a no-op; world() would dereference a null
  // scene object.
  if (handle && sceneObject()) world().scheduler().stop(handle.id);
}

void Behaviour::stopAllSequences() {
  if (sceneObject()) world().scheduler().stopAll(*this);
}

std::size_t Behaviour::runningSequences() const {
  return sequences_.size();
}

void Behaviour::invoke(std::function<void()> fn, double delay, double repeat) {
  world().scheduler().invoke(*this, std::move(fn), delay, repeat);
}

void Behaviour::invoke(const std::string& operation, double delay, double repeat) {
  invoke(
      [this, operation] {
        // Looked up when the call fires, not when it is scheduled, so an unknown name is logged
        // then, and again on each repeat.
        const TypeDescription* d = description();
        if (!d || !d->operation(operation)) {
          log::error("invoke of " + displayName() + ": no operation \"" + operation + "\"");
          return;
        }
        callOperation(operation);
      },
      delay, repeat);
}

void Behaviour::cancelInvoke() {
  world().scheduler().cancelInvokes(*this);
}

bool Behaviour::isInvoking() const {
  return world().scheduler().hasInvokes(*this);
}

bool Behaviour::callOperation(const std::string& operation, const std::any& argument) {
  const TypeDescription* d = description();
  const OperationInfo* op = d ? d->operation(operation) : nullptr;
  if (!op) return false;
  // False thus means either an unknown operation or a guarded call that reported failure.
  bool ok = world().guarded(*this, operation.c_str(), [&] { op->invoke(d->self(this), argument); });
  return ok;
}

}  // namespace engine

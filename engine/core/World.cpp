/*
 * Holds the objects of a running game and takes them through creation, frames and destruction. A
 * new object stays under construction until activateNew lists its behaviours and sends created and
 * enabled calls down its hierarchy; runStarts delivers the start call afterwards, once per
 * behaviour. A frame in step runs starts, systems, updates, due sequences, after-updates and
 * end-of-frame sequences, and only then queued destroys, a requested scene load and the hooks.
 * Lifecycle calls may change the scene while it is being walked, so many loops here hold Ref
 * handles and test them again, and behaviours_ and roots_ get null holes that are compacted later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <span>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {
World*& currentWorld() {
  static World* w = nullptr;
  return w;
}

// Runs `fn` as the call `what` of `component`; an exception is logged and stops only that
// call. Inlined into the per-frame loops, which call every behaviour with no std::function
// and no out-of-line call in between.
template <class F>
[[gnu::always_inline]] inline bool runLogged(const Component& component, const char* what, F&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    log::error(std::string(what) + " of " + component.displayName() + " failed: " + e.what());
  } catch (...) {
    log::error(std::string(what) + " of " + component.displayName() + " failed");
  }
  return false;
}
}  // namespace

// Worlds nest like a stack: each remembers the one that was current before it and puts it back
// when it ends. They must therefore be destroyed in the reverse order of their creation.
World::World() : scheduler_(*this) {
  previous_ = currentWorld();
  currentWorld() = this;
}

World::~World() {
  // The scene goes first, while this world is still current and its scheduler and systems exist:
  // clearing calls sceneUnloading on the systems, and destroying behaviours uses the scheduler.
  clearScene();
  scheduler_.clear();
  // These are raw pointers into systems_, so they are dropped before their owners.
  systemOrder_.clear();
  systems_.clear();
  currentWorld() = previous_;
}

World& World::current() {
  if (!currentWorld()) {
    KORVANE_ASSERT(currentWorld(), "a world facade was used with no world");
    // Where asserts are off, say so once and keep one world for the rest of the run.
    log::error("a world facade (time, scenes, input) was used with no world; using an empty one");
    static World fallback;
    return fallback;
  }
  return *currentWorld();
}

bool World::hasCurrent() {
  return currentWorld() != nullptr;
}

bool World::guarded(const Component& component, const char* what, const std::function<void()>& fn) {
  // The std::function form serves the rarer lifecycle calls; the per-frame passes in step call
  // runLogged directly to avoid its cost.
  return runLogged(component, what, fn);
}

// ---------------------------------------------------------------- objects

SceneObject* World::createObjectInactive(const std::string& name, Transform* parent) {
  auto g = std::unique_ptr<SceneObject>(new SceneObject(*this));
  g->name = name;
  // index_ must equal the object's slot in objects_, as removeObjectSlot finds it by that number;
  // hence it is read before the push.
  g->index_ = objects_.size();
  SceneObject* raw = g.get();
  objects_.push_back(std::move(g));
  structureChanged();
  if (parent) {
    // Both ends of the link are written by hand: the parent's child list and the child's parent
    // pointer must agree, because destroyNow unlinks through both.
    raw->transform_->parent_ = parent;
    raw->transform_->touch();
    parent->children_.push_back(raw->transform_);
  } else {
    addRoot(*raw);
  }
  return raw;
}

SceneObject* World::createObject(const std::string& name, Transform* parent) {
  SceneObject* g = createObjectInactive(name, parent);
  activateNew(*g);
  return g;
}

void World::activateNew(SceneObject& root) {
  activateNew(std::vector<SceneObject*>{&root});
}

void World::activateNew(const std::vector<SceneObject*>& roots) {
  // Mark the whole new hierarchy as placed, then deliver the calls in scene order.
  std::vector<SceneObject*> order;
  for (SceneObject* root : roots) {
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* g = stack.back();
      stack.pop_back();
      g->constructing_ = false;
      order.push_back(g);
      const auto& kids = g->transform_->children();
      // Children are pushed last to first so that the first is popped next. A root with children A
      // and B gives root, A, everything below A, then B.
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->sceneObject());
    }
  }
  // An updateIndex_ of -1 means not listed yet, so a behaviour cannot enter the update list twice.
  // The whole list is filled before the first created call runs.
  for (SceneObject* g : order)
    for (const auto& c : g->components_)
      if (auto* b = c->as<Behaviour>(); b && b->updateIndex_ == std::size_t(-1)) {
        b->updateIndex_ = behaviours_.size();
        behaviours_.push_back(updateEntry(*b));
      }
  // A created call under one root may destroy another root of the same batch, so the roots are
  // held by handles.
  std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
  for (const auto& r : refs)
    if (SceneObject* g = r.get()) propagateActive(*g);
}

World::UpdateEntry World::updateEntry(Behaviour& b) {
  // Only a description of the behaviour's exact type tells what it leaves empty.
  const TypeDescription* d = b.description();
  // The description may be missing or belong to a base class. Both flags then come out true, which
  // costs an empty call but does not lose an update that a derived class overrides.
  const bool exact = d && d->type == std::type_index(typeid(b));
  return {&b, !exact || d->updates, !exact || d->afterUpdates};
}

// Handles a component added to an object that is already placed. On an inactive object it is only
// listed; propagateActive sends its created call when the object first becomes active.
void World::registerComponent(Component& c) {
  SceneObject& g = *c.sceneObject_;
  if (g.constructing_) return;  // activateNew registers it
  if (auto* b = c.as<Behaviour>()) {
    b->updateIndex_ = behaviours_.size();
    behaviours_.push_back(updateEntry(*b));
  }
  if (g.activeInHierarchy_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      guarded(c, "created", [&] { c.created(); });
    }
    // The created call may have disabled the component or deactivated its object, so the state is
    // read again before enabling.
    if (c.enabled_ && !c.destroyed_ && g.activeInHierarchy_) deliverEnable(c);
  }
}

void World::deliverEnable(Component& c) {
  if (c.enableDelivered_ || c.destroyed_ || !c.enabled_) return;
  if (!c.sceneObject_->activeInHierarchy_) return;
  // Set before the call, so a nested request returns at the top. The flag also pairs the calls:
  // deliverDisable does nothing unless an enabled call went out.
  c.enableDelivered_ = true;
  // A behaviour switched off and on before its start is queued twice; runStarts skips the second
  // entry because started_ is set by then.
  if (auto* b = c.as<Behaviour>(); b && !b->started_) startQueue_.emplace_back(b);
  guarded(c, "enabled", [&] { c.enabled(); });
}

void World::deliverDisable(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  guarded(c, "disabled", [&] { c.disabled(); });
}

// Works out an object's effective state from its own switch and its parent's state, then goes down
// the tree, parents first so that each child reads an up-to-date value.
void World::propagateActive(SceneObject& g) {
  Transform* parent = g.transform_->parent();
  bool parentActive = parent ? parent->sceneObject()->activeInHierarchy_ : true;
  bool now = g.activeSelf_ && parentActive;
  // No change means nothing below changes either, which ends the recursion. A child with
  // activeSelf_ false under a parent just switched on stays false, so its subtree gets no calls.
  if (now == g.activeInHierarchy_) return;
  g.activeInHierarchy_ = now;
  Ref<SceneObject> self(&g);
  if (now) {
    // Creation calls (first time) and enabled calls, component by component.
    std::vector<Ref<Component>> comps;
    for (const auto& c : g.components_) comps.emplace_back(c.get());
    for (const auto& r : comps) {
      Component* c = r.get();
      if (!c || c->destroyed_ || !g.activeInHierarchy_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        guarded(*c, "created", [&] { c->created(); });
      }
      // The created call may have destroyed the component or the whole object, so both handles are
      // tested before anything is read through them.
      if (self && c == r.get() && g.activeInHierarchy_) deliverEnable(*c);
    }
  } else {
    std::vector<Ref<Component>> comps;
    for (const auto& c : g.components_) comps.emplace_back(c.get());
    for (const auto& r : comps) {
      Component* c = r.get();
      if (!c) continue;
      deliverDisable(*c);
      // Deactivation calls only stopAll; the destroy paths call cancelInvokes as well.
      if (auto* b = c->as<Behaviour>()) scheduler_.stopAll(*b);
    }
  }
  if (!self) return;
  // The children are copied to handles because the calls made for one child may move or destroy
  // its siblings. Those still under construction are left to their own activateNew.
  std::vector<Ref<SceneObject>> kids;
  for (Transform* t : g.transform_->children()) kids.emplace_back(t->sceneObject());
  for (const auto& k : kids)
    if (SceneObject* child = k.get(); child && !child->constructing_) propagateActive(*child);
}

// Copies one object and, by recursion, its children, without activating anything. Each original is
// recorded in `map` beside its copy, for the reference pass in copyWithReferences.
SceneObject* World::copyHierarchy(const SceneObject& original, Transform* parent,
                                  std::unordered_map<const Object*, Object*>& map) {
  SceneObject* copy = createObjectInactive(original.name, parent);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf_ = original.activeSelf_;
  Transform& ot = *original.transform_;
  Transform& ct = *copy->transform_;
  ct.localPosition_ = ot.localPosition_;
  ct.localRotation_ = ot.localRotation_;
  ct.localScale_ = ot.localScale_;
  ct.touch();
  map[&original] = copy;
  map[&ot] = &ct;
  for (const auto& c : original.components_) {
    // The new object already has a transform, whose pose was copied above.
    if (c.get() == original.transform_ || c->destroyed_) continue;
    const TypeDescription* d = c->description();
    if (!d || !d->create) {
      // Only this component is left out. As it does not enter the map, references to it in the
      // copy keep pointing at the original.
      log::error("cannot copy " + c->displayName() + ": its type is not registered");
      continue;
    }
    std::unique_ptr<Component> nc = d->create();
    void* dst = d->self(nc.get());
    void* src = d->self(const_cast<Component*>(c.get()));
    for (const FieldInfo& f : d->fields) f.type->copy(f.address(dst), f.address(src));
    nc->enabled_ = c->enabled_;
    Component* raw = copy->attach(std::move(nc));
    map[c.get()] = raw;
  }
  for (Transform* child : ot.children()) copyHierarchy(*child->sceneObject(), &ct, map);
  return copy;
}

namespace {
// Replaces references found in the map, going into lists and records. Those that are null or point
// elsewhere stay: a copied door refers to its own copied handle, but still to the same player
// outside the hierarchy.
void remapValue(const FieldType& type, void* value,
                const std::unordered_map<const Object*, Object*>& map) {
  switch (type.kind) {
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      Object* o = type.getRef(value);
      auto it = o ? map.find(o) : map.end();
      if (it != map.end()) type.setRef(value, it->second);
      break;
    }
    case FieldKind::List: {
      std::size_t n = type.size(value);
      for (std::size_t i = 0; i < n; ++i) remapValue(*type.element, type.at(value, i), map);
      break;
    }
    case FieldKind::Record: {
      const TypeDescription* r = type.record();
      for (const FieldInfo& f : r->fields) remapValue(*f.type, f.address(value), map);
      break;
    }
    default:
      break;
  }
}
}  // namespace

// Works in two passes, because a field may refer to an object that is copied later; only after the
// whole hierarchy is in the map can its references be resolved.
SceneObject* World::copyWithReferences(const SceneObject& original) {
  std::unordered_map<const Object*, Object*> map;
  SceneObject* copy = copyHierarchy(original, nullptr, map);
  // References that point inside the copied hierarchy now point to the copies.
  for (const auto& [from, to] : map) {
    // The map also holds objects and transforms; the cast drops the former and the next test the
    // latter.
    auto* c = dynamic_cast<Component*>(to);
    if (!c || c == &c->sceneObject()->transform()) continue;
    // Not null here, as copyHierarchy maps a component other than the transform only if it has a
    // description.
    const TypeDescription* d = c->description();
    void* self = d->self(c);
    for (const FieldInfo& f : d->fields) remapValue(*f.type, f.address(self), map);
  }
  return copy;
}

SceneObject* World::instantiate(const SceneObject& original, Transform* parent) {
  glm::vec3 pos = original.transform_->position();
  glm::quat rot = original.transform_->rotation();
  SceneObject* copy = copyWithReferences(original);
  // The copy was made at the root, where local and world pose agree, so the original's world pose
  // goes straight into the local fields. A template at local x 3 under an unturned, unscaled
  // parent at x 2 gives a copy at x 5.
  copy->transform_->localPosition_ = pos;
  copy->transform_->localRotation_ = rot;
  copy->transform_->touch();
  if (parent) copy->transform_->setParent(parent, false);
  activateNew(*copy);
  return copy;
}

SceneObject* World::instantiate(const SceneObject& original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent) {
  SceneObject* copy = copyWithReferences(original);
  // The parent is set before the pose, so that the position and rotation are applied with the
  // parent in place. Activation comes last, so created calls already see the final pose.
  if (parent) copy->transform_->setParent(parent, false);
  copy->transform_->setPosition(position);
  copy->transform_->setRotation(rotation);
  activateNew(*copy);
  return copy;
}

void World::destroy(Object* object, double delay) {
  if (!object) return;
  if (delay > 0) {
    // The delay counts in game time, so it stretches with the time scale and stands still at scale
    // 0. A call at time 2 with delay 0.5 is due at 2.5; until then the object is not marked as
    // pending.
    delayedDestroys_.push_back(DelayedDestroy{Ref<Object>(object), time_ + delay});
    return;
  }
  // A repeated request is dropped here, and so is one for an object already marked through its
  // parent, so only the top of a hierarchy is queued.
  if (object->destroyPending()) return;
  object->markDestroyPending();
  structureChanged();
  if (auto* g = dynamic_cast<SceneObject*>(object)) {
    // Children go with their parent.
    std::vector<SceneObject*> stack{g};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      o->markDestroyPending();
      for (Transform* t : o->transform_->children()) stack.push_back(t->sceneObject());
    }
  }
  destroyQueue_.emplace_back(object);
}

void World::destroyImmediate(Object* object) {
  if (!object) return;
  if (auto* g = dynamic_cast<SceneObject*>(object))
    destroyNow(*g);
  else if (auto* c = dynamic_cast<Component*>(object))
    destroyComponentNow(*c);
}

void World::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (&c == c.sceneObject_->transform_) return;  // a transform goes with its object
  deliverDisable(c);
  // Set before the destroyed call, so destroying the component again from there returns at once.
  c.destroyed_ = true;
  structureChanged();
  if (auto* b = c.as<Behaviour>()) {
    scheduler_.stopAll(*b);
    scheduler_.cancelInvokes(*b);
  }
  // A component that never got its created call gets no destroyed call either.
  if (c.awoken_) guarded(c, "destroyed", [&] { c.destroyed(); });
  if (auto* b = c.as<Behaviour>(); b && b->updateIndex_ < behaviours_.size()) {
    // The entry is emptied, not erased: step may be walking this list by index, and the other
    // behaviours' updateIndex_ must stay true. An unlisted behaviour has the largest index value
    // and fails the size test above.
    behaviours_[b->updateIndex_].b = nullptr;
    behavioursHaveHoles_ = true;
  }
  auto& comps = c.sceneObject_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != comps.end()) comps.erase(it);  // frees the component
}

// Destroys children before their parent and, within an object, disables all components before the
// first destroyed call. The handle `self` shows whether one of those calls has already freed the
// object.
void World::destroyNow(SceneObject& g) {
  Ref<SceneObject> self(&g);
  g.markDestroyPending();
  // Children first, as the whole hierarchy goes.
  std::vector<Ref<SceneObject>> kids;
  for (Transform* t : g.transform_->children()) kids.emplace_back(t->sceneObject());
  for (const auto& k : kids)
    if (SceneObject* child = k.get()) destroyNow(*child);
  if (!self) return;
  bool wasActive = g.activeInHierarchy_;
  // Switched off before the disabled calls, so that deliverEnable refuses to enable a component
  // again from within them.
  g.activeInHierarchy_ = false;
  structureChanged();
  // A snapshot of the components, on the stack for the usual few.
  Component* few[8];
  std::vector<Component*> many;
  const std::size_t count = g.components_.size();
  if (count > 8) many.resize(count);
  Component** snapshot = count > 8 ? many.data() : few;
  for (std::size_t i = 0; i < count; ++i) snapshot[i] = g.components_[i].get();
  const std::span<Component*> comps(snapshot, count);
  for (Component* c : comps) {
    if (wasActive) deliverDisable(*c);
    if (auto* b = c->as<Behaviour>()) {
      scheduler_.stopAll(*b);
      scheduler_.cancelInvokes(*b);
      if (b->updateIndex_ < behaviours_.size()) {
        behaviours_[b->updateIndex_].b = nullptr;
        behavioursHaveHoles_ = true;
      }
    }
  }
  for (Component* c : comps) {
    c->destroyed_ = true;
    if (c->awoken_) guarded(*c, "destroyed", [&] { c->destroyed(); });
  }
  if (!self) return;
  // Unlink from the hierarchy.
  Transform* t = g.transform_;
  if (t->parent_) {
    auto& sib = t->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
  } else {
    removeRoot(g);
  }
  for (Transform* c : t->children_) {  // already destroyed above
    c->parent_ = nullptr;
    c->touch();
  }
  t->children_.clear();
  // This frees the object, so `g` must not be used after it.
  removeObjectSlot(g);
}

void World::addRoot(SceneObject& g) {
  g.rootIndex_ = roots_.size();
  roots_.push_back(&g);
}

void World::removeRoot(SceneObject& g) {
  std::size_t i = g.rootIndex_;
  KORVANE_ASSERT(i < roots_.size() && roots_[i] == &g, "a root object out of its slot");
  if (i >= roots_.size() || roots_[i] != &g) return;
  // Removing the last root shortens the list at once, together with holes just before it. With [A,
  // null, B], removing B leaves [A] and lowers rootHoles_ from 1 to 0. Removal elsewhere leaves a
  // hole, so the other indices hold.
  if (i + 1 == roots_.size()) {
    roots_.pop_back();
    while (!roots_.empty() && !roots_.back()) {
      roots_.pop_back();
      --rootHoles_;
    }
    return;
  }
  roots_[i] = nullptr;
  ++rootHoles_;
}

// Closes the holes in place, keeping scene order and renumbering each root. The write position
// never passes the read position, so no root is overwritten before it is read.
void World::compactRoots() const {
  std::size_t w = 0;
  for (std::size_t r = 0; r < roots_.size(); ++r)
    if (SceneObject* g = roots_[r]) {
      g->rootIndex_ = w;
      roots_[w++] = g;
    }
  roots_.resize(w);
  rootHoles_ = 0;
}

void World::removeObjectSlot(SceneObject& g) {
  std::size_t i = g.index_;
  KORVANE_ASSERT(i < objects_.size() && objects_[i].get() == &g, "an object out of its slot");
  if (i >= objects_.size() || objects_[i].get() != &g) return;
  // Taken out of the list first, so the object's destructor runs only when objects_ and its
  // indices are consistent again.
  std::unique_ptr<SceneObject> doomed = std::move(objects_[i]);
  if (i + 1 != objects_.size()) {
    // The last object fills the gap, in constant time: [A, B, C, D] without B becomes [A, D, C],
    // and D gets index 1. The order of objects_ therefore carries no meaning; scene order comes
    // from roots_ and the child lists.
    objects_[i] = std::move(objects_.back());
    objects_[i]->index_ = i;
  }
  objects_.pop_back();
  doomed.reset();
}

void World::processDestroys() {
  // The tolerance absorbs rounding in the summed frame times, which could otherwise put a destroy
  // off by a frame. The destroy call below has no delay, so it adds to destroyQueue_ and not to
  // the list being walked.
  for (auto& d : delayedDestroys_)
    if (d.target && d.at <= time_ + Scheduler::kTolerance) {
      destroy(d.target.get());
      d.target.reset();
    }
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [](const DelayedDestroy& d) { return !d.target; }),
                         delayedDestroys_.end());
  // destroyed calls may destroy more; keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    // Swapped out because the calls below may queue more destroys, which would otherwise grow the
    // vector during the loop.
    queue.swap(destroyQueue_);
    for (const auto& r : queue) {
      Object* o = r.get();
      if (!o) continue;
      if (auto* g = dynamic_cast<SceneObject*>(o))
        destroyNow(*g);
      else if (auto* c = dynamic_cast<Component*>(o))
        destroyComponentNow(*c);
    }
  }
  // The update list is compacted here because the frame's two passes over it are finished, so
  // moving entries cannot make a pass skip or repeat one.
  if (behavioursHaveHoles_) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < behaviours_.size(); ++r)
      if (Behaviour* b = behaviours_[r].b) {
        b->updateIndex_ = w;
        behaviours_[w++] = behaviours_[r];
      }
    behaviours_.resize(w);
    behavioursHaveHoles_ = false;
  }
}

// Walks depth first with an explicit stack. Skipping an object also skips everything below it, so
// the descendants of a pending, unfinished or (if not asked for) inactive object are left out.
std::vector<SceneObject*> World::objectsInOrder(bool includeInactive) const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  // Leaves no null entries for the stack below.
  if (rootHoles_) compactRoots();
  std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    SceneObject* g = stack.back();
    stack.pop_back();
    if (g->destroyPending() || g->constructing_) continue;
    if (!includeInactive && !g->activeInHierarchy_) continue;
    out.push_back(g);
    const auto& kids = g->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->sceneObject());
  }
  return out;
}

SceneObject* World::find(const std::string& path) const {
  // Leading slashes are optional. In "/Canvas/Shop" the name starts at 1 and the next slash is at
  // 7, so the root is "Canvas" and "Shop" is searched below it. An empty path or one of slashes
  // alone finds nothing.
  std::size_t start = path.find_first_not_of('/');
  if (start == std::string::npos) return nullptr;
  std::size_t slash = path.find('/', start);
  std::string rootName =
      path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
  // Several roots may share a name, so a failed search below one goes on to the next. Inactive
  // roots are matched too, unlike in the tag searches.
  for (SceneObject* r : roots_) {
    if (!r || r->name != rootName || r->destroyPending()) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform_->find(path.substr(slash + 1))) return t->sceneObject();
  }
  return nullptr;
}

SceneObject* World::findWithTag(const std::string& tag) const {
  for (SceneObject* g : objectsInOrder(false))
    if (g->tag == tag) return g;
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* g : objectsInOrder(false))
    if (g->tag == tag) out.push_back(g);
  return out;
}

// ---------------------------------------------------------------- frames

void World::runStarts() {
  // Repeats until the queue is empty, so a behaviour enabled by another's start call gets its own
  // start in the same frame.
  while (!startQueue_.empty()) {
    std::vector<Ref<Behaviour>> queue;
    queue.swap(startQueue_);
    for (const auto& r : queue) {
      Behaviour* b = r.get();
      // An entry dropped because its behaviour is inactive is not lost: started_ stays false, so
      // deliverEnable queues it again at the next enabled call.
      if (!b || b->started_ || b->destroyed_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      guarded(*b, "start", [&] { b->started(); });
    }
  }
}

void World::step() {
  ++frameCount_;
  // Time advances by the set step, not by a clock. At time scale 0 the frame still runs, with
  // deltaTime_ 0 and time_ standing still while unscaled time goes on.
  unscaledDeltaTime_ = frameStep_;
  deltaTime_ = frameStep_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;

  input_.beginFrame();
  runStarts();
  for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->fixedStep(deltaTime_);

  // Objects added during the loop wait for the next frame; removed ones leave holes.
  // A scene emptied during the loop shrinks the list.
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    const UpdateEntry& e = behaviours_[i];
    if (!e.update) continue;
    // Copied out of the entry before the call: an update that adds a behaviour may reallocate the
    // list and leave `e` dangling.
    Behaviour* b = e.b;
    if (!b || !b->started_ || !b->enableDelivered_) continue;
    runLogged(*b, "update", [b] { b->update(); });
  }
  scheduler_.runDue();
  // Counted again, as the updates and sequences may have added behaviours. Those not started yet
  // are passed over by the test below.
  n = behaviours_.size();
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    const UpdateEntry& e = behaviours_[i];
    if (!e.afterUpdate) continue;
    Behaviour* b = e.b;
    if (!b || !b->started_ || !b->enableDelivered_) continue;
    runLogged(*b, "afterUpdate", [b] { b->afterUpdate(); });
  }
  scheduler_.runEndOfFrame();
  // Destroys and the scene load wait until both passes are over, because they compact or empty the
  // lists the passes walk.
  processDestroys();
  applyPendingLoad();
  // A hook must not register another hook, as that could reallocate the vector under this loop.
  for (auto& hook : endOfFrameHooks_) hook();
}

void World::runFrames(int n) {
  for (int i = 0; i < n && !quitRequested_; ++i) step();
}

// Counts unscaled time, so it ends even when the game is paused by a time scale of 0. It needs a
// positive frame step; otherwise only a quit request ends it. The tolerance keeps a rounding
// shortfall from adding a frame: half a second at 1/60 is meant to take 30.
void World::runFor(double seconds) {
  double end = unscaledTime_ + seconds;
  while (unscaledTime_ + Scheduler::kTolerance < end && !quitRequested_) step();
}

// ---------------------------------------------------------------- scenes

int World::buildIndexOf(const std::string& name) const {
  // With duplicate names the first entry wins.
  for (std::size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool World::loadScene(const std::string& name) {
  int i = buildIndexOf(name);
  if (i < 0) {
    log::error("scene \"" + name + "\" is not in the build order");
    return false;
  }
  // A later request in the same frame replaces this one, while a request that fails leaves it
  // standing.
  pendingLoad_ = i;
  return true;
}

bool World::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    log::error("no scene at build position " + std::to_string(buildIndex));
    return false;
  }
  pendingLoad_ = buildIndex;
  return true;
}

void World::applyPendingLoad() {
  if (pendingLoad_ < 0) return;
  int i = pendingLoad_;
  // Reset before loading, so a load requested while the new scene is being set up is kept for the
  // end of the next frame.
  pendingLoad_ = -1;
  loadSceneNow(i);
}

void World::clearScene() {
  // Systems are told while the objects still exist, so they can let go of them.
  for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->sceneUnloading();
  // Destroy from the roots; every object goes with its root.
  while (!roots_.empty()) {
    // Taking roots from the back lets removeRoot pop them without leaving holes. The list is
    // tested again each time, since destroyed calls may change it.
    if (SceneObject* last = roots_.back())
      destroyNow(*last);
    else
      compactRoots();
  }
  while (!objects_.empty()) destroyNow(*objects_.back());
  // What the destroyed calls queued concerns the old scene, so it is dropped and not carried into
  // the next one.
  destroyQueue_.clear();
  delayedDestroys_.clear();
  startQueue_.clear();
  behaviours_.clear();
  behavioursHaveHoles_ = false;
}

}  // namespace engine

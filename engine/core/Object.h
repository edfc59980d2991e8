#pragma once
// Base of everything the world owns, and the weak handle that reads as empty once the
// object is destroyed.
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct HandleBlock {
  Object* object = nullptr;
};

class Object {
 public:
  Object() : block_(std::make_shared<HandleBlock>(HandleBlock{this})) {}
  virtual ~Object() { block_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<HandleBlock>& handleBlock() const { return block_; }
  // True once destroy has been requested (the object still exists until the end of the frame).
  bool destroyPending() const { return destroyPending_; }
  void markDestroyPending() { destroyPending_ = true; }

 private:
  std::shared_ptr<HandleBlock> block_;
  bool destroyPending_ = false;
};

// A weak reference to an engine object. Reads as empty (nullptr) after the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) block_ = static_cast<const Object*>(object)->handleBlock();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (!block_ || !block_->object) return nullptr;
    return static_cast<T*>(block_->object);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The referenced object as an engine object (nullptr when empty); unlike get(), this needs
  // only a declaration of T.
  Object* object() const { return block_ ? block_->object : nullptr; }
  // A reference to `o`, which the caller has already found to be a T (the reflection checks
  // it against T's description): sets a reference while T is only declared.
  static Ref ofChecked(Object* o) {
    Ref r;
    if (o) r.block_ = o->handleBlock();
    return r;
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { block_.reset(); }

 private:
  std::shared_ptr<HandleBlock> block_;
};

}  // namespace engine

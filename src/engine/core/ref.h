#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Engine {

/// Tells whether an object is still there, without keeping it there.
class Lifetime {
public:
    /// Of nothing: it has already ended.
    Lifetime() = default;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive(std::move(alive)) {}

    bool IsAlive() const { return alive && *alive; }
    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<const bool> alive;
};

/// Anything that a `Ref` can point at, and that can own a listener or a tween.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    bool IsAlive() const { return *alive; }
    Lifetime Life() const { return Lifetime(alive); }

protected:
    /// Every handle reads null from here on, although the memory may stay a little longer.
    void EndLife() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class NullReference : public std::logic_error {
public:
    NullReference() : std::logic_error("Used an object that is missing or destroyed") {}
};

/// A weak handle. It converts to a pointer, which is null once the target is destroyed;
/// reaching through it then throws `NullReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) throw NullReference();
        return *target;
    }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

using Action = std::function<void()>;

/// A callback that knows its owner and can be compared. It falls silent once an owner that is an `Object` is gone.
///
/// Two delegates made from the same target and method, or from the same plain function, are equal. One made from a
/// lambda equals only its own copies. A callback may leave out all of the arguments.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    /// `{this, &Shop::OnBuy}` or `{this, [this] { ... }}`.
    template <class Owner, class Function>
    Delegate(Owner* owner, Function function) : target(Address(owner)) {
        if constexpr (std::is_base_of_v<Object, Owner>) life = owner->Life();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(function);
            Store(std::bind_front(function, owner));
        } else {
            Store(std::move(function));
        }
    }

    /// A plain function, which needs no owner.
    template <class... Params>
    Delegate(void (*function)(Params...)) {
        Identify(function);
        Store(function);
    }

    /// A lambda that captures nothing that can end before the delegate does.
    template <class Function>
    static Delegate Unowned(Function function) {
        Delegate delegate;
        delegate.Store(std::move(function));
        return delegate;
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return call && (!life || life->IsAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = call;  // The callback may replace this very delegate.
        (*running)(args...);
    }

    bool operator==(const Delegate& other) const {
        if (code == Code{}) return call == other.call;
        return code == other.code && target == other.target && life == other.life;
    }

    template <class Owner>
    bool IsOwnedBy(const Owner* owner) const {
        return target == Address(owner);
    }

private:
    using Call = std::function<void(Args...)>;
    using Code = std::array<std::byte, sizeof(void (Object::*)())>;

    /// The same through every base class of the owner.
    template <class Owner>
    static const void* Address(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
        return owner;
    }

    template <class Function>
    void Identify(Function function) {
        static_assert(sizeof function <= sizeof code);
        std::memcpy(code.data(), &function, sizeof function);
    }

    template <class Function>
    void Store(Function function) {
        if constexpr (std::is_constructible_v<bool, Function> && !std::is_empty_v<Function>) {
            if (!static_cast<bool>(function)) return;
        }
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            call = std::make_shared<const Call>(std::move(function));
        } else {
            call = std::make_shared<const Call>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    std::shared_ptr<const Call> call;
    std::optional<Lifetime> life;
    const void* target = nullptr;
    Code code{};
};

}  // namespace Engine

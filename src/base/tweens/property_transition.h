#pragma once

#include <functional>

#include "base/tweens/tween_transition.h"
#include "engine/tween/transform_tweens.h"

namespace Zeltor::Base {

/// A transition of one property of its target. `Property` names the `Target` and `Value` types and can `Set` it.
template <class Property>
class PropertyTransition : public TweenTransition {
public:
    Engine::Ref<typename Property::Target> target;
    /// Starts from whatever the property holds, in place of `from`.
    bool fromCurrent = false;
    typename Property::Value from{};

    void ResetState() override {
        if (!fromCurrent) Property::Set(*target, from);
    }
};

/// Goes from one value to another.
template <class Property>
class RangeTransition : public PropertyTransition<Property> {
public:
    typename Property::Value to{};

    void ToEndState() override { Property::Set(*this->target, to); }
};

/// An effect around the rest value `from`, where it also ends.
template <class Property>
class EffectTransition : public PropertyTransition<Property> {
public:
    int vibrato = 10;

    void ToEndState() override { Property::Set(*this->target, this->from); }
};

template <class Property>
class PunchTransition : public EffectTransition<Property> {
public:
    typename Property::Value punch{};
    float elasticity = 1;

protected:
    Engine::Punch Swing() const { return {this->vibrato, elasticity}; }
};

template <class Property, auto shake>
class ShakeTransition : public EffectTransition<Property> {
public:
    typename Property::Value strength{};
    float randomness = 90;
    bool fadeOut = false;

protected:
    Engine::Tween MakeTween() override {
        return shake(*this->target, strength, this->duration, {this->vibrato, randomness, fadeOut});
    }
};

/// A property that a method or a field of the target sets.
template <class TargetType, class ValueType, auto setter>
struct PropertyOf {
    using Target = TargetType;
    using Value = ValueType;

    static void Set(Target& target, const Value& value) {
        if constexpr (std::is_member_object_pointer_v<decltype(setter)>) {
            target.*setter = value;
        } else {
            std::invoke(setter, target, value);
        }
    }
};

}  // namespace Zeltor::Base

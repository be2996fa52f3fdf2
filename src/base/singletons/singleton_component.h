#pragma once

#include <string>

#include "engine/assets/template_assets.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace Zeltor::Base {

/// A component of which there is one. Its kinds differ in where `Instance()` looks when none is registered.
/// An override of `OnCreate` or `OnDestroy` calls the base.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    static bool Initialized() { return Registered(); }

    /// Called on `Instance()` to have it found or created at a chosen moment.
    virtual void Preload() {}

protected:
    /// The component is already registered when this runs.
    virtual void OnAwake() = 0;

    void OnCreate() override {
        if (!Registered()) Registered() = static_cast<T*>(this);
        if (Registered() == this) {
            OnAwake();
        } else {
            Engine::Log::Warning("[MonoSingleton] Class {} is initialized multiple times", FullName());
            Owner().Destroy();
        }
    }
    /// A duplicate that `OnCreate` destroyed leaves the registered one in place.
    void OnDestroy() override {
        if (Registered() == this) Registered() = nullptr;
    }

    static Engine::Ref<T>& Registered() { return Engine::Global<Slot>().instance; }
    static std::string FullName() { return Engine::FullTypeName(typeid(T)); }
    static std::string ShortName() { return Engine::TypeName(typeid(T)); }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };
};

/// Must already be in a scene, where it may be inactive.
template <class T>
class SingletonBind : public SingletonComponent<T> {
public:
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& instance = SingletonBind::Registered();
        if (!instance) instance = Engine::Scenes::Find<T>(Engine::Search::IncludeInactive);
        if (!instance)
            Engine::Log::Error("[Singleton] Class {} must be added to scene before run!", SingletonBind::FullName());
        return instance;
    }

protected:
    void OnAwake() override {}
};

/// Created on demand when no active one is in a scene.
template <class T>
class SingletonFree : public SingletonComponent<T> {
public:
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& instance = SingletonFree::Registered();
        if (!instance) instance = Engine::Scenes::Find<T>();
        if (!instance) {
            Engine::Log::Info("[Singleton] Class {} not found! Create empty instance", SingletonFree::FullName());
            instance = Engine::SceneObject::Create(SingletonFree::ShortName()).template Add<T>();
        }
        return instance;
    }

protected:
    void OnAwake() override {}
};

/// Made on demand from the template at `ResourcePath()`.
template <class T>
class SingletonResource : public SingletonComponent<T> {
public:
    static std::string ResourcePath() { return fmt::format("Prefabs/{0}/{0}", SingletonResource::ShortName()); }

    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& instance = SingletonResource::Registered();
        if (instance) return instance;

        const std::string name = SingletonResource::ShortName();
        if (const Engine::Template recipe = Engine::Assets::LoadTemplate(ResourcePath())) {
            instance = recipe.Instantiate().template Get<T>();
            if (!instance) Engine::Log::Error("[{}] Component not found in object: {}!", name, ResourcePath());
        } else {
            Engine::Log::Error("[{}] Wrong resources path: {}!", name, ResourcePath());
        }
        return instance;
    }

protected:
    void OnAwake() override {}
};

/// Makes a kind survive scene loads.
template <class Kind>
class KeptAlive : public Kind {
protected:
    void OnCreate() override {
        this->Owner().KeepAcrossScenes();
        Kind::OnCreate();
    }
};

template <class T>
class SingletonBindAlive : public KeptAlive<SingletonBind<T>> {};

template <class T>
class SingletonFreeAlive : public KeptAlive<SingletonFree<T>> {
public:
    static bool HasInstance() { return SingletonFreeAlive::Initialized(); }
};

template <class T>
class SingletonResourceAlive : public KeptAlive<SingletonResource<T>> {};

}  // namespace Zeltor::Base

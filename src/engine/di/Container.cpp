/*
 * Takes a scene's services from binding to disposal. Creation runs the installers, turns their
 * bindings into a lookup table, links the container to a parent and its scene, then builds the
 * eager services. `Build` and `Resolve` call each other: a new instance brings a list of requests,
 * and answering one may build another binding or climb to the parent through `TryFind`. `_state`
 * decides what is allowed at each moment, and `_built` keeps the build order that teardown depends
 * on.
 */
#include "engine/di/Container.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/di/Installer.h"
#include "engine/di/RetiredServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Container::DescribeFields(Fields<Container>& fields) {
    // The string is the key used in content, so it has to stay the same even if the member is
    // renamed.
    fields.Add("keepAcrossLoads", &Container::_keepAcrossLoads);
}
namespace {

// A role hook's exception is logged once and the others still run, as for a component's hooks.
template <class F>
void Guard(const char* hook, std::string_view typeName, F&& function) {
    // A cancellation is dropped without a log line. Anything not derived from `std::exception`
    // still reaches the caller.
    try {
        function();
    } catch (const OperationCanceledError&) {
    } catch (const std::exception& error) {
        Log::Error("{} of {} failed: {}", hook, typeName, error.what());
    }
}

}  // namespace

Container::~Container() {
    // Only reached with services still held when the container ended without its destruction hook.
    if (_tickCallback != 0) {
        if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_tickCallback);
    }
    // After `End` this list is empty, since `TakeServices` has cleared `_built`. Otherwise the
    // services are freed here at once instead of waiting for the next frame.
    std::vector<std::shared_ptr<void>> owners = TakeServices();
    Detail::RetiredServices::FreeNewestFirst(owners);
}

void Container::SetKeepAcrossLoads(bool keep) {
    if (_state != State::Binding)
        throw InvalidOperationError("A container can only be kept across loads when told so before it is created");
    // `FindParent` reads the flag once during creation, so a later change would do nothing.
    _keepAcrossLoads = keep;
}

Injector* Container::GetParent() const {
    // Expiry is tested first because `_parentObject` may dangle once the parent's memory is freed.
    // A parent that is not an `Object` has no life to watch and is returned as it is.
    if (_parentObject && (_parentLife.expired() || _parentObject->IsDestroyed())) return nullptr;
    return _parent;
}

// --- Lifecycle -------------------------------------------------------------------------------------------------

void Container::OnCreated() {
    _manager = &GetObject().GetScene()->GetManager();
    try {
        RunInstallers();
        // Has to come before the eager builds: it fills `_contracts` and switches to `Running`,
        // without which `TryFind` refuses every request.
        CloseBindings();
        FindParent();
        RegisterAsInjector();
        BuildEagerServices();
    } catch (...) {
        // Whatever the scene asks of a half-made container would only add errors to the one that matters.
        _state = State::Failed;
        throw;
    }
}

void Container::OnStarted() {
    if (_state != State::Running) return;
    // A service with a role is needed by the container itself from now on.
    for (auto& binding : _bindings) {
        // Guarded one by one, so a service that cannot be built does not keep the others from
        // being built.
        if (binding->HasRole() && !binding->instance) Guard("Building", binding->typeName, [&] { Build(*binding); });
    }
    for (auto& binding : _bindings) {
        if (!binding->initializable || !binding->instance) continue;
        IInitializable* service = binding->initializable(binding->instance);
        Guard("Initialize", binding->typeName, [&] { service->Initialize(); });
        // `Initialize` may end this container. Going on would fill `_tickables` and add a frame
        // callback after `End` had already cleaned both up.
        if (_state != State::Running) return;
    }
    for (auto& binding : _bindings) {
        if (binding->tickable && binding->instance)
            _tickables.push_back({binding->tickable(binding->instance), binding->typeName});
    }
    if (!_tickables.empty())
        _tickCallback = Application::Get().AddFrameCallback(FramePhase::Tickables, [this] { RunTickables(); });
}

void Container::OnDestroyed() {
    End();
}

void Container::RunTickables() {
    if (_state != State::Running || !IsActiveAndEnabled()) return;
    // A tick may unload this container's scene; what it frees is not touched afterwards.
    auto keep = shared_from_this();
    for (size_t i = 0; i < _tickables.size(); ++i) {
        Tickable& tickable = _tickables[i];
        Guard("Tick", tickable.typeName, [&] { tickable.service->Tick(); });
        // A tick that ends the container clears `_tickables`, so the state is checked before the
        // list is read again.
        if (_state != State::Running) return;
    }
}

void Container::End() {
    if (_state == State::Ended) return;
    if (_tickCallback != 0) {
        if (Application* application = Application::TryGet()) application->RemoveFrameCallback(_tickCallback);
        // Zero means no callback is registered, which keeps the destructor from removing it a
        // second time.
        _tickCallback = 0;
    }
    _tickables.clear();
    for (auto& binding : _bindings) {
        // A service whose injection failed may have unfilled fields, so its `Dispose` is not
        // called.
        if (!binding->disposable || !binding->instance || !binding->failure.empty()) continue;
        IDisposable* service = binding->disposable(binding->instance);
        Guard("Dispose", binding->typeName, [&] { service->Dispose(); });
    }
    // Set only after the `Dispose` calls, so services of a running container can still resolve
    // from it while they dispose.
    _state = State::Ended;
    std::vector<std::shared_ptr<void>> owners = TakeServices();
    if (Application* application = Application::TryGet()) {
        application->GetStatic<Detail::RetiredServices>().Add(std::move(owners));
    } else {
        Detail::RetiredServices::FreeNewestFirst(owners);
    }
    // Still null when `OnCreated` never ran; there is then no registration to undo.
    if (!_manager) return;
    if (_manager->GetRootInjector() == this) _manager->SetRootInjector(nullptr);
    // The scene may be gone already: only one the manager still holds is touched.
    for (Scene* scene : _manager->GetScenes()) {
        if (scene == _scene && scene->GetInjector() == this) scene->SetInjector(nullptr);
    }
    _scene = nullptr;
}

std::vector<std::shared_ptr<void>> Container::TakeServices() {
    for (auto built = _built.rbegin(); built != _built.rend(); ++built) {
        if ((*built)->object) (*built)->object->MarkDestroyed();
    }
    std::vector<std::shared_ptr<void>> owners;
    owners.reserve(_built.size());
    for (Detail::Binding* binding : _built) {
        // Given instances never enter `_built`, so nothing here takes ownership of them or clears
        // their pointers.
        owners.push_back(std::move(binding->owner));
        binding->instance = nullptr;
        binding->object = nullptr;
    }
    _built.clear();
    return owners;
}

// --- Creation --------------------------------------------------------------------------------------------------

Detail::Binding& Container::AddBinding(TypeKey key, std::string_view typeName) {
    if (_state != State::Binding)
        throw InvalidOperationError(fmt::format("{} is bound after its container was created", typeName));
    // The bound class itself must be unique, whatever it is exposed as. Two `BindFactory` calls
    // with the same custom factory therefore fail here, as each binds that class.
    for (auto& binding : _bindings) {
        if (binding->key == key) throw InvalidOperationError(fmt::format("{} is bound twice", typeName));
    }
    // Each binding is allocated separately so that its address survives growth of the vector:
    // builders, `_contracts` and `_built` all refer to it directly.
    auto& binding = *_bindings.emplace_back(std::make_unique<Detail::Binding>());
    binding.key = key;
    binding.typeName = typeName;
    return binding;
}

void Container::RunInstallers() {
    std::vector<Installer*> installers;
    GetObject().GetComponents(installers);
    for (Installer* installer : installers) installer->InstallBindings(*this);
}

void Container::CloseBindings() {
    for (auto& binding : _bindings) {
        if (!binding->exposed)
            throw InvalidOperationError(fmt::format(
                "{} is bound as nothing: say AsSelf(), As<I>() or AsInterfaces<I...>()", binding->typeName));
        if (!binding->given && !binding->make)
            throw InvalidOperationError(
                fmt::format("{} has no default constructor: bind it with FromMethod", binding->typeName));
        for (auto& contract : binding->contracts) {
            // `try_emplace` leaves the earlier entry in place, so the message can name both sides.
            // Calling `AsSelf()` twice on one binding also ends here, with the same name twice.
            auto [found, added] = _contracts.try_emplace(contract.key, Match{binding.get(), contract.cast});
            if (!added)
                throw InvalidOperationError(fmt::format("{} and {} are both bound as {}",
                                                        found->second.binding->typeName, binding->typeName,
                                                        contract.typeName));
        }
    }
    _state = State::Running;
}

void Container::FindParent() {
    Injector* root = _manager->GetRootInjector();
    if (_keepAcrossLoads) {
        if (root && root != this)
            throw InvalidOperationError("A root container exists already: only one container is kept across loads");
        _manager->KeepAcrossLoads(GetObject());
        _manager->SetRootInjector(this);
        return;
    }
    // With no root, all three parent fields stay empty and `GetParent` returns null. The weak
    // pointer lets the parent's end be noticed without keeping it alive.
    _parent = root;
    _parentObject = dynamic_cast<const Object*>(root);
    if (_parentObject) _parentLife = _parentObject->weak_from_this();
}

void Container::RegisterAsInjector() {
    // After `FindParent`: the root container's scene is then the one that outlives the loads.
    Scene* scene = GetObject().GetScene();
    if (scene->GetInjector() && scene->GetInjector() != this)
        throw InvalidOperationError(fmt::format("The scene '{}' has a container already", scene->GetName()));
    scene->SetInjector(this);
    _scene = scene;
}

void Container::BuildEagerServices() {
    for (auto& binding : _bindings) {
        // A service already built because an earlier one needed it is simply returned by `Build`.
        if (binding->eager) Build(*binding);
    }
}

// --- Resolution ------------------------------------------------------------------------------------------------

void* Container::Build(Detail::Binding& binding) {
    // Tested before `instance`, because a binding whose injection failed still holds its instance.
    if (!binding.failure.empty()) throw InvalidOperationError(binding.failure);
    // Also what closes a circle: if A needs B and B needs A, B's request finds A stored here,
    // though A's own fields may not all be filled yet.
    if (binding.instance) return binding.instance;
    // Set only while `make` runs, so it catches a constructor or method that asks for its own
    // service, not a circle through `Inject` fields.
    if (binding.building)
        throw InvalidOperationError(fmt::format("{} is needed by its own constructor", binding.typeName));
    Detail::Binding::Made made;
    std::vector<InjectRequest> requests;
    binding.building = true;
    try {
        // The requests are taken out once `make` has returned, so no field is filled while the
        // constructor is running.
        InjectionCollector collector;
        made = binding.make();
        requests = collector.TakeRequests();
    } catch (...) {
        // Nothing has been stored yet, so a later request may try again.
        binding.building = false;
        throw;
    }
    binding.building = false;
    // Stored before its own requests are resolved, so that whoever it needs may need it in turn.
    binding.instance = made.instance;
    binding.owner = std::move(made.owner);
    binding.object = made.object;
    // Recorded before its needs are resolved: if A's request causes B to be built, the order is A,
    // B. B then counts as newer and is freed first, so A's destructor cannot rely on it.
    _built.push_back(&binding);
    try {
        Resolve(requests, binding.typeName);
    } catch (const std::exception& error) {
        // Kept, as others may hold it already, but never handed out again half-made.
        binding.failure = error.what();
        // The error travels up the chain: if A needs B and B needs an unbound C, both A and B keep
        // the message that B needs C.
        throw;
    }
    return binding.instance;
}

void Container::Resolve(std::span<const InjectRequest> requests, std::string_view requester) {
    for (const InjectRequest& request : requests) {
        void* service = TryFind(request.key, request.typeName, requester);
        if (!service)
            throw InvalidOperationError(
                fmt::format("{} needs {}, which no container binds", requester, request.typeName));
        *request.slot = service;
    }
}

void* Container::TryFind(TypeKey key, std::string_view typeName, std::string_view requester) {
    switch (_state) {
        case State::Binding: throw InvalidOperationError("A container serves nothing before it is created");
        case State::Failed: throw InvalidOperationError("The container failed when it was created");
        case State::Ended: throw InvalidOperationError("The container has ended");
        case State::Running: break;
    }
    // The cast matters with multiple inheritance, where an interface's address can differ from
    // that of the instance.
    if (auto found = _contracts.find(key); found != _contracts.end())
        return found->second.cast(Build(*found->second.binding));
    Injector* parent = GetParent();
    if (!parent) return nullptr;
    if (auto* container = dynamic_cast<Container*>(parent)) {
        // An ended parent counts as no parent, so the requester gets the usual message that no
        // container binds the type.
        if (container->_state == State::Ended) return nullptr;
        // Calls `TryFind` rather than `Resolve`, so a type missing all the way up comes back as
        // null, which `TryResolve` needs.
        return container->TryFind(key, typeName, requester);
    }
    // Another kind of injector answers for itself, its errors included.
    void* service = nullptr;
    InjectRequest request{key, typeName, &service};
    parent->Resolve({&request, 1}, requester);
    return service;
}

}  // namespace Engine

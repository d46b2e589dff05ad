/*
 * Keeps a tree of objects in which a parent, or the scene for a root, owns its children through
 * unique pointers. Moves within the tree pass that ownership through detachFromOwner and attachTo.
 * The active state is cached per object, so setActive and setParent finish in
 * refreshActiveInHierarchy, which settles the flags of the whole subtree before it tells the
 * behaviours. Callbacks may destroy objects, so collected behaviours are held as Ref and tested
 * before use. Destruction is either queued with the runtime or done at once, in passes over the
 * subtree.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "log/Log.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, Scene& scene, std::string name)
    : runtime_(&runtime), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go first, while this object's members are still intact.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::create(std::string name, GameObject* parent) {
    Runtime& runtime = parent ? *parent->runtime_ : Runtime::current();
    Scene& scene = parent ? *parent->scene_ : runtime.scenes().targetScene();
    auto object = std::unique_ptr<GameObject>(new GameObject(runtime, scene, std::move(name)));
    GameObject& ref = *object;
    ref.attachTo(parent, scene, std::move(object));
    // A new object has activeSelf_ true, so its effective state is simply the parent's; under an
    // inactive parent it starts inactive, before any component is added.
    ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return ref;
}

GameObject& GameObject::createUi(std::string name, GameObject* parent) {
    GameObject& object = create(std::move(name), parent);
    object.addComponent<RectTransform>();
    return object;
}

// Takes ownership of this object through `self` and appends it as the last sibling. The subtree is
// walked for the scene only when the scene differs, which relies on all descendants sharing their
// root's scene_.
void GameObject::attachTo(GameObject* parent, Scene& scene, std::unique_ptr<GameObject> self) {
    parent_ = parent;
    if (parent) parent->children_.push_back(std::move(self));
    else scene.roots_.push_back(std::move(self));
    if (scene_ != &scene) setSceneRecursive(scene);
}

// Hands ownership to the caller: dropping the result destroys the object. scene_ stays as it was,
// so attachTo can still tell whether the scene changes. Null means the owner's list does not hold
// this object.
std::unique_ptr<GameObject> GameObject::detachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::setSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

// Owner, cloner and runtime are set and the component is in the list before attached() runs, so
// that hook can already use them and find the component by lookup. refreshLife comes last, once
// the attachment is complete.
void GameObject::attachComponent(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component& c = *component;
    c.owner_ = this;
    c.cloner_ = cloner;
    Behaviour* behaviour = c.asBehaviour();
    if (behaviour) behaviour->runtime_ = runtime_;
    components_.push_back(std::move(component));
    c.attached();
    if (behaviour) behaviour->refreshLife();
}

void GameObject::removeComponentNow(Component& component) {
    if (Behaviour* b = component.asBehaviour()) {
        // A handler that removes the same behaviour again, from within refreshLife or onDestroy
        // below, ends here.
        if (b->destroying_) return;
        Ref<Component> alive(&component);
        b->destroying_ = true;
        b->refreshLife();
        if (alive && b->awoken_) b->onDestroy();
        // The callbacks may have destroyed the component, in which case the reference must not be
        // touched again.
        if (!alive) return;
    }
    component.detaching();
    // The search comes after the callbacks because they may have changed the list; a position
    // found earlier could be stale.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& p) { return p.get() == &component; });
    if (it != components_.end()) components_.erase(it);
}

void GameObject::collectBehaviours(std::vector<Ref<Behaviour>>& out) const {
    for (auto& c : components_) {
        if (Behaviour* b = c->asBehaviour()) out.emplace_back(b);
    }
    for (auto& child : children_) child->collectBehaviours(out);
}

void GameObject::refreshActiveInHierarchy() {
    bool changed = false;
    // Walks the whole subtree with each parent's new state. For example, setActive(true) under an
    // inactive parent gives true && false, so nothing changes and no behaviour is told.
    auto apply = [&changed](auto& self, GameObject& o, bool parentActive) -> void {
        const bool active = o.activeSelf_ && parentActive;
        if (active != o.activeInHierarchy_) {
            o.activeInHierarchy_ = active;
            changed = true;
        }
        for (auto& child : o.children_) self(self, *child, active);
    };
    // Starts from the parent's cached flag without climbing further, so the ancestors' flags must
    // already be right.
    apply(apply, *this, parent_ ? parent_->activeInHierarchy_ : true);
    if (!changed) return;
    // Behaviours are collected only after all flags are final, so each sees a consistent tree. The
    // list covers the whole subtree, including behaviours whose own object did not change.
    std::vector<Ref<Behaviour>> behaviours;
    collectBehaviours(behaviours);
    for (auto& b : behaviours) {
        if (b) b->refreshLife();
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Refusing this object and its descendants keeps the tree free of cycles; a cycle would make
    // the parent walks endless and leave the objects owning each other.
    if (parent && (parent == this || parent->isChildOf(*this))) {
        logging::error("'" + name_ + "' cannot become a child of its own descendant '" + parent->name_ + "'");
        return;
    }
    if (destroying_) return;
    // World values must be read before detaching, since they depend on the old parents.
    const Vec3 worldPosition = transform_.position();
    const Vec3 worldScale = transform_.lossyScale();
    Scene& scene = parent ? *parent->scene_ : *scene_;
    auto self = detachFromOwner();
    if (!self) return;
    attachTo(parent, scene, std::move(self));
    if (worldPositionStays) {
        // The wanted world scale is divided by the new parent's: a world scale of 6 under a parent
        // scaled by 2 gives a local scale of 3.
        transform_.setLocalScale(parent ? worldScale.dividedBy(parent->transform().lossyScale()) : worldScale);
        transform_.setPosition(worldPosition);
    }
    refreshActiveInHierarchy();
}

// Takes the first child with a matching name at each level and never goes back to try a later one
// of the same name. For "a/b" it finds "a", cuts the path to "b" and searches below "a". An empty
// path gives this object itself.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// The index counts places after the object has been taken out. In [A, B, C], moving A to 1 leaves
// [B, C] and then gives [B, A, C]; an index of 9 is clamped to 2 and puts A last.
void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int current = siblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    auto self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

// Relies on the clamp in setSiblingIndex to turn the huge index into the last place.
void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

void GameObject::keepAcrossLoads() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& kept = runtime_->scenes().keptScene();
    if (root->scene_ == &kept) return;
    auto self = root->detachFromOwner();
    if (self) root->attachTo(nullptr, kept, std::move(self));
}

// The request flag lets an object enter the runtime's queue only once, however often this is
// called before the end of the frame.
void GameObject::destroy() {
    if (destroyRequested_ || destroying_) return;
    destroyRequested_ = true;
    runtime_->queueDestroy(*this);
}

void GameObject::destroyImmediate() {
    if (destroying_) return;
    Ref<GameObject> self(this);
    visit(
        [](GameObject& o) {
            // The whole subtree is marked, inactive objects included, before any callback runs. A
            // handler that calls destroyImmediate or setParent on a marked object then returns
            // without effect.
            o.destroying_ = true;
            return true;
        },
        true);
    std::vector<Ref<Behaviour>> behaviours;
    collectBehaviours(behaviours);
    for (auto& b : behaviours) {
        if (!b || b->destroying_) continue;
        b->destroying_ = true;
        b->refreshLife();
    }
    // This second pass starts only after the first has refreshed every surviving behaviour, so no
    // onDestroy from this loop runs before that. Behaviours that never woke get no onDestroy.
    for (auto& b : behaviours) {
        if (b && b->awoken_) {
            b->awoken_ = false;  // onDestroy runs once even if a parent is destroyed meanwhile
            b->onDestroy();
        }
    }
    if (!self) return;
    // Taken out of the owner's list first, so the list no longer holds the object while its
    // children and components are being destroyed.
    auto holder = detachFromOwner();
    holder.reset();
}

GameObject* GameObject::find(std::string_view name) {
    GameObject* found = nullptr;
    visitAll(
        [&](GameObject& o) {
            if (o.name_ == name) found = &o;
            return found == nullptr;
        },
        false);
    return found;
}

bool GameObject::visit(const std::function<bool(GameObject&)>& fn, bool includeInactive) {
    // True means carry on: an inactive object hides its subtree but does not stop the visit of its
    // siblings.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(*this)) return false;
    // Indexed, with the size read anew each time, because `fn` may add children and make the
    // vector reallocate.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->visit(fn, includeInactive)) return false;
    }
    return true;
}

void GameObject::visitAll(const std::function<bool(GameObject&)>& fn, bool includeInactive) {
    Runtime& runtime = Runtime::current();
    SceneManager& scenes = runtime.scenes();
    auto visitScene = [&](Scene& scene) {
        for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
            if (!scene.roots_[i]->visit(fn, includeInactive)) return false;
        }
        return true;
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        if (!visitScene(scenes.sceneAt(i))) return;
    }
    // The kept scene comes last, so find prefers a match in a loaded scene.
    visitScene(scenes.keptScene());
}

GameObject& GameObject::copyTree(const GameObject& original, GameObject* parent, Scene& scene,
                                 ReferenceMap& map, std::vector<Component*>& copies) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*original.runtime_, scene, original.name_));
    GameObject& copy = *object;
    copy.activeSelf_ = original.activeSelf_;
    copy.attachTo(parent, scene, std::move(object));
    // Set before the components are attached, because attachComponent refreshes each behaviour's
    // life against this object's state.
    copy.activeInHierarchy_ = copy.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    copy.transform_.copyLocalFrom(original.transform_);
    map.add(&original, &copy);
    for (auto& c : original.components_) {
        if (!c->cloner_) {
            const Component& uncopyable = *c;
            logging::error("Cannot copy a component of type " + std::string(typeid(uncopyable).name()) + " on '" +
                           original.name_ + "': it is not copyable");
            continue;
        }
        auto made = c->cloner_(*c);
        Component* raw = made.get();
        copy.attachComponent(std::move(made), c->cloner_);
        // Objects and components are both recorded, original to copy, so remapReferences can
        // redirect either kind of reference.
        map.add(c.get(), raw);
        copies.push_back(raw);
    }
    std::vector<const GameObject*> children;
    for (auto& child : original.children_) children.push_back(child.get());
    for (const GameObject* child : children) copyTree(*child, &copy, scene, map, copies);
    return copy;
}

GameObject& GameObject::instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    Runtime& runtime = *original.runtime_;
    Scene& scene = parent ? *parent->scene_ : runtime.scenes().targetScene();
    // Declared first and so destroyed last: waking stays deferred until references are remapped
    // and the transform is placed.
    DeferredWake defer(runtime);
    ReferenceMap map;
    std::vector<Component*> copies;
    GameObject& copy = copyTree(original, parent, scene, map, copies);
    // Runs only when the whole tree is copied, since a component may refer to an object that is
    // copied after it.
    for (Component* c : copies) c->remapReferences(map);
    if (worldPositionStays) {
        copy.transform_.setLocalScale(parent ? original.transform().lossyScale().dividedBy(parent->transform().lossyScale())
                                             : original.transform().lossyScale());
        copy.transform_.setPosition(original.transform().position());
    }
    return copy;
}

}  // namespace engine

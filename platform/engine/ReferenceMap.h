#pragma once
// Maps every object and component of a copied template to its copy, so a copied component
// can point its links at the copy's own children instead of the template's.

#include <unordered_map>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class ReferenceMap {
public:
    void add(const Object* original, Object* copy) { map_[original] = copy; }

    // The copy of `original` when it was part of the template, else `original` itself.
    template <class T>
    T* operator()(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original);
        if (it == map_.end()) return original;
        return dynamic_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        return Ref<T>((*this)(original.get()));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine

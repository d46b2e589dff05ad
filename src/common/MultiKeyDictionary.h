#pragma once
// A dictionary from T1 to dictionaries from T2 to T3.

#include <map>

namespace com::tarnwickgames::common {

template <class T1, class T2, class T3>
class MultiKeyDictionary {
public:
    // The inner dictionary of `key1`, made empty on first use.
    std::map<T2, T3>& operator[](const T1& key1) { return map_[key1]; }
    // True when `key1` has an inner dictionary holding `key2`.
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = map_.find(key1);
        return it != map_.end() && it->second.contains(key2);
    }
    std::size_t size() const { return map_.size(); }

private:
    std::map<T1, std::map<T2, T3>> map_;
};

}  // namespace com::tarnwickgames::common

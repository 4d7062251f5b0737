#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace lmg_util {

/// A bounded cache that forgets in the order of insertion; a hit changes nothing.
/// A cache keyed by std::string is looked up by std::string_view.
template <class Key, class Value>
class fifo_cache {
public:
    using key_view = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    static constexpr int default_capacity = 50;

    explicit fifo_cache(int initial_capacity = default_capacity) : capacity(initial_capacity) {}

    bool contains(key_view key) const { return entries_.find(key) != entries_.end(); }

    /// The cached value, or else `load(key)`, which is then kept. A loader that throws changes nothing.
    /// The reference lasts until the cache is next changed.
    template <class Loader>
    const Value& get(key_view key, const Loader& load) {
        if (const auto found = entries_.find(key); found != entries_.end()) {
            return found->second;
        }
        return insert(Key(key), load(key));
    }

    const Value& insert(Key key, Value value) {
        if (!order_.empty() && std::ssize(order_) >= capacity) {
            entries_.erase(order_.front());
            order_.pop_front();
        }
        order_.push_back(key);
        return entries_.insert_or_assign(std::move(key), std::move(value)).first->second;
    }

    /// Forgets the value. Its key keeps a place in the queue until its turn comes.
    void erase(const Key& key) { entries_.erase(key); }

    void clear() noexcept {
        entries_.clear();
        order_.clear();
    }

    /// May be changed at any time; lowering it stops growth but evicts nothing.
    int capacity;

private:
    struct hash : std::hash<key_view> {
        using is_transparent = void;
    };

    std::unordered_map<Key, Value, hash, std::equal_to<>> entries_;
    std::deque<Key> order_;
};

}  // namespace lmg_util

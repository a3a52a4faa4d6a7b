#pragma once
// A read-only walk over map nodes as INode, without copying or allocating: a view over an array
// of pointers to INode or to any class that implements it (the map's own node arrays), optionally
// filtered by owner. The filter is applied while the range is walked, so a walk sees each node's
// owner at the moment it reaches the node. The viewed array must outlive the range and its
// iterators; the range itself may be a temporary, since iterators carry their own copy of it.
#include "Core/RaceType.h"

#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>

namespace Gameplay::Map {

class INode;

class NodeRange {
public:
    class Iterator;

    NodeRange() = default;
    template <std::derived_from<INode> T>
    NodeRange(T* const* nodes, std::size_t count) : _data(nodes), _size(count), _at(&AtOf<T>) {}
    // Any contiguous array of node pointers: a vector, a span, a plain array.
    template <std::ranges::contiguous_range R>
    requires std::derived_from<std::remove_pointer_t<std::ranges::range_value_t<R>>, INode> NodeRange(const R& nodes)
        : NodeRange(std::ranges::data(nodes), std::ranges::size(nodes)) {}

    // The same nodes, keeping only those owned by `race` when walked.
    NodeRange OwnedBy(Core::RaceType race) const {
        NodeRange filtered = *this;
        filtered._owner = race;
        return filtered;
    }

    Iterator begin() const;
    Iterator end() const;
    bool empty() const;

private:
    template <typename T>
    static INode& AtOf(const void* data, std::size_t position) {
        return *static_cast<T* const*>(data)[position];
    }
    INode& At(std::size_t position) const { return _at(_data, position); }
    // The first position from `position` on whose node passes the filter, or the size.
    std::size_t NextMatch(std::size_t position) const;

    const void* _data = nullptr;
    std::size_t _size = 0;
    INode& (*_at)(const void*, std::size_t) = nullptr;
    std::optional<Core::RaceType> _owner;
};

class NodeRange::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = INode;
    using difference_type = std::ptrdiff_t;
    using pointer = INode*;
    using reference = INode&;

    Iterator() = default;
    INode& operator*() const { return _range.At(_position); }
    INode* operator->() const { return &_range.At(_position); }
    Iterator& operator++() {
        _position = _range.NextMatch(_position + 1);
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Iterator& other) const { return _position == other._position; }

private:
    friend class NodeRange;
    Iterator(const NodeRange& range, std::size_t position) : _range(range), _position(position) {}
    NodeRange _range;
    std::size_t _position = 0;
};

inline NodeRange::Iterator NodeRange::begin() const { return Iterator(*this, NextMatch(0)); }
inline NodeRange::Iterator NodeRange::end() const { return Iterator(*this, _size); }
inline bool NodeRange::empty() const { return NextMatch(0) == _size; }

}  // namespace Gameplay::Map

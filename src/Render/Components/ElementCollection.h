#pragma once
// Stage objects by element id. Each running scene keeps two (its elements and
// the objects handed over from the previous scene) and each component or group
// one for its children. The collection owns what it holds (shared, since the
// engine's audio list and pending callbacks may hold an object a little longer);
// destroying the objects is up to the owner of the collection.
//
// An object is held under the id it reports when it is added. A second object
// with an id already held, or one without an id, is refused: AddElement returns
// false and the caller keeps it (and must destroy it) itself.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Core/Text.h"

namespace Render::Components {

namespace GameObjects {
class LumGameObject;
}

using GameObjectPtr = std::shared_ptr<GameObjects::LumGameObject>;

class IElementCollection {
public:
    virtual ~IElementCollection() = default;
    /// Adds `object` under its id; false (nothing changes) when the id is missing or already held.
    virtual bool AddElement(const GameObjectPtr& object) = 0;
    /// Removes the entry under `object`'s id when that entry is this object.
    virtual void RemoveElement(const GameObjects::LumGameObject& object) = 0;
    /// The object held under `cid`, or none.
    virtual GameObjectPtr GetElement(std::string_view cid) const = 0;
    /// As GetElement, and else the child `cid` of a group held here (one level deep: not
    /// inside a group of a group, nor inside a component).
    virtual GameObjectPtr GetElementIncludeGroup(std::string_view cid) const = 0;
    virtual bool TryGetElement(std::string_view cid, GameObjectPtr& object) const = 0;
    /// The held objects in the order they were added.
    virtual std::vector<GameObjectPtr> Objects() const = 0;
    virtual size_t Count() const = 0;
};

class ElementCollection final : public IElementCollection {
public:
    bool AddElement(const GameObjectPtr& object) override;
    void RemoveElement(const GameObjects::LumGameObject& object) override;
    GameObjectPtr GetElement(std::string_view cid) const override;
    GameObjectPtr GetElementIncludeGroup(std::string_view cid) const override;
    bool TryGetElement(std::string_view cid, GameObjectPtr& object) const override;
    std::vector<GameObjectPtr> Objects() const override { return entries_; }
    size_t Count() const override { return entries_.size(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<GameObjectPtr> entries_;  // adding order
    std::unordered_map<std::string, GameObjectPtr> byId_;
};

}  // namespace Render::Components

/*
 * Keeps the same objects in two containers: a map that finds them by id and a vector that
 * remembers adding order. Both must change together, so AddElement and RemoveElement settle the
 * map first and touch the vector only once that has succeeded.
 */
#include "Render/Components/ElementCollection.h"

#include <algorithm>

#include "Render/Components/LumGameObject.h"

namespace Render::Components {

bool ElementCollection::AddElement(const GameObjectPtr& object) {
    if (!object) return false;
    const Core::Text id = object->GetId();
    if (id.IsNull()) return false;
    if (!byId_.emplace(id.Str(), object).second) return false;
    entries_.push_back(object);
    return true;
}

void ElementCollection::RemoveElement(const GameObjects::LumGameObject& object) {
    const Core::Text id = object.GetId();
    auto found = byId_.find(id.Str());
    // Compared by identity: an object that was refused as a duplicate must not take out the one
    // that holds its id.
    if (id.IsNull() || found == byId_.end() || found->second.get() != &object) return;
    byId_.erase(found);
    std::erase_if(entries_, [&](const GameObjectPtr& held) { return held.get() == &object; });
}

GameObjectPtr ElementCollection::GetElement(std::string_view cid) const {
    auto found = byId_.find(std::string(cid));
    return found == byId_.end() ? nullptr : found->second;
}

bool ElementCollection::TryGetElement(std::string_view cid, GameObjectPtr& object) const {
    object = GetElement(cid);
    return object != nullptr;
}

GameObjectPtr ElementCollection::GetElementIncludeGroup(std::string_view cid) const {
    for (const auto& entry : entries_) {
        if (entry->GetId() == cid) return entry;
        if (entry->GetLumType() != "group") continue;
        // A group without a child collection is passed over.
        if (const auto* children = entry->GetChildren()) {
            if (auto found = children->GetElement(cid)) return found;
        }
    }
    return nullptr;
}

}  // namespace Render::Components

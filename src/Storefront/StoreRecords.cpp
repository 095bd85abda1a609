/*
 * Writes out a store's texts for debugging; `data` is left out, so the line tells nothing of cover
 * or screenshots.
 */
#include "Storefront/StoreRecords.h"

std::string StoreInfo::ToString() const {
    std::string labelText;
    for (const auto& label : Render::Structs::Items(labels)) {
        // Puts the comma between labels only: "a" and "b" give "a, b".
        if (!labelText.empty()) labelText += ", ";
        labelText += label.Str();
    }
    return "StoreInfo: ID=" + std::to_string(id) + ", UUID=" + uuid.Str() + ", StoreID=" + std::to_string(store_id) +
           ", Language=" + language.Str() + ", Name=" + name.Str() + ", Brief=" + brief.Str() +
           ", Introduction=" + introduction.Str() + ", Labels=[" + labelText + "], CreatedAt=" + created_at.Str() +
           ", UpdatedAt=" + updated_at.Str();
}

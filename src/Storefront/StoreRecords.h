#pragma once
// The catalogue records of a store entry as the server sends them: its texts in
// one language, its price in one country, and its author. Read with
// Render::Structs::FromJson from the values of a reply; keys are the field names.
#include <string>

#include "Render/Structs/Binding.h"

/// The free-form "data" of a store's texts: cover, screenshots and the like.
struct StoreInfoData {
    Render::Structs::Text name;
    Render::Structs::Text brief;
    Render::Structs::Text cover;
    Render::Structs::List<Render::Structs::Text> labels;
    Render::Structs::Text language;
    Render::Structs::List<Render::Structs::Text> screenshots;
    Render::Structs::Text introduction;
    Render::Structs::Text uuid;

    static void Defaults(StoreInfoData& data) { data.cover = ""; }
    template <class V>
    static void Fields(V&& field) {
        field("name", &StoreInfoData::name);
        field("brief", &StoreInfoData::brief);
        field("cover", &StoreInfoData::cover);
        field("labels", &StoreInfoData::labels);
        field("language", &StoreInfoData::language);
        field("screenshots", &StoreInfoData::screenshots);
        field("introduction", &StoreInfoData::introduction);
        field("uuid", &StoreInfoData::uuid);
    }
};

/// A store's texts in one language ("store_info" holds one per language).
struct StoreInfo {
    int id = 0;
    Render::Structs::Text uuid;
    int store_id = 0;
    Render::Structs::Text language;
    Render::Structs::Text name;
    Render::Structs::Text brief;
    Render::Structs::Text introduction;
    Render::Structs::List<Render::Structs::Text> labels;
    /// Not present when the entry has no "data".
    Render::Structs::Box<StoreInfoData> data;
    Render::Structs::Text created_at;
    Render::Structs::Text updated_at;

    template <class V>
    static void Fields(V&& field) {
        field("id", &StoreInfo::id);
        field("uuid", &StoreInfo::uuid);
        field("store_id", &StoreInfo::store_id);
        field("language", &StoreInfo::language);
        field("name", &StoreInfo::name);
        field("brief", &StoreInfo::brief);
        field("introduction", &StoreInfo::introduction);
        field("labels", &StoreInfo::labels);
        field("data", &StoreInfo::data);
        field("created_at", &StoreInfo::created_at);
        field("updated_at", &StoreInfo::updated_at);
    }

    /// The record as one line, for debug output.
    std::string ToString() const;
};

/// A store's price in one country, in the storefront's credit unit.
struct StorePrice {
    int id = 0;
    Render::Structs::Text uuid;
    int store_id = 0;
    Render::Structs::Text country;
    int quillocoin = 0;
    Render::Structs::Text created_at;
    Render::Structs::Text updated_at;

    template <class V>
    static void Fields(V&& field) {
        field("id", &StorePrice::id);
        field("uuid", &StorePrice::uuid);
        field("store_id", &StorePrice::store_id);
        field("country", &StorePrice::country);
        field("quillocoin", &StorePrice::quillocoin);
        field("created_at", &StorePrice::created_at);
        field("updated_at", &StorePrice::updated_at);
    }
};

/// Social links of a profile; none are read yet.
struct Social {
    template <class V>
    static void Fields(V&&) {}
};

/// A shown profile value: the avatar address (Head) or the nickname (Nickname).
struct ProfileEntry {
    Render::Structs::Text show;
    Render::Structs::Text type;
    Render::Structs::Text value;

    static void Defaults(ProfileEntry& entry) { entry.show = entry.type = entry.value = ""; }
    template <class V>
    static void Fields(V&& field) {
        field("show", &ProfileEntry::show);
        field("type", &ProfileEntry::type);
        field("value", &ProfileEntry::value);
    }
};

struct Profile {
    ProfileEntry head;
    ProfileEntry nickname;

    static void Defaults(Profile& profile) {
        ProfileEntry::Defaults(profile.head);
        ProfileEntry::Defaults(profile.nickname);
    }
    template <class V>
    static void Fields(V&& field) {
        field("head", &Profile::head);
        field("nickname", &Profile::nickname);
    }
};

struct Metadata {
    Render::Structs::Text name;
    Render::Structs::Text show;
    Render::Structs::Text type;
    Render::Structs::Text value;

    template <class V>
    static void Fields(V&& field) {
        field("name", &Metadata::name);
        field("show", &Metadata::show);
        field("type", &Metadata::type);
        field("value", &Metadata::value);
    }
};

/// The author (or seller) of a store entry.
struct Author {
    Render::Structs::Text uuid;
    Social social;
    Profile profile;
    Render::Structs::List<Metadata> metadata;

    static void Defaults(Author& author) {
        author.uuid = "";
        Profile::Defaults(author.profile);
    }
    template <class V>
    static void Fields(V&& field) {
        field("uuid", &Author::uuid);
        field("social", &Author::social);
        field("profile", &Author::profile);
        field("metadata", &Author::metadata);
    }
};

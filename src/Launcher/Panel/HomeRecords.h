#pragma once
// The home page configuration as the storefront publishes it (a classify value): its
// sections, their entries and conditions, and the article record that the news
// screens share. Read with Render::Structs::FromJson; JSON keys are the field names.
// A value of the wrong kind fails the read with Render::Structs::DocumentError.
#include <string>
#include <vector>

#include "Render/Structs/Binding.h"

namespace Launcher::Panel {

using Render::Structs::JsonValue;
using Render::Structs::List;
using Render::Structs::Text;

/// A per-language value, such as a cover path in one language.
struct LanguageValue {
    Text key;
    Text lang;
    Text value;

    template <class V>
    static void Fields(V&& field) {
        field("key", &LanguageValue::key);
        field("lang", &LanguageValue::lang);
        field("value", &LanguageValue::value);
    }
};

/// One entry of a section or a tab: a fixed store ("type" holds "default") or a
/// condition entry, whose "condition" the sections read from the raw section JSON.
struct UI_GameData {
    List<LanguageValue> t;
    int id = 0;
    Text src;
    Text _cid;
    Text path;
    Text type;
    Text uuid;

    static void Defaults(UI_GameData& data) { data.src = data._cid = data.path = data.type = data.uuid = ""; }
    template <class V>
    static void Fields(V&& field) {
        field("t", &UI_GameData::t);
        field("id", &UI_GameData::id);
        field("src", &UI_GameData::src);
        field("_cid", &UI_GameData::_cid);
        field("path", &UI_GameData::path);
        field("type", &UI_GameData::type);
        field("uuid", &UI_GameData::uuid);
    }

    /// The cover path in the launcher's current language: the value of the first entry of
    /// `t` whose `lang` is that language exactly, else `src`.
    std::string GetCDNPath() const;
};

/// One clause of a condition whose operand is a number.
struct ConditionDetail_INT {
    Text op;
    Text field;
    int operand = 0;
    Text logicalOp;

    template <class V>
    static void Fields(V&& f) {
        f("op", &ConditionDetail_INT::op);
        f("field", &ConditionDetail_INT::field);
        f("operand", &ConditionDetail_INT::operand);
        f("logicalOp", &ConditionDetail_INT::logicalOp);
    }
};

/// One clause of a condition whose operand is a list of texts.
struct ConditionDetail_stringArr {
    Text op;
    Text field;
    List<Text> operand;
    Text logicalOp;

    template <class V>
    static void Fields(V&& f) {
        f("op", &ConditionDetail_stringArr::op);
        f("field", &ConditionDetail_stringArr::field);
        f("operand", &ConditionDetail_stringArr::operand);
        f("logicalOp", &ConditionDetail_stringArr::logicalOp);
    }
};

template <class Detail>
struct ConditionOf {
    List<Detail> list;
    Text logicalOp;

    template <class V>
    static void Fields(V&& f) {
        f("list", &ConditionOf::list);
        f("logicalOp", &ConditionOf::logicalOp);
    }
};
using Condition_INT = ConditionOf<ConditionDetail_INT>;
using Condition_stringArr = ConditionOf<ConditionDetail_stringArr>;

/// The typed reading of a condition object, for the log: number clauses, else text-list
/// clauses, else neither. The server gets the raw object either way.
enum class ConditionForm { Int, StringArr, Neither };
ConditionForm ClassifyCondition(const Core::Json& condition);

/// A section as every kind is read first.
struct GameDataRoot {
    Text key;
    Text id;
    int sortOrder = 0;
    Text resourceType;
    List<UI_GameData> list;

    static void Defaults(GameDataRoot& root) { root.list = Render::Structs::MakeList<UI_GameData>(); }
    template <class V>
    static void Fields(V&& field) {
        field("key", &GameDataRoot::key);
        field("id", &GameDataRoot::id);
        field("sortOrder", &GameDataRoot::sortOrder);
        field("resourceType", &GameDataRoot::resourceType);
        field("list", &GameDataRoot::list);
    }
};

/// A tab of a classify section: its entries and its name, which is also its identity.
struct ClassifyBtnData {
    List<UI_GameData> list;
    Text name;

    static void Defaults(ClassifyBtnData& tab) {
        tab.list = Render::Structs::MakeList<UI_GameData>();
        tab.name = "";
    }
    template <class V>
    static void Fields(V&& field) {
        field("list", &ClassifyBtnData::list);
        field("name", &ClassifyBtnData::name);
    }
};

struct GameDataRoot_Classify {
    Text key;
    Text id;
    int sortOrder = 0;
    Text resourceType;
    Text name;
    List<ClassifyBtnData> list;

    static void Defaults(GameDataRoot_Classify& root) {
        root.name = "";
        root.list = Render::Structs::MakeList<ClassifyBtnData>();
    }
    template <class V>
    static void Fields(V&& field) {
        field("key", &GameDataRoot_Classify::key);
        field("id", &GameDataRoot_Classify::id);
        field("sortOrder", &GameDataRoot_Classify::sortOrder);
        field("resourceType", &GameDataRoot_Classify::resourceType);
        field("name", &GameDataRoot_Classify::name);
        field("list", &GameDataRoot_Classify::list);
    }
};

/// An article: an entry of a log category in the configuration, and an element of the
/// article queries' lists. Dates are kept as the server wrote them.
struct ArticleContentData {
    Text uuid;
    Text category;
    Text headline;
    Text text;
    int state = 0;
    int broadcast_state = 0;
    Text broadcast_path;
    Text published_at;
    Text created_at;
    Text updated_at;

    static void Defaults(ArticleContentData& a) { a.uuid = a.category = a.headline = a.text = a.broadcast_path = ""; }
    template <class V>
    static void Fields(V&& field) {
        field("uuid", &ArticleContentData::uuid);
        field("category", &ArticleContentData::category);
        field("headline", &ArticleContentData::headline);
        field("text", &ArticleContentData::text);
        field("state", &ArticleContentData::state);
        field("broadcast_state", &ArticleContentData::broadcast_state);
        field("broadcast_path", &ArticleContentData::broadcast_path);
        field("published_at", &ArticleContentData::published_at);
        field("created_at", &ArticleContentData::created_at);
        field("updated_at", &ArticleContentData::updated_at);
    }
};

/// A category of a log section: its name (label and identity) and the articles it names.
struct LogCategoryData {
    Text name;
    List<ArticleContentData> list;

    static void Defaults(LogCategoryData& c) {
        c.name = "";
        c.list = Render::Structs::MakeList<ArticleContentData>();
    }
    template <class V>
    static void Fields(V&& field) {
        field("name", &LogCategoryData::name);
        field("list", &LogCategoryData::list);
    }
};

struct GameDataRoot_Log {
    Text key;
    Text id;
    int sortOrder = 0;
    Text name;
    List<LogCategoryData> list;

    static void Defaults(GameDataRoot_Log& root) {
        root.key = root.id = root.name = "";
        root.list = Render::Structs::MakeList<LogCategoryData>();
    }
    template <class V>
    static void Fields(V&& field) {
        field("key", &GameDataRoot_Log::key);
        field("id", &GameDataRoot_Log::id);
        field("sortOrder", &GameDataRoot_Log::sortOrder);
        field("name", &GameDataRoot_Log::name);
        field("list", &GameDataRoot_Log::list);
    }
};

/// A date and time of the server ("2026-03-01T08:00:00Z") in the local time zone, or as
/// received, in the short date and time form of the system's locale; the text itself when
/// it is no date.
std::string DateTimeText(const std::string& iso, bool toLocalTime);

}  // namespace Launcher::Panel

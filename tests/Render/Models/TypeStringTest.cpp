/*
 * Expands template strings and compares the result with the expected text. One entry point takes a
 * string and a parameter map, and the first character picks plain text, placeholder text, a
 * function call or a formula. Placeholders look in the database first and then in the parameters,
 * so tests seed tables or play a small document before they expand anything. Errors take two
 * routes: a value without a text form throws, while a formula that fails is logged and comes back
 * as written. The scanning helpers under the expansion are also called directly, because their
 * splitting rules are hard to see from outside.
 */
#include "Render/Models/TypeString.h"

#include "DbFixture.h"
#include "Platform/Formula/Evaluator.h"
#include "Render/Database/SysTables.h"
#include "Render/Models/TypeStringScan.h"
#include "Render/Utils/JsonPath.h"
#include "Support/LogCapture.h"

using Core::Json;
using Render::Models::Db;
using Render::Models::TemplateError;
using Render::Models::TypeString;
namespace Scan = Render::Models::Scan;

namespace {

// The tests count on starting without each other's rows: Formulas expects ${name} to be "Ann",
// which a base row left over with "Bo" would change.
class Templates : public Testing::GameTest {
protected:
    // Leaves the two optional flags of Stringlize at their defaults; tests of the
    // function-argument form call Stringlize directly.
    std::string Expand(std::string_view text, const Json& parameters = Json::object()) {
        return TypeString::Stringlize(text, Params(parameters));
    }
    // Set takes a list of rows, so the single row is wrapped. A name without a dot is looked up in
    // the table "base", and ${a.b} reads column b of table a.
    void PutDb(const std::string& table, const Json& row) {
        Render::Database::DataAccessObject(table).Set(Json::array({row}));
    }
};

TEST_F(Templates, TheFirstCharacterChoosesTheForm) {
    struct Row {
        const char* text;
        const char* expanded;
    };
    // "#" is dropped and the rest is taken literally, so "#$5" keeps its dollar sign. Without a
    // leading "$" a placeholder is left standing, and a slash that starts a path rather than a
    // call changes nothing.
    for (const Row& row : std::initializer_list<Row>{{"#$5", "$5"},
                                                     {"#", ""},
                                                     {"Hello ${name}", "Hello ${name}"},
                                                     {"$Hello", "Hello"},
                                                     {"", ""},
                                                     {"/images/a.png", "/images/a.png"}}) {
        EXPECT_EQ(Expand(row.text, {{"name", "Ann"}}), row.expanded) << row.text;
    }
}

TEST_F(Templates, PlaceholdersReadTheDatabaseBeforeTheParameters) {
    const Json parameters = {{"name", "Ann"}, {"a", {{"b", "from a parameter"}}}};
    EXPECT_EQ(Expand("$Hi ${name}!", parameters), "Hi Ann!");
    // Both placeholders give empty text: the first is found nowhere, and a dotted name is not
    // searched for in the parameters, although a.b exists there.
    EXPECT_EQ(Expand("$${missing}|${a.b}|", parameters), "||");

    PutDb("base", {{"id", 1}, {"name", "Bo"}});
    PutDb("a", {{"id", 1}, {"b", "from the database"}});
    // The parameters still say "Ann"; the database value hides them.
    EXPECT_EQ(Expand("$Hi ${name}!", parameters), "Hi Bo!");
    EXPECT_EQ(Expand("$${a.b}", parameters), "from the database");
}

TEST_F(Templates, TheCallersParametersAreNotChanged) {
    PutDb("base", {{"id", 1}, {"name", "Bo"}});
    const auto parameters = Params({{"name", "Ann"}});
    // The map is handed over by shared pointer, so the "Bo" found in the database must not be
    // written back into it, nor any other key added.
    EXPECT_EQ(TypeString::Stringlize("$${name}", parameters), "Bo");
    EXPECT_EQ((*parameters)["name"], "Ann");
    EXPECT_EQ(parameters->size(), 1u);
}

TEST_F(Templates, ValuesAreWrittenAsText) {
    const Json parameters = {
        {"list", {10, 20}}, {"items", Json::array({{{"name", "sword"}}})},      {"yes", true},           {"half", 2.5},
        {"none", nullptr},  {"mixed", Json::array({"a,b", 1, Json::object()})}, {"wide", "\xE0\xB8\x81"}};
    struct Row {
        const char* text;
        const char* expanded;
    };
    // A bracket path walks into a parameter, counting from zero: list[1] of 10,20 is 20. Booleans
    // are written with a capital and null as nothing. List items are joined by bare commas, so the
    // item "a,b" can't be told from two items here.
    for (const Row& row : std::initializer_list<Row>{
             {"$${list[1]}", "20"},
             {"$${list}", "10,20"},
             {"$${items[0].name}", "sword"},
             {"$${items.0.name}", ""},  // a dotted name is a database name
             {"$${yes} ${half} [${none}]", "True 2.5 []"},
             {"$${mixed}", "a,b,1,{}"},
             {"$${wide}", "\xE0\xB8\x81"},
         }) {
        EXPECT_EQ(Expand(row.text, parameters), row.expanded) << row.text;
    }
}

TEST_F(Templates, ValuesWithoutATextFormFailTheExpansion) {
    PutDb("inventory", {{"id", 1}, {"bag", {1, 2}}});
    const Json parameters = {{"hero", {{"name", "Ann"}}}, {"list", Json::array({Json::object()})}};
    EXPECT_THROW(Expand("$${hero}", parameters), TemplateError);
    // A list in a database column fails, while a list among the parameters is joined with commas.
    EXPECT_THROW(Expand("$${inventory.bag}", parameters), TemplateError);
    // An unclosed bracket is a fault of the path, reported with its own exception type.
    EXPECT_THROW(Expand("$${hero[0}", parameters), Render::Utils::JsonPathError);
    // The last flag asks for the function-argument form. It refuses an object inside a list, which
    // the plain form writes as "{}".
    EXPECT_THROW(TypeString::Stringlize("$${list}", Params(parameters), false, true), TemplateError);
}

TEST_F(Templates, ListsInFunctionArgumentsCarryAFlagAndEscapedCommas) {
    const auto parameters = Params({{"lines", {"a", "b,c"}}});
    // The prefix tells the called function that the text is a list, and the escape keeps the comma
    // inside "b,c" apart from the one between items.
    EXPECT_EQ(TypeString::Stringlize("$${lines}", parameters, false, true), "isArray:a,b|CommaEscape|c");
    // The pick is random, so it is repeated. If the escape were lost, the list would split into a,
    // b and c, and 20 even draws would hardly all land on "a".
    for (int i = 0; i < 20; ++i) {
        const std::string line = TypeString::Stringlize("/getRandomStringFromArray(${lines})", parameters);
        EXPECT_TRUE(line == "a" || line == "b,c") << line;
    }
}

TEST_F(Templates, Formulas) {
    const Json parameters = {{"score", 4}, {"x", 2}, {"name", "Ann"}};
    struct Row {
        const char* text;
        const char* result;
    };
    // Values are put in as text before evaluation, so a text value needs quotes in the formula.
    // ROUNDUP goes toward positive and ROUNDDOWN toward negative infinity, hence -1.25 to -1.2 and
    // -1.21 to -1.3. Floating-point noise is forgiven, as 0.3/0.1 is slightly below 3 in doubles
    // yet rounds down to 3, but a real excess of 0.0000000001 still counts. MOD keeps the sign of
    // the dividend. RANDBETWEEN accepts a lower bound one above the upper and returns it.
    for (const Row& row : std::initializer_list<Row>{
             {"=${score}*2", "8"},
             {"=1/3", "0.333333333333333"},
             {"=1>0", "True"},
             {"=0.5+1", "1.5"},
             {"=\"${name}\"", "Ann"},
             {"=\"a\"&\"b\"&\"c\"", "abc"},
             {"=ROUNDUP(2.341,2)", "2.35"},
             {"=ROUNDUP(-1.25,1)", "-1.2"},
             {"=ROUNDUP(1.1,1)", "1.1"},
             {"=ROUNDDOWN(1.29,1)", "1.2"},
             {"=ROUNDDOWN(-1.21,1)", "-1.3"},
             {"=ROUNDDOWN(0.99999999999,0)", "0"},
             {"=ROUNDUP(2.0000000001,0)", "3"},
             {"=ROUNDUP(12345.00001,0)", "12346"},
             {"=ROUNDDOWN(0.3/0.1,0)", "3"},
             {"=MOD(7,3)", "1"},
             {"=MOD(-7,3)", "-1"},
             {"=MOD(1,0)", "NaN"},
             {"=RANDBETWEEN(1,1)", "1"},
             {"=RANDBETWEEN(3,2)", "3"},
         }) {
        EXPECT_EQ(Expand(row.text, parameters), row.result) << row.text;
    }
}

TEST_F(Templates, AFailingFormulaIsLoggedAndGivesItsTextAsWritten) {
    const Json parameters = {{"x", 2}, {"name", "Ann"}};
    struct Row {
        const char* text;
        const char* result;
    };
    // The result is the text after "=" with its placeholders unexpanded: "${x}+", not "2+". The
    // unquoted Ann fails as a bare name, and bounds of 5 and 2 are too far reversed, unlike 3 and
    // 2.
    for (const Row& row : std::initializer_list<Row>{
             {"=1+", "1+"},
             {"=${x}+", "${x}+"},
             {"=${name}", "${name}"},
             {"=RANDBETWEEN(5,2)", "RANDBETWEEN(5,2)"},
             {"=MOD(1)", "MOD(1)"},
             {"=LEN(REPT(\"ab\",100000))", "LEN(REPT(\"ab\",100000))"},
         }) {
        // A new capture for each row, so the count of one error belongs to that row alone.
        Testing::LogCapture log;
        EXPECT_EQ(Expand(row.text, parameters), row.result) << row.text;
        EXPECT_EQ(log.Errors(), 1u) << row.text;
    }
    // Nesting this deep has to end as an ordinary failure that returns the text; an evaluated
    // formula would give "1".
    const std::string deep = "=" + std::string(5000, '(') + "1" + std::string(5000, ')');
    EXPECT_EQ(Expand(deep), deep.substr(1));
}

TEST_F(Templates, AnAmpersandLineBecomesOneConcatenation) {
    // The split falls at the last ampersand with text on both sides, and the others stay inside an
    // argument for the evaluator to join.
    EXPECT_EQ(Scan::RewriteConcatenation("a&b&c"), "CONCATENATE(a&b,c)");
    // Lines are rewritten one by one; a line without an ampersand passes through.
    EXPECT_EQ(Scan::RewriteConcatenation("a&b\nc&d\ne"), "CONCATENATE(a,b)\nCONCATENATE(c,d)\ne");
    EXPECT_EQ(Scan::RewriteConcatenation("&a"), "&a");
    EXPECT_EQ(Scan::RewriteConcatenation("a&"), "a&");
    // The final ampersand has nothing after it, so the split moves back to the one before.
    EXPECT_EQ(Scan::RewriteConcatenation("a&b&"), "CONCATENATE(a,b&)");
}

TEST_F(Templates, NamesAreFoundBeforeEveryClosingBrace) {
    std::vector<std::string> names;
    // A name is read backwards from the brace and needs no "${" in front. It has to begin with a
    // letter, so "1b" gives b and "_c[0]" gives c[0]. The Thai word gives no name, although its
    // letters count as word characters below.
    Scan::ForEachClosedName("$${a.b} x} 1b} _c[0]} ${ไทย} -}",
                            [&](std::string_view name) { names.emplace_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"a.b", "x", "b", "c[0]"}));
    EXPECT_TRUE(Scan::IsWordChar(U'ท'));
    EXPECT_TRUE(Scan::IsWordChar(U'\u0301'));  // a combining mark
    EXPECT_TRUE(Scan::IsWordChar(U'字'));
    EXPECT_FALSE(Scan::IsWordChar(U'!'));
    // U+3000 is the ideographic space, a separator like the ASCII one.
    EXPECT_FALSE(Scan::IsWordChar(U'\u3000'));
}

TEST_F(Templates, Languages) {
    Play(R"({"app": {"uuid": "g", "default_lang": "ja", "meta": {"languages": ["zh", "en", "ja", " "],
        "langConfigList": [{"code": "en", "short": "English"}, {"code": "en", "short": "EN"}, {"code": "zh"}]}}})");
    struct Row {
        const char* text;
        const char* result;
    };
    // Numbers start at 1 with the default language, giving ja, en, zh; the blank entry is not
    // counted, so 4 is out of range. A display name falls back to the code when there is no entry
    // (ja), takes the later of two entries (en), and is empty when the entry has no short name
    // (zh). A known name in another letter case gives nothing, while an unknown function or an
    // unclosed call keeps its text.
    for (const Row& row : std::initializer_list<Row>{
             {"/languageGetCode(1)", "ja"},
             {"/languageGetCode(2)", "en"},
             {"/languageGetCode(3)", "zh"},
             {"/languageGetCode(4)", ""},
             {"/languageGetCode(0)", ""},
             {"/LanguageGetCode(1)", ""},
             {"/languageGetDisplayName(1)", "ja"},
             {"/languageGetDisplayName(2)", "EN"},
             {"/languageGetDisplayName(3)", ""},
             {"/languageButtonVisible(3)", "True"},
             {"/languageButtonVisible(4)", "False"},
             {"/unknownFunc(1)", "/unknownFunc(1)"},
             {"/languageGetCode(1", "/languageGetCode(1"},
             {"/languageGetCode(1) and more)", "ja"},
         }) {
        EXPECT_EQ(Expand(row.text), row.result) << row.text;
    }
}

TEST_F(Templates, StoryLogText) {
    Render::Database::Sys::GameLog log;
    log.InsertOne({{"title", "One"}, {"content", "first"}});
    log.InsertOne({{"content", "second"}});
    log.InsertOne({{"title", "Three"}});
    // The count takes records, not lines: two records give three lines, because a missing title or
    // content adds no blank one. With desc the count starts at the newest.
    EXPECT_EQ(Expand("/gameLogText(2,asc)"), "One\nfirst\nsecond\n");
    EXPECT_EQ(Expand("/gameLogText(2,\"asc\")"), "One\nfirst\nsecond\n");
    EXPECT_EQ(Expand("/gameLogText(1,desc)"), "Three\n");
    EXPECT_EQ(Expand("/gameLogText(,asc)"), "");
}

TEST_F(Templates, PagedDatabaseValuesAndTheGallery) {
    Render::Database::Sys::Save().Set(
        Json::parse(R"([{"key": "4", "snapshot": "four.png", "updated_at": "2026-12-29T23:18:51.46Z"}])"));
    // The arguments after the field are page, page size and position, so the key is (2 - 1) * 3 +
    // 1 = 4. Page 1 leads to key 1, which has no row and gives empty text.
    EXPECT_EQ(Expand("/getDbValueByPagination(sys.save.snapshot, 2, 3, 1)"), "four.png");
    EXPECT_EQ(Expand("/getDbValueByPagination(sys.save.snapshot, 1, 3, 1)"), "");
    // A slot's time stamp is a date-time, whatever format the template asks for.
    EXPECT_EQ(Expand("/getDbValueByPagination(sys.save.updated_at, 2, 3, 1, YYYY/MM/DD)"), "12/29/2026 23:18:51");
    // The last part of the name is the row's key; the value gets the same date form as through the
    // function.
    EXPECT_EQ(Expand("$${sys.save.updated_at.4}"), "12/29/2026 23:18:51");

    Render::Database::Sys::Cg().Set(Json::parse(R"([{"id": "1", "unlock": true}, {"id": "2", "unlock": false}])"));
    struct Row {
        int index;
        const char* image;
        const char* lock;
    };
    // The lock text is not simply the opposite of the picture: position 3 has no record, so
    // neither is shown.
    for (const Row& row :
         std::initializer_list<Row>{{1, "True", "False"}, {2, "False", "True"}, {3, "False", "False"}}) {
        const std::string arguments = "(1,2," + std::to_string(row.index) + ")";
        EXPECT_EQ(Expand("/cgImgVisible" + arguments), row.image) << row.index;
        EXPECT_EQ(Expand("/cgLockTextVisible" + arguments), row.lock) << row.index;
    }
}

}  // namespace

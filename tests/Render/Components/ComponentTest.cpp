// Components and groups on the stage: scaling from the editor canvas, where
// children land, jobs at once and on timers, nesting and teardown.
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "Core/Limits.h"
#include "Render/Components/ComponentServices.h"
#include "Render/Components/EffectStage.h"
#include "Render/Components/LumComponent.h"
#include "Render/Components/LumText.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Db.h"
#include "Render/Models/I18n.h"
#include "Render/Scenes/SceneHelper.h"
#include "Support/LogCapture.h"

namespace Testing {
namespace {

using Render::Components::ComponentServices;
using Render::Components::GameObjects::LumComponent;
using Render::Components::GameObjects::LumText;
using Helper = Render::Scenes::Helpers::LumSceneHelper;
using Platform::Scene::Vec2;

/// A timed kind that only counts its frames.
class Ticker final : public LumGameObject {
public:
    // Hands "animation" to the base class as its kind, not the "ticker" of the element, so that
    // its owner treats it as something to step at every update.
    Ticker(Render::Components::IStageScene& scene, const Element& element)
        : LumGameObject(scene, element, "animation") {
        Construct();
    }
    void Update() override { ++frames; }
    int frames = 0;
};

/// A scene with the engine's element factory, which also makes tickers.
class ComponentScene : public QuietScene {
public:
    // Components and groups on this scene make their children through this call. Only a ticker
    // outside a group is caught here; the rest goes to the engine's own factory. The owner list
    // holds the elements declared together, and a group finds its members in it by their groupId.
    std::shared_ptr<LumGameObject> CreateGameObject(Element& element, std::vector<Element>& owner) override {
        // A member of a group is made by its group.
        if (element.type == "ticker" && Render::Structs::IsBlank(element.groupId)) {
            return std::make_shared<Ticker>(*this, element);
        }
        return Helper::CreateGameObject(*this, element, owner);
    }
};

class Components : public EffectStage {
protected:
    // The base goes first because it makes the window and the canvas that components are placed
    // on. The canvas size and the definition cache are static, so they are set afresh for each
    // test, and the services are installed before a test places anything.
    void SetUp() override {
        EffectStage::SetUp();
        Render::EngineConfig::config.width = 1920;
        Render::EngineConfig::config.height = 1080;
        services_.emplace(Helper::Services());
        Render::EngineComponents::_cacheComp.clear();
    }

    // Components are destroyed while the services and the stage still exist, so the base comes
    // last. Some tests destroy a component themselves and it stays in the list, so Destroy has to
    // bear a second call.
    void TearDown() override {
        for (auto& component : components_) component->Destroy();
        components_.clear();
        services_.reset();
        Render::EngineComponents::_cacheComp.clear();
        EffectStage::TearDown();
    }

    /// Declares a definition with an editor canvas of 800 x 600.
    static void Define(const std::string& id, const Core::Json& elements, const Core::Json& jobs = Core::Json::array(),
                       const Core::Json& props = Core::Json::object()) {
        // Jobs belong under "data", and the editor's canvas size under "meta". Children are laid
        // out on that canvas, whatever size the component gets when it is placed.
        Core::Json definition = {{"id", id},
                                 {"elements", elements},
                                 {"data", {{"jobs", jobs}}},
                                 {"props", props},
                                 {"meta", {{"editorConfig", {{"width", 800}, {"height", 600}}}}}};
        // Stored under its id, so declaring the same id again replaces the definition for
        // components placed later. JobsRunAtOnceOrOnTimers relies on this for each of its rows.
        Render::EngineComponents::_cacheComp[id] =
            Render::Structs::FromJson<Render::Structs::Game::Component>(definition);
    }

    /// Places definition `from` with its top-left corner at web (100, 200).
    std::shared_ptr<LumComponent> Place(const std::string& from, const Core::Json& style = Core::Json::object(),
                                        const Core::Json& extra = Core::Json::object()) {
        // The id follows from the definition's name, so two placements of one definition share it.
        // A key in `extra` replaces the whole value of the same key here; it does not merge into
        // it.
        Core::Json record = {{"_cid", "placed-" + from},
                             {"type", "component"},
                             {"from", from},
                             {"x", "100"},
                             {"y", "200"},
                             {"style", style}};
        record.update(extra);
        Element element = Render::Structs::FromJson<Element>(record);
        // Builds the children and runs the undelayed jobs before it returns, so tests can check
        // them straight away. The list keeps the component alive, which lets a caller drop the
        // returned pointer.
        auto component = std::make_shared<LumComponent>(scene_, element);
        component->GetGameObject().SetParent(canvas_);
        components_.push_back(component);
        return component;
    }

    // Positions are strings, so they may also be percentages of the editor canvas. The size is
    // fixed at 100 x 50.
    static Core::Json Box(const std::string& id, const std::string& left, const std::string& top) {
        return {{"_cid", id},
                {"type", "bg"},
                {"style",
                 {{"left", left}, {"top", top}, {"width", "100"}, {"height", "50"}, {"backgroundColor", "#ff0000"}}}};
    }
    static Core::Json Line(const std::string& id, const std::string& text) {
        return {{"_cid", id}, {"type", "text"}, {"text", text}, {"style", {{"width", "300"}}}};
    }
    // A job that patches the text of one child. Anything in `extra`, such as a delay, lands beside
    // "type" at the top of the job. The default for `extra` is not an object and is therefore
    // skipped.
    static Core::Json SetText(const std::string& id, const std::string& text, const Core::Json& extra = {}) {
        Core::Json job = {{"type", "element"}, {"element", id}, {"payload", {{"text", text}}}};
        if (extra.is_object()) job.update(extra);
        return job;
    }
    static std::string Shown(const LumComponent& component, const std::string& id) {
        auto child = std::dynamic_pointer_cast<LumText>(component.GetChildren()->GetElement(id));
        return child && child->GetText() ? child->GetText()->GetText().toStdString() : "<none>";
    }

    std::optional<ComponentServices::Installation> services_;
    // Hides the quiet scene of the same name in the base class. Components placed here use this
    // one and its factory, while MakeProbe would still use the base's.
    ComponentScene scene_;
    std::vector<std::shared_ptr<LumComponent>> components_;
};

// The style size works as a scale and not as a new size: 400 / 800 and 300 / 600 give 0.5, while
// the rect stays 800 x 600. Without a style size the scale is 1. With no definition there is no
// canvas to scale, so the style size becomes the rect itself.
TEST_F(Components, AStyleWidthScalesTheEditorCanvas) {
    Define("card", Core::Json::array());
    auto scaled = Place("card", {{"width", "400"}, {"height", "300"}});
    EXPECT_TRUE(Near(scaled->GetGameObject().Scale(), {0.5, 0.5}));
    EXPECT_TRUE(Near(scaled->GetGameObject().SizeDelta(), {800, 600}));
    auto plain = Place("card");
    EXPECT_TRUE(Near(plain->GetGameObject().Scale(), {1, 1}));
    auto missing = Place("nowhere", {{"width", "400"}, {"height", "300"}});
    EXPECT_TRUE(Near(missing->GetGameObject().SizeDelta(), {400, 300})) << "no definition: the style size";
    EXPECT_EQ(missing->GetChildren()->Count(), 0u);
}

// An 800 x 600 canvas centred on the 1920 x 1080 stage begins at (1920 - 800) / 2 = 560 and (1080
// - 600) / 2 = 240. A child's left and top are moved by that much, so "0", "0" becomes 560, 240 in
// its record and lands on the component's corner.
TEST_F(Components, ChildrenLandOnTheEditorCanvasOnce) {
    Define("card", Core::Json::array({Box("corner", "0", "0"), Box("middle", "50%", "0")}));
    auto card = Place("card", {{"width", "800"}, {"height", "600"}});
    auto corner = card->GetChildren()->GetElement("corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetConfig().style.left, "560");
    EXPECT_EQ(corner->GetConfig().style.top, "240");
    EXPECT_EQ(corner->parentId, "placed-card");
    const Vec2 topLeft = card->GetGameObject().PivotOnScreen();  // the component's pivot is its top-left corner
    EXPECT_TRUE(Near(corner->GetGameObject().PivotOnScreen(), topLeft, 1e-3));
    auto middle = card->GetChildren()->GetElement("middle");
    ASSERT_NE(middle, nullptr);
    // 400 design units from the left edge: 100 window pixels at this window's quarter scale.
    EXPECT_NEAR(middle->GetGameObject().PivotOnScreen().x - topLeft.x, 100, 1e-3);

    // The shift is stored in the child's own record, so shifting again at each render would take
    // left from 560 to 1120.
    card->Render(nullptr, false, false);
    EXPECT_EQ(corner->GetConfig().style.left, "560") << "a second render does not shift again";
    EXPECT_TRUE(Near(corner->GetGameObject().PivotOnScreen(), topLeft, 1e-3));
    EXPECT_EQ(card->GetChildren()->Count(), 2u);
}

// Two children share an id and one has none, so a lookup by id cannot tell whether each of them
// has been built. Counting the parked views shows it instead: a view that is taken lowers the
// count, and one that is returned raises it.
TEST_F(Components, ChildrenWithoutAUniqueIdAreBuiltOnceAndGoWithTheComponent) {
    Core::Json nameless = Box("", "0", "0");
    // Box always writes the key, so it is removed to get an element with no id at all, not one
    // with an empty id.
    nameless.erase("_cid");
    Define("crowd", Core::Json::array({Box("dup", "0", "0"), Box("dup", "100", "0"), nameless}));
    auto& pool =
        Render::View::ViewObjectManager::Singleton().GetPool<Render::View::ViewObjects::LumBackgroundViewObject>();
    const size_t parked = pool.UsableCount() + 8;  // room, so the pool does not grow while we count
    // Makes eight new views and parks them. The loop's start value is worked out once, before the
    // pool begins to fill.
    for (size_t i = parked - pool.UsableCount(); i > 0; --i) pool.Recycle(pool.Create());
    auto crowd = Place("crowd");
    // Three children take three views. A duplicate that was skipped would leave more parked, and
    // one built twice would leave fewer.
    EXPECT_EQ(pool.UsableCount(), parked - 3);
    crowd->Render(nullptr, false, false);
    EXPECT_EQ(pool.UsableCount(), parked - 3) << "a render builds nothing twice";
    crowd->Destroy();
    EXPECT_EQ(pool.UsableCount(), parked) << "every view went back";
}

// Each row is checked right after placing and, if it has a second value, again 0.25 s later, when
// a job delayed by 200 ms has run.
TEST_F(Components, JobsRunAtOnceOrOnTimers) {
    struct Row {
        const char* name;
        Core::Json jobs;
        std::vector<std::string> shown;  // at once, then every 0.25 s
    };
    // The branch has no condition and its only job does nothing, so any effect on the other jobs
    // comes from the if job itself.
    const Core::Json chooses = {{"type", "if"}, {"ifs", {{{"jobs", {{{"type", "nothing"}}}}}}}};
    for (const Row& row : {
             // The order of the jobs matters. An if job drops delayed jobs that were queued before
             // it, so "later" never shows, but leaves alone those that come after it. A useAsync
             // job has no delay, yet the first check still sees the old text.
             Row{"undelayed changes the child before it shows",
                 Core::Json::array({SetText("line", "changed")}),
                 {"changed"}},
             Row{"delayed patches it later",
                 Core::Json::array({SetText("line", "later", {{"delay", "200"}})}),
                 {"first", "later"}},
             Row{"an if job cancels the delayed job before it",
                 Core::Json::array({SetText("line", "later", {{"delay", "200"}}), chooses}),
                 {"first", "first"}},
             Row{"an if job before it leaves it be",
                 Core::Json::array({chooses, SetText("line", "later", {{"delay", "200"}})}),
                 {"first", "later"}},
             Row{"useAsync runs after the render",
                 Core::Json::array({SetText("line", "async", {{"useAsync", true}})}),
                 {"first", "async"}},
         }) {
        SCOPED_TRACE(row.name);
        Define("dialog", Core::Json::array({Line("line", "first")}), row.jobs);
        auto dialog = Place("dialog");
        for (size_t i = 0; i < row.shown.size(); ++i) {
            EXPECT_EQ(Shown(*dialog, "line"), row.shown[i]) << "check " << i;
            Run(0.25);
        }
        // Ends this row's timers before the next row declares "dialog" again.
        dialog->Destroy();
    }
}

// The repeat value "-1" gives one run after the delay, and "-2" a run every 200 ms without end.
// Sequences stay in the count after they finish, so the number of sequences equals the number of
// runs.
TEST_F(Components, RepeatingJobsRunUntilTheComponentGoes) {
    // Each run of the job gives the child one more effect sequence, which counts the runs.
    const auto nudge = [](const char* repeat) {
        return Core::Json{{"type", "element"},
                          {"element", "line"},
                          {"delay", "200"},
                          {"repeat", repeat},
                          {"payload", {{"effects", {{{"type", "animate"}, {"for", "move"}}}}}}};
    };
    Define("once", Core::Json::array({Line("line", "0")}), Core::Json::array({nudge("-1")}));
    auto once = Place("once");
    Run(0.1);
    EXPECT_EQ(once->animationCount(), 0u);
    Run(0.15);
    EXPECT_EQ(once->animationCount(), 1u);
    Run(1);
    EXPECT_EQ(once->animationCount(), 1u);

    Define("endless", Core::Json::array({Line("line", "0")}), Core::Json::array({nudge("-2")}));
    auto endless = Place("endless");
    // Runs fall at 0.2, 0.4, 0.6, 0.8 and 1.0 s, which makes five, and the render below comes
    // halfway between two runs' worth of frames at 1.05 s.
    Run(1.05);
    EXPECT_EQ(endless->animationCount(), 5u);
    endless->Render(nullptr, false, false);
    Run(0.1);
    EXPECT_EQ(endless->animationCount(), 5u) << "a render starts the runs over";
    // Now at 1.3 s. The timer begun at 1.05 s has fired once, at 1.25 s. Had the old timer
    // survived next to it, that one would have fired at 1.2 s as well and the count would be 7.
    Run(0.15);
    EXPECT_EQ(endless->animationCount(), 6u);
    endless->Destroy();
    // Long enough for five more runs, so a timer that outlived the component would show up in the
    // counts below.
    Run(1);
    EXPECT_EQ(endless->TimerCount(), 0u);
    EXPECT_EQ(endless->animationCount(), 0u);
}

// A prop's default fills the placeholder unless the placed element carries a parameter of the same
// name: "world" at first, then "Ann".
TEST_F(Components, PropsReachTheChildren) {
    Define("greeting", Core::Json::array({Line("line", "Hello ${who}")}), Core::Json::array(),
           {{"who", {{"name", "who"}, {"default", "world"}}}});
    EXPECT_EQ(Shown(*Place("greeting"), "line"), "Hello world");
    EXPECT_EQ(Shown(*Place("greeting", Core::Json::object(), {{"params", {{"who", "Ann"}}}}), "line"), "Hello Ann");
}

// The outer component builds the nested one through the scene's factory, and the nested one builds
// its own text. Destroying the outer must reach both levels.
TEST_F(Components, NestedComponentsUpdateAndGoWithTheirParent) {
    Define("inner", Core::Json::array({Line("line", "inside")}));
    Define("outer", Core::Json::array({{{"_cid", "nested"}, {"type", "component"}, {"from", "inner"}}}));
    auto outer = Place("outer");
    auto nested = std::dynamic_pointer_cast<LumComponent>(outer->GetChildren()->GetElement("nested"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(Shown(*nested, "line"), "inside");
    // Taken before the teardown, because the handle is needed afterwards to see what became of the
    // view. The pointer in `nested` likewise keeps the component readable once its parent has
    // gone.
    auto view = nested->GetChildren()->GetElement("line")->GetGameObject();
    EXPECT_TRUE(view);
    outer->Destroy();
    EXPECT_EQ(nested->CurrentLifecycle(), "destroyed");
    EXPECT_EQ(nested->GetChildren()->GetElement("line")->CurrentLifecycle(), "destroyed");
    EXPECT_NE(view.Name().find("(Recycled)"), std::string::npos) << "the views went back to their pools";
}

// The translation travels with the element, in "t", and is picked when the component renders. The
// change of language alone is not what the test checks: the existing child has to take up the new
// text at the render that follows.
TEST_F(Components, ALanguageChangeTranslatesTheChildren) {
    // The process id keeps test runs that go on at the same time out of each other's database
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("quillo-component-" + std::to_string(::getpid()));
    Render::Database::LocalDb::SetDataFolder(folder);
    Render::Database::LocalDb::Instance().Destroy();
    Render::Database::LocalDb::Init("component-game");
    Core::Json line = Line("line", "Good evening");
    line["t"] = {{{"key", "text"}, {"value", "Bonsoir"}, {"lang", "fr"}}};
    Define("greeting", Core::Json::array({line}));
    auto greeting = Place("greeting");
    EXPECT_EQ(Shown(*greeting, "line"), "Good evening");

    Render::Models::Db::SetLanguage("fr", "fr");
    Render::Models::I18n::SetLocale("fr");
    // Passes true as the second argument, unlike the other renders in these tests, which check
    // that a plain render leaves the children as they are.
    greeting->Render(nullptr, true, false);
    EXPECT_EQ(Shown(*greeting, "line"), "Bonsoir");

    Render::Models::I18n::SetLocale("");
    // The fixture's teardown knows nothing of the database or the folder, so the test removes them
    // itself, and closes the database before deleting the files under it.
    Render::Database::LocalDb::Instance().Destroy();
    std::filesystem::remove_all(folder);
}

// Puts tickers at three places: directly in the outer component, inside a nested component and
// inside a group. The clock stands still here and Update is called by hand, so two calls must give
// exactly two frames everywhere. Fewer means that a level does not pass the call on, more that a
// child is stepped twice.
TEST_F(Components, AnimatedChildrenAdvanceThroughEveryLevel) {
    Define("inner", Core::Json::array({{{"_cid", "clock"}, {"type", "ticker"}}}));
    Define("outer", Core::Json::array({{{"_cid", "nested"}, {"type", "component"}, {"from", "inner"}},
                                       {{"_cid", "own"}, {"type", "ticker"}},
                                       {{"_cid", "pack"}, {"type", "group"}},
                                       {{"_cid", "packed"}, {"type", "ticker"}, {"groupId", "pack"}}}));
    auto outer = Place("outer");
    auto nested = std::dynamic_pointer_cast<LumComponent>(outer->GetChildren()->GetElement("nested"));
    ASSERT_NE(nested, nullptr);
    auto pack = outer->GetChildren()->GetElement("pack");
    ASSERT_TRUE(pack && pack->GetChildren());
    outer->Update();
    outer->Update();
    EXPECT_EQ(std::dynamic_pointer_cast<Ticker>(outer->GetChildren()->GetElement("own"))->frames, 2);
    EXPECT_EQ(std::dynamic_pointer_cast<Ticker>(nested->GetChildren()->GetElement("clock"))->frames, 2);
    EXPECT_EQ(std::dynamic_pointer_cast<Ticker>(pack->GetChildren()->GetElement("packed"))->frames, 2)
        << "a group steps its members as a component does";
}

// The second "mirror" is still made, as a child of the first, but stays empty. The log capture has
// to exist before placing, because the message comes while the component is being built.
TEST_F(Components, AComponentThatContainsItselfIsCutOff) {
    LogCapture log;
    Define("mirror", Core::Json::array({{{"_cid", "again"}, {"type", "component"}, {"from", "mirror"}}}));
    auto mirror = Place("mirror");
    EXPECT_TRUE(log.Contains("mirror contains itself"));
    auto inner = std::dynamic_pointer_cast<LumComponent>(mirror->GetChildren()->GetElement("again"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetChildren()->Count(), 0u);
}

TEST_F(Components, ComponentsNestedPastTheLimitAreCutOffOnce) {
    // Each definition holds only the next one; far deeper than the stack would bear.
    constexpr int kLevels = 2500;
    // Every level has its own id, so the check for a component that contains itself never applies
    // and only the depth limit can stop the nesting.
    for (int i = 0; i < kLevels; ++i) {
        Define(
            "level" + std::to_string(i),
            Core::Json::array({{{"_cid", "inner"}, {"type", "component"}, {"from", "level" + std::to_string(i + 1)}}}));
    }
    LogCapture log;
    auto outer = Place("level0");
    // Just one message for the whole chain: building stops at the limit, so the levels below never
    // get to report anything.
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Contains("deeper than"));
    int depth = 0;
    // Counts the components that have a child. With a limit of 3, the outer one and the next two
    // would each hold a child and the fourth would be empty, giving a depth of 3.
    for (const LumGameObject* at = outer.get(); at && at->GetChildren()->Count() > 0; ++depth) {
        at = at->GetChildren()->GetElement("inner").get();
    }
    EXPECT_EQ(depth, Core::Limits::kComponentDepth);
}

// Members are not children in the data: they stand in the same list as the group and name it in
// groupId. The group picks them out of `owner` when the scene makes it, which is why the list is
// filled first.
TEST_F(Components, AGroupMovesItsMembersTogether) {
    std::vector<Element> owner;
    for (const auto& json : {Box("a", "100", "100"), Box("b", "300", "200")}) {
        Element member = Render::Structs::FromJson<Element>(json);
        member.groupId = "pair";
        owner.push_back(member);
    }
    Element group = Render::Structs::FromJson<Element>(Core::Json{{"_cid", "pair"}, {"type", "group"}});
    auto made = scene_.CreateGameObject(group, owner);
    ASSERT_NE(made, nullptr);
    made->GetGameObject().SetParent(canvas_);
    EXPECT_EQ(made->GetLumType(), "group");
    ASSERT_EQ(made->GetChildren()->Count(), 2u);
    const Vec2 a = made->GetChildren()->GetElement("a")->GetGameObject().PivotOnScreen();
    const Vec2 b = made->GetChildren()->GetElement("b")->GetGameObject().PivotOnScreen();
    // Design (100, 100) and (300, 200) at a quarter scale, y up from the bottom of a 270-pixel window.
    EXPECT_TRUE(Near(a, {25, 270 - 25}, 1e-3));
    EXPECT_TRUE(Near(b, {75, 270 - 50}, 1e-3));
    // Made directly by the scene and not by Place, so the teardown does not know this object and
    // it has to be destroyed here.
    made->Destroy();
}

}  // namespace
}  // namespace Testing

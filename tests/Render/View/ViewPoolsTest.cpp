// The view pools: pre-filled at start, growing by 8, parking and resetting what
// comes back, and a fresh manager once the platform scene that held one is gone.
#include "Platform/Ui/Image.h"
#include "Render/View/ViewObjectManager.h"
#include "Render/View/ViewObjects.h"
#include "Support/LogCapture.h"
#include "ViewStage.h"

namespace Render::View {
namespace {

using namespace ViewObjects;
using Platform::Scene::Object;

// Every test gets its own window and stage, so the counts start from the pre-filled numbers and
// not from what an earlier test borrowed.
class ViewPoolsTest : public Testing::ViewStage {};

// The 25 text views run out at the 26th request; the pool then adds 8 and hands one of them over,
// which leaves 7.
TEST_F(ViewPoolsTest, TheManagerFillsTheCommonPoolsAndGrowsAnEmptyOneByEight) {
    auto& manager = ViewObjectManager::Singleton();
    EXPECT_EQ(manager.GetPool<LumTextViewObject>().UsableCount(), 25u);
    EXPECT_EQ(manager.GetPool<LumImageViewObject>().UsableCount(), 25u);
    EXPECT_EQ(manager.GetPool<LumButtonViewObject>().UsableCount(), 4u);
    EXPECT_EQ(manager.GetPool<LumBackgroundViewObject>().UsableCount(), 1u);
    EXPECT_EQ(manager.GetPool<LumComponentViewObject>().UsableCount(), 20u);
    EXPECT_EQ(manager.GetPool<LumSceneViewObject>().UsableCount(), 4u);

    std::vector<LumTextViewObject*> borrowed;
    for (int i = 0; i < 26; ++i) borrowed.push_back(ViewObjectManager::Get<LumTextViewObject>());
    EXPECT_EQ(manager.GetPool<LumTextViewObject>().UsableCount(), 7u);
    // Every view is its own, parked below its class's storage until borrowed.
    std::set<LumTextViewObject*> distinct(borrowed.begin(), borrowed.end());
    EXPECT_EQ(distinct.size(), 26u);
    Object storage = manager.GetStorage<LumTextViewObject>();
    EXPECT_EQ(storage.Name(), "LumTextViewObject-Storage");
    EXPECT_EQ(storage.Parent(), manager.GetObject());
    // Zero alpha on the manager's object applies to the storages below it, where unused views are
    // parked.
    EXPECT_EQ(manager.GetObject().Alpha(), 0);
    // Borrowing neither moves nor shows a view: it stays under its storage, invisible, until the
    // borrower sets a parent and makes it visible.
    EXPECT_EQ(borrowed.back()->GetContainer().Parent(), storage);
    EXPECT_EQ(borrowed.back()->GetContainer().Name(), "LumTextViewObject");
    EXPECT_FALSE(borrowed.back()->Visible());
}

// Follows one image view out to the stage, back into the pool, through a refused second return,
// and out and back once more.
TEST_F(ViewPoolsTest, AReturnedViewIsParkedAndMarkedAndASecondReturnIsRefused) {
    auto& manager = ViewObjectManager::Singleton();
    auto* view = ViewObjectManager::Get<LumImageViewObject>();
    Object stageObject = Object::Create("stage", sceneCanvas_);
    view->SetTitle("img:a:scene");
    // The view leaves its storage and becomes visible first, so that the checks after the return
    // can show both being undone.
    view->GetContainer().SetParent(stageObject);
    view->SetVisible(true);

    ViewObjectManager::Recycle(view);
    EXPECT_EQ(view->GetContainer().Name(), "img:a:scene(Recycled)");
    EXPECT_EQ(view->GetContainer().Parent(), manager.GetStorage<LumImageViewObject>());
    EXPECT_FALSE(view->Visible());

    Testing::LogCapture log;
    ViewObjectManager::Recycle(view);
    // The refused return must not queue the view twice, or two borrowers would later share it. The
    // count therefore stays at 25: 25 filled, one taken, one returned.
    EXPECT_EQ(log.Texts(Core::LogLevel::Error), std::vector<std::string>{"Duplicate item in pool."});
    EXPECT_EQ(manager.GetPool<LumImageViewObject>().UsableCount(), 25u);

    // Out (first in, first out: after the 24 views ahead of it) and back without a new title.
    for (int i = 0; i < 24; ++i) ViewObjectManager::Get<LumImageViewObject>();
    // ASSERT, because the name check below only makes sense if this very view came round again.
    ASSERT_EQ(ViewObjectManager::Get<LumImageViewObject>(), view);
    ViewObjectManager::Recycle(view);
    // The mark is appended at each return and is not removed by borrowing. A view that gets no new
    // title therefore collects one mark per round.
    EXPECT_EQ(view->GetContainer().Name(), "img:a:scene(Recycled)(Recycled)");
}

// Changes everything a borrower might touch, returns the view, and reads the same properties
// again. A property that the reset missed would show up on the next borrower's view.
TEST_F(ViewPoolsTest, ResetPutsButtonAndTextViewsBackAsNew) {
    auto* button = ViewObjectManager::Get<LumButtonViewObject>();
    int clicks = 0;
    // A listener left behind would fire for the next borrower and would refer to a counter that
    // may no longer exist, so the reset has to drop it.
    button->GetUIButton()->AddListener([&] { ++clicks; });
    button->GetUIButton()->SetTargetGraphic(button->GetUIImage());
    const QImage red = [] {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }();
    button->GetUIImage()->SetSprite(Platform::Ui::Sprite(red));
    button->GetUIImage()->SetOverrideSprite(Platform::Ui::Sprite(red));
    button->GetUIImage()->SetColor(Qt::blue);
    button->GetContainer().SetAlpha(0.2);
    button->GetContainer().SetScale({-2, 3});
    // Returning the view is what triggers the reset; the test does not call it separately.
    ViewObjectManager::Recycle(button);
    EXPECT_EQ(button->GetUIButton()->ListenerCount(), 0u);
    EXPECT_EQ(button->GetUIButton()->TargetGraphic(), nullptr);
    EXPECT_TRUE(button->GetUIImage()->GetSprite().IsNull());
    EXPECT_TRUE(button->GetUIImage()->OverrideSprite().IsNull());
    EXPECT_EQ(button->GetUIImage()->Color(), QColor(Qt::white));
    EXPECT_EQ(button->GetContainer().Alpha(), 1);
    EXPECT_EQ(button->GetContainer().Scale(), (Platform::Scene::Vec2{1, 1}));

    auto* text = ViewObjectManager::Get<LumTextViewObject>();
    text->SetContent("Both roads end at the harbour.");
    text->EnableScroll(true);
    text->GetUIBackground()->SetColor(Qt::green);
    // Moves the content as scrolling would, so that the reset has an offset to undo.
    text->GetContentObject().SetAnchoredPosition({0, -150});
    ViewObjectManager::Recycle(text);
    EXPECT_EQ(text->GetUIContent()->GetText(), "");
    EXPECT_FALSE(text->ScrollEnabled());
    EXPECT_FALSE(text->GetMask()->Active());
    EXPECT_EQ(text->GetScroll()->Content(), nullptr);
    // The text background returns to its class's own hit colour, whereas the button image above
    // returns to white.
    EXPECT_EQ(text->GetUIBackground()->Color(), LumTextViewObject::HitColor());
    EXPECT_EQ(text->GetContentObject().AnchoredPosition(), (Platform::Scene::Vec2{0, 0}));
}

// A component view hides by deactivating its container, which takes the children along. An image
// view hides only its own graphic: the container stays active and so does the child below it.
TEST_F(ViewPoolsTest, OnlyAComponentViewHidesItsChildren) {
    auto* component = ViewObjectManager::Get<LumComponentViewObject>();
    auto* image = ViewObjectManager::Get<LumImageViewObject>();
    // Both views get the same parent, visibility and child, so a difference after hiding can come
    // only from their classes.
    for (ViewObject* view : std::initializer_list<ViewObject*>{component, image}) {
        view->GetContainer().SetParent(sceneCanvas_);
        view->SetVisible(true);
        Object::Create("child", view->GetContainer());
    }
    component->SetVisible(false);
    image->SetVisible(false);
    EXPECT_FALSE(component->GetContainer().ActiveSelf());
    EXPECT_FALSE(component->GetContainer().Find("child").ActiveInHierarchy());
    EXPECT_TRUE(image->GetContainer().ActiveSelf());
    EXPECT_TRUE(image->GetContainer().Find("child").ActiveInHierarchy());
    EXPECT_FALSE(image->GetUIImage()->isVisible());
}

// Sorting orders are capped at 32767, so 40000 is cut to that value while 11 passes unchanged.
TEST_F(ViewPoolsTest, SceneViewsSortBelowTheLimitAndKeepTheirActivityOnReset) {
    auto* scene = ViewObjectManager::Get<LumSceneViewObject>();
    EXPECT_EQ(LumSceneViewObject::GetParentCanvas(), sceneCanvas_);
    EXPECT_EQ(LumSceneViewObject::GetParentCanvasScaler()->referenceResolution, (Platform::Scene::Vec2{1920, 1080}));
    scene->SetSortingOrder(40000);
    EXPECT_EQ(scene->GetCanvas().SortingOrder(), 32767);
    scene->SetSortingOrder(11);
    EXPECT_EQ(scene->GetCanvas().SortingOrder(), 11);

    // Deactivated before the reset to show that the reset leaves activity as it finds it, while
    // order, scale and position return to their defaults.
    scene->GetContainer().SetActive(false);
    scene->GetSubGo().SetScale({2, 2});
    scene->GetSubGo().SetLocalPosition({30, 40});
    // Called directly and not through Recycle, which would also park and hide the view and so blur
    // what the reset itself does.
    scene->ResetView();
    EXPECT_FALSE(scene->GetContainer().ActiveSelf());
    EXPECT_EQ(scene->GetCanvas().SortingOrder(), 0);
    EXPECT_EQ(scene->GetSubGo().Scale(), (Platform::Scene::Vec2{1, 1}));
    EXPECT_TRUE(Platform::Scene::Near(scene->GetSubGo().LocalPosition(), {0, 0}));
    EXPECT_EQ(scene->GetSubGo().Name(), "Canvas");
}

// A negative width is ignored as a whole: the earlier distance and the earlier colour both stay.
// Zero is a valid width and takes the outline away.
TEST_F(ViewPoolsTest, TextOutlineFollowsTheWidth) {
    auto* text = ViewObjectManager::Get<LumTextViewObject>();
    auto* content = text->GetUIContent();
    text->SetOutline(Qt::red, 2);
    EXPECT_EQ(content->OutlineDistance(), 2);
    EXPECT_EQ(content->OutlineColor(), QColor(Qt::red));
    text->SetOutline(Qt::blue, -1);
    EXPECT_EQ(content->OutlineDistance(), 2);
    EXPECT_EQ(content->OutlineColor(), QColor(Qt::red));
    text->SetOutline(Qt::blue, 0);
    EXPECT_EQ(content->OutlineDistance(), 0);
}

// Loading another platform scene destroys the manager's object with everything stored below it.
// The next call to Singleton must then build and fill a new manager instead of returning one whose
// objects are gone.
TEST_F(ViewPoolsTest, ANewPlatformSceneGetsAFreshManager) {
    // The new scene needs its own "SceneCanvas", because the scene views of the new manager look
    // for it there.
    stage_->Scenes().Register("Render", [](Platform::Scene::Scene&) {
        Object::Create("SceneCanvas").SetCanvasScaler({{1920, 1080}, 0});
    });
    Object first = ViewObjectManager::Singleton().GetObject();
    auto* borrowed = ViewObjectManager::Get<LumTextViewObject>();
    // A handle can be tested after its object is gone. The raw view pointer cannot, so it is not
    // used again once the scene has changed.
    Object held = borrowed->GetContainer();
    // Two frames run between the request to load and the checks, so that the change of scene can
    // complete.
    ASSERT_TRUE(stage_->Scenes().Load("Render"));
    Frame();
    Frame();
    EXPECT_FALSE(held);
    EXPECT_FALSE(first);
    auto& second = ViewObjectManager::Singleton();
    EXPECT_TRUE(second.GetObject());
    EXPECT_EQ(second.GetPool<LumTextViewObject>().UsableCount(), 25u);
    // Scene views of the new manager find the new scene's canvas.
    ViewObjectManager::Get<LumSceneViewObject>();
    // The parent canvas is shared by the class, so a stale value from the first scene would show
    // here.
    EXPECT_EQ(LumSceneViewObject::GetParentCanvas(), stage_->Scenes().Active().Find("SceneCanvas"));
}

// Uses no fixture, since ViewStage would create the shared canvas. The failure is logged and not
// thrown: the view is still handed out and counts as prepared, but the parent canvas stays empty.
TEST(ViewPoolsWithoutCanvas, ASceneViewWithoutTheSharedCanvasIsASetUpFault) {
    QQuickWindow window;
    window.resize(100, 100);
    Platform::Scene::Stage stage(window);
    Testing::LogCapture log;
    auto* view = ViewObjectManager::Get<LumSceneViewObject>();
    EXPECT_TRUE(view->IsPrepared());
    EXPECT_TRUE(log.Contains("Preparing view object failed : "));
    EXPECT_FALSE(LumSceneViewObject::GetParentCanvas());
}

}  // namespace
}  // namespace Render::View

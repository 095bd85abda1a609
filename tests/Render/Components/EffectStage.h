#pragma once
// A stage for effect tests: a window, a parent rect of 800 x 600 at the centre
// of the stage, a scene that holds nothing, and "probe" stage objects that
// place themselves from their record at every render. The clock is stepped by
// hand; tweens start at the first step after they are made.
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Clock.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Stage.h"
#include "Render/Components/ElementCollection.h"
#include "Render/Components/IStageScene.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Structs/Binding.h"
#include "Render/Structs/GameElement.h"
#include "Render/Structs/GameRoot.h"
#include "Support/QuietScene.h"

namespace Testing {

using Render::Components::GameObjects::Element;
using Render::Components::GameObjects::LumGameObject;

/// A plain stage object: a centred rect under `parent`, placed from its record (x, y, size,
/// alpha, angle) at every render. Without a parent it builds no engine object at all.
class Probe final : public LumGameObject {
public:
    Probe(Render::Components::IStageScene& scene, const Element& element, Platform::Scene::Object parent)
        : LumGameObject(scene, element, "probe"), parent_(parent) {
        Construct();
    }

    void Prepare() override {
        if (!parent_) return;
        _container = Platform::Scene::Object::Create(GetFormattedId(), parent_);
        _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        _container.SetPivot({0.5, 0.5});
        _rectTransform = _container;
    }
    void Render(const Render::Structs::JsonMap&, bool, bool) override {
        ++renders;
        if (!_container) return;
        _container.SetSizeDelta({elementConfig.width, elementConfig.height});
        _container.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
        _container.SetAlpha(elementConfig.alpha);
        SetAngle(elementConfig.angle);
        PostRender();
    }
    void OnDestroyed() override {
        LumGameObject::OnDestroyed();
        if (_container) _container.Destroy();
    }

    int renders = 0;

private:
    Platform::Scene::Object parent_;
};

class EffectStage : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(480, 270);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
        canvas_ = Platform::Scene::Object::Create("SceneCanvas");
        canvas_.SetCanvasScaler({{1920, 1080}, 0});
        parent_ = Platform::Scene::Object::Create("parent", canvas_);
        parent_.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        parent_.SetPivot({0.5, 0.5});
        parent_.SetSizeDelta({800, 600});
    }

    void TearDown() override {
        for (auto& probe : probes_) probe->Destroy();
        probes_.clear();
        stage_.reset();
        window_.reset();
    }

    /// A probe 150 x 100 at the centre of the stage (web 960, 540), with `json` merged over that.
    std::shared_ptr<Probe> MakeProbe(const std::string& id, const std::string& json = "{}", bool withView = true) {
        Element element = Render::Structs::FromJson<Element>(
            Core::Json::parse(R"({"type":"probe","x":"960","y":"540","style":{"width":"150","height":"100"}})"));
        Element::Merge(element, Render::Structs::FromJson<Element>(Core::Json::parse(json)));
        element._cid = id;
        auto probe = std::make_shared<Probe>(scene_, element, withView ? parent_ : Platform::Scene::Object());
        probes_.push_back(probe);
        return probe;
    }

    static void Step(double seconds) { Core::Clock::Main().Step(seconds); }

    /// Steps the clock in frames of 1/60 s until `seconds` have passed.
    static void Run(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 1.0 / 60) Step(1.0 / 60);
    }

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
    Platform::Scene::Object canvas_;
    Platform::Scene::Object parent_;
    QuietScene scene_;
    std::vector<std::shared_ptr<Probe>> probes_;
};

}  // namespace Testing

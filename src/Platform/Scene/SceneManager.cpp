#include "Platform/Scene/SceneManager.h"

#include <QPointer>
#include <QQuickItem>

#include <exception>

#include "Core/Log.h"
#include "Platform/Scene/Node.h"

namespace Platform::Scene {

Scene::~Scene() { Unload(); }

std::vector<Node*> Scene::RootNodes() const {
    std::vector<Node*> roots;
    for (auto* item : stageRoot_.childItems()) {
        auto* node = qobject_cast<Node*>(item);
        if (node && node->scene == this) roots.push_back(node);
    }
    return roots;
}

std::vector<Object> Scene::Roots() const {
    std::vector<Object> roots;
    for (auto* node : RootNodes()) {
        if (!node->destroying) roots.emplace_back(node);
    }
    return roots;
}

Object Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    for (auto& root : Roots()) {
        if (root.Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (auto found = root.Find(path.substr(slash + 1))) return found;
    }
    return {};
}

void Scene::Activate() {
    activated_ = true;
    std::vector<QPointer<Node>> roots;
    for (auto* node : RootNodes()) roots.emplace_back(node);
    for (auto& root : roots) {
        if (!root) continue;
        root->ApplyVisible();
        root->RefreshActive();
    }
}

void Scene::Unload() {
    activated_ = false;
    std::vector<QPointer<Node>> roots;
    for (auto* node : RootNodes()) roots.emplace_back(node);
    for (auto& root : roots) {
        if (!root) continue;
        root->TearDown();
        delete root.data();
    }
}

SceneManager::SceneManager(QQuickItem& stageRoot)
    : root_(stageRoot),
      kept_(std::make_unique<Scene>("KeptAcrossLoads", stageRoot)),
      active_(std::make_unique<Scene>("", stageRoot)) {
    kept_->activated_ = true;
    active_->activated_ = true;
}

SceneManager::~SceneManager() {
    // Someone may still hold a background load; its scene goes with the stage all the same.
    for (auto& load : queue_) load->scene_.reset();
    queue_.clear();
    active_.reset();
    kept_.reset();
}

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::Load(std::string_view name) {
    if (!Has(name)) {
        Core::Log::Error("no scene is named " + std::string(name));
        return false;
    }
    auto load = std::shared_ptr<SceneLoad>(new SceneLoad(std::string(name)));
    load->allowed_ = true;
    queue_.push_back(std::move(load));
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadInBackground(std::string_view name) {
    if (!Has(name)) {
        Core::Log::Error("no scene is named " + std::string(name));
        return nullptr;
    }
    auto load = std::shared_ptr<SceneLoad>(new SceneLoad(std::string(name)));
    queue_.push_back(load);
    if (queue_.size() == 1) Build(*load);
    return load;
}

Scene& SceneManager::Target() { return building_ ? *building_ : *active_; }

void SceneManager::KeepAcrossLoads(Object object) {
    Node* node = object.GetNode();
    if (!node) return;
    node = node->Root();
    node->scene = kept_.get();
    node->ApplyVisible();
    node->RefreshActive();
}

void SceneManager::Build(SceneLoad& load) {
    if (load.built_) return;
    load.built_ = true;
    load.scene_ = std::make_unique<Scene>(load.name_, root_);
    building_ = load.scene_.get();
    try {
        builders_.at(load.name_)(*load.scene_);
    } catch (const std::exception& error) {
        Core::Log::Error("building scene " + load.name_ + " failed: " + error.what());
    }
    building_ = nullptr;
}

bool SceneManager::LoadDue() const { return !queue_.empty() && (!queue_.front()->built_ || queue_.front()->allowed_); }

void SceneManager::ProcessLoads() {
    while (!queue_.empty()) {
        auto load = queue_.front();
        Build(*load);
        if (!load->allowed_) return;
        queue_.erase(queue_.begin());
        active_->Unload();
        active_ = std::move(load->scene_);
        active_->Activate();
        load->done_ = true;
        sceneLoaded_.Emit(*active_);
    }
}

}  // namespace Platform::Scene
